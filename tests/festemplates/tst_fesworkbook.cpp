/*
 * Runs template export and import through the page's own slots, with a scripted user who supplies
 * file paths and collects the messages. Most tests export a template, change the workbook or the
 * database, import, then compare the stored rows and the message with what is expected. The file
 * choice has to be queued before the slot runs, and told() hands over the messages gathered since
 * its last call, so a test drains it before the step it wants to judge.
 */
#include "common.h"
#include "data/teztabledatamgr.h"
#include "data/teztablemodel.h"
#include "fespagefixture.h"
#include "pointkinds.h"
#include "spreadsheets.h"
#include "xlsxdocument.h"

#include <QTest>

namespace {

const QStringList childTables{"fes_dev_pt_temp_def", "fes_const_temp", "fes_data_block_temp"};

// Snapshot of the templates and their child tables. Sorting by TAG_NAME makes two snapshots
// comparable even if an import stored the rows in another order.
QStringList allTemplateRows()
{
    QStringList rows = Db::rows("SELECT * FROM fes_dev_temp_def ORDER BY TAG_NAME");
    for (const QString &table : childTables)
        rows += Db::rows("SELECT * FROM " + table + " ORDER BY TAG_NAME");
    return rows;
}

/// Gives each editable column but the tag, in every row, a value that a careless workbook loses.
void fillAllColumns(const QString &table)
{
    TezTableModel *model = TezTableDataMgr::getInstance()->createModel(definitionFile(table));
    QVERIFY(model && model->load(true));
    // Leading zeros, a formula look-alike, and a code-and-colon prefix with quotes and angle
    // brackets: texts that may return as a number, a formula, a choice code or broken XML.
    const QStringList texts{"007", "=1+1", "1:甲 'a' \"b\" <c>"};
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList values = model->getRowData(row);
        for (int index = 0; index < values.size(); ++index) {
            const ColMgrData &column = model->getHeadCols()[index];
            // The number encodes its place, so swapped cells show up: row 2, column 3 gives 203,
            // or 203.001 in a Real column.
            const QString number = QString::number(100 * row + index);
            if (!column.editable || column.key)
                continue;
            // Choices are asked for with the values already changed in this row, so a list that
            // depends on an earlier column fits the new value there. The list must not be empty.
            if (column.isChoice())
                values[index] = model->choices(index, values).last().code;
            else if (column.isNumber())
                values[index] = column.type == ColMgrData::Type::Real ? number + ".001" : number;
            else
                values[index] = texts[(row + index) % texts.size()];
        }
        QVERIFY(model->modifyRow(row, values, true));
    }
}

// Returns the path whether or not the export wrote a file, which lets aFailedExportWritesNoFile
// test for its absence.
QString exportTemplate(FesPage &page, const QString &tag)
{
    const QString path = page.project.filePath(tag + ".xlsx");
    page.show(tag);
    page.user.picksFile(path);
    page.widget.onExportFesTemp();
    return path;
}

} // namespace

class TestFesWorkbook : public QObject
{
    Q_OBJECT

private slots:
    void aTemplateComesBackWithEveryColumn()
    {
        FesPage page;
        for (const QString &table : childTables)
            fillAllColumns(table);
        // Taken after the columns are filled and before the export, so the comparison at the end
        // covers the awkward values too.
        const QStringList before = allTemplateRows();
        const QString path = exportTemplate(page, "T");
        QCOMPARE(page.user.told(), QStringList{notice("导出成功!导出路径:\n " + path)});

        Db::exec("DELETE FROM fes_dev_temp_def WHERE TAG_NAME = 'T'");
        page.user.picksFile(path);
        page.widget.onImportFesTemp();
        QCOMPARE(page.user.told(), QStringList{notice("导入成功")});
        QCOMPARE(allTemplateRows(), before);
        QCOMPARE(page.shownRows(), "");
    }

    void onlyTheFirstSheetNamesTheTemplate()
    {
        FesPage page;
        const QString path = exportTemplate(page, "T");
        QStringList sheets;
        QXlsx::Document book(path);
        for (const QString &name : book.sheetNames()) {
            const QXlsx::Worksheet &sheet = *book.sheet(name);
            // Records start at row 3. Texts of rows 3 and 4 run together, so P1IB means P1
            // followed by IB, while P0 means that row 4 is empty.
            sheets.append(name + ' ' + sheet.text(3, 1) + sheet.text(4, 1));
        }
        QCOMPARE(sheets,
                 QStringList({"前置设备模板 T", "累积量模板点 P0", "模拟量模板点 P1IB",
                              "数字量模板点 P2", "混合量模板点 P3", "模拟量控制点 P4",
                              "数字量控制点 P5", "混合量控制点 P6", "保护定值 C", "数据块 B"}));
        // The data block sheet has no owner column in its first row, so the owner has to come from
        // the first sheet.
        QVERIFY(!Spreadsheets::readWithOpenpyxl(path, "数据块").value(0).contains("DEV_TP_NAME"));

        // The cell gets a number, not a text, and must still become the tag "42". T is still
        // stored, so the import adds a third template, and its points carry the new prefix.
        page.user.picksFile(
            Spreadsheets::saveAgainWithOpenpyxl(path, "book['前置设备模板']['A3'] = 42"));
        page.widget.onImportFesTemp();
        QCOMPARE(listed(page.kitPageList), "42(保护) T(保护) U(电表)");
        page.show("42");
        QCOMPARE(page.shownRows(), "42.P1 42.IB");
    }

    // Each edit is a Python statement run on the exported workbook of T; each reason is the start
    // of the text expected after the file name.
    void aBadWorkbookLeavesNothingAndEndsTheRun_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("reason");

        // U clashes with the template that the same run has just imported from the first file,
        // because the table is emptied beforehand.
        QTest::newRow("taken tag") << "book['前置设备模板']['A3'] = 'U'"
                                   << "存在同名模板U,无法导入";
        QTest::newRow("no tag") << "book['前置设备模板']['A3'] = None"
                                << "设备模板名为空!";
        QTest::newRow("no record") << "del book['前置设备模板']"
                                   << "excel文件中没有前置设备模板表";
        // append() writes below the last used row, which gives the sheet a second record.
        QTest::newRow("a second record") << "book['前置设备模板'].append(['T2', 'again'])"
                                         << "表格前置设备模板只能有一条记录";
        QTest::newRow("no data blocks") << "del book['数据块']"
                                        << "excel文件中没有数据块表";
        QTest::newRow("the last sheet is refused") << "book['保护定值']['C3'] = 'x'"
                                                   << "导入失败!事务已回滚!原因:表格保护定值第3行";
    }

    // Three files are picked and the middle one is bad. The first must stay imported, the bad one
    // must leave no rows, and the last, though valid, must not be reached.
    void aBadWorkbookLeavesNothingAndEndsTheRun()
    {
        QFETCH(QString, edit);
        QFETCH(QString, reason);
        FesPage page;
        const QString first = exportTemplate(page, "U");
        const QString last = exportTemplate(page, "T");
        const QString bad = Spreadsheets::saveAgainWithOpenpyxl(last, edit);
        Db::exec("DELETE FROM fes_dev_temp_def WHERE TAG_NAME = 'T'");
        // The expected end state is recorded while U is the remaining template; then the table is
        // emptied so that the import itself has to rebuild that state.
        const QStringList onlyFirst = allTemplateRows();
        Db::exec("DELETE FROM fes_dev_temp_def");
        // Drops the messages of the two exports, so the next call returns those of the import.
        page.user.told();

        page.user.picksFiles({first, bad, last});
        page.widget.onImportFesTemp();
        const QString told = page.user.told().join('|');
        QVERIFY2(told.startsWith("导入失败!\n失败文件:" + bad + "\n失败原因:" + reason),
                 qUtf8Printable(told));
        QCOMPARE(allTemplateRows(), onlyFirst);
        QCOMPARE(listed(page.list), "U(电表)");
    }

    // A failed lookup for a template of the same name must not count as "no clash": the import has
    // to stop and pass on the database's reason.
    void aClashCheckThatFailsStoresNothing()
    {
        FesPage page;
        const QString path = exportTemplate(page, "T");
        Db::exec("DELETE FROM fes_dev_temp_def WHERE TAG_NAME = 'T'");
        const QStringList before = allTemplateRows();
        page.user.told();

        page.user.picksFile(path);
        {
            // The table is hidden just for this block. It has to be back before allTemplateRows()
            // reads it below.
            const Db::HiddenTable hidden("fes_dev_temp_def");
            page.widget.onImportFesTemp();
        }
        const QString told = page.user.told().join('|');
        QVERIFY2(told.startsWith("导入失败!\n失败文件:" + path + "\n失败原因:查询同名模板T失败: ")
                     && told.contains("fes_dev_temp_def", Qt::CaseInsensitive),
                 qUtf8Printable(told));
        QCOMPARE(allTemplateRows(), before);
    }

    void aDamagedWorkbookSaysSo()
    {
        FesPage page;
        const QString damaged = Spreadsheets::damageEntry(exportTemplate(page, "T"), "_rels/.rels");
        Db::exec("DELETE FROM fes_dev_temp_def WHERE TAG_NAME = 'T'");
        const QStringList before = allTemplateRows();
        page.user.told();

        page.user.picksFile(damaged);
        page.widget.onImportFesTemp();
        // The missing sheet is merely the symptom; the second line of the reason has to give the
        // cause, the entry that could not be unpacked.
        QCOMPARE(page.user.told(), QStringList("导入失败!\n失败文件:" + damaged
                                               + "\n失败原因:excel文件中没有前置设备模板表\n"
                                                 "工作簿已损坏: 无法解压_rels/.rels\n"));
        QCOMPARE(allTemplateRows(), before);
    }

    // Slashes in a description must not become folders in the proposed path: "../10/0.4kV" turns
    // into ".._10_0.4kV", with the dots kept.
    void theProposedFileStaysInTheExchangeFolder()
    {
        FesPage page;
        Db::exec("UPDATE fes_dev_temp_def SET DESCRIPTION = '../10/0.4kV'");
        // The description was changed behind the page's back, so the page has to read it again
        // before the export.
        page.widget.onRefresh();
        exportTemplate(page, "U");
        QCOMPARE(page.user.proposedPath(),
                 page.project.home() + "/data/plantforge/fesTemplate/U-.._10_0.4kV.xlsx");
    }

    void aFailedExportWritesNoFile()
    {
        FesPage page;
        // Without its definition the data block table cannot be exported, which makes the export
        // of T fail at that part.
        QVERIFY(QFile::remove(Common::getTablePath("FES_DATA_BLOCK_TEMP.xml")));
        QVERIFY(!QFile::exists(exportTemplate(page, "T")));
        QCOMPARE(page.user.told(), QStringList{"导出设备模板不成功!\n原因:导出数据块不成功"});

        // The page is not refreshed after this delete, so it is asked to export a template that
        // the database no longer holds.
        Db::exec("DELETE FROM fes_dev_temp_def WHERE TAG_NAME = 'U'");
        QVERIFY(!QFile::exists(exportTemplate(page, "U")));
        QCOMPARE(page.user.told(), QStringList{"导出模板不成功!"});
    }
};

QTEST_MAIN(TestFesWorkbook)
#include "tst_fesworkbook.moc"
