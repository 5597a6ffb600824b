/*
 * Checks the way of point records between the database and xlsx sheets, using a fresh, empty
 * project for each test. Sheets hold column names in row 1, titles in row 2 and records from row 3
 * on. Export, import and the column helpers return an empty text on success and otherwise the
 * error, so most checks compare with an empty string. Whatever an import stored or kept out is
 * then read back from the database.
 */
#include "data/teztabledatamgr.h"
#include "data/teztablemodel.h"
#include "spreadsheets.h"
#include "testproject.h"
#include "workbook/tezmodelexcelfun.h"

#include <QRegularExpression>
#include <QTest>

using Excel = TezModelExcelFun;
using QXlsx::Document;
using Rows = QList<QStringList>;

namespace {

const QString points = "fes_dev_pt_temp_def";

TezTableModel *pointModel()
{
    return TezTableDataMgr::getInstance()->createModel("FES_DEV_PT_TEMP_DEF.xml");
}

// Cells in a workbook count from 1, the lists from 0, hence the added 1. An empty list writes
// nothing and so leaves a blank row.
void addSheet(Document &document, const QString &name, const Rows &rows)
{
    QVERIFY(document.addSheet(name));
    for (int row = 0; row < rows.size(); ++row) {
        for (int column = 0; column < rows[row].size(); ++column)
            document.write(row + 1, column + 1, rows[row][column]);
    }
}

/// One text per row, its cells joined with "|".
QStringList linesOf(const QXlsx::Worksheet &sheet)
{
    QStringList lines;
    for (int row = 1; row <= sheet.dimension().lastRow(); ++row) {
        QStringList cells;
        for (int column = 1; column <= sheet.dimension().lastColumn(); ++column)
            cells.append(sheet.text(row, column));
        lines.append(cells.join('|'));
    }
    return lines;
}

} // namespace

class TezModelExcelFunTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestProject> m_project;

private slots:
    void init()
    {
        m_project = std::make_unique<TestProject>(TestProject::Empty);
        // The points in these tests name T as their template, so it is created before them.
        Db::exec("INSERT INTO fes_dev_temp_def (TAG_NAME, DESCRIPTION) VALUES ('T', '模板')");
    }

    void cleanup() { m_project.reset(); }

    // Exports points, has two other programs save the file again, and imports all three versions.
    // The values are ones that a spreadsheet tends to change: 007 and 1E5 could turn into numbers,
    // =1+1 into a formula, and the twenty digits could be rounded.
    void everyColumnSurvivesOtherPrograms()
    {
        Db::exec("INSERT INTO " + points
                 + " (TAG_NAME, DEV_TP_NAME, POINT_TYPE, DESCRIPTION, RATIO, PATH61850) VALUES"
                   " ('T.007', 'T', 1, ' 电流: A\n相', 0.1, '=1+1'),"
                   " ('T.b''%1', 'T', 5, '007', 0.0000001, ''),"
                   " ('T.c', 'T', 0, '1E5', 0.12345678901234566, '12345678901234567890')");
        const QString everything = "SELECT * FROM " + points + " ORDER BY TAG_NAME";
        const QStringList before = Db::rows(everything);

        const QString path = m_project->filePath("points.xlsx");
        Document exported;
        QCOMPARE(pointModel()->exportExcel(exported, pointModel()->getTableName(), true), "");
        QVERIFY(exported.saveAs(path));
        const Rows seen = Spreadsheets::readWithOpenpyxl(path, "FES_DEV_PT_TEMP_DEF");
        const ColMgrDataList &columns = pointModel()->getHeadCols();
        QCOMPARE(seen.value(0), columns.names());
        QCOMPARE(seen.value(1).value(0), columns.first().title);
        QCOMPARE(Excel::readColumns(exported, "FES_DEV_PT_TEMP_DEF", "POINT_TYPE").count("5"), 1);

        for (const QString &file : {path, Spreadsheets::saveAgainWithOpenpyxl(path),
                                    Spreadsheets::saveAgainWithLibreOffice(path)}) {
            // The table is emptied before each import, so the rows compared afterwards can have
            // come only from the file.
            Db::exec("DELETE FROM " + points);
            Document read(file);
            QCOMPARE(Excel::directImportExcel(read, pointModel()), "");
            QCOMPARE(Db::rows(everything), before);
        }
    }

    // A sheet name that is already taken is refused, and so is an export whose table cannot be
    // read. The second failure must not leave a sheet 新 behind, so the document still has one
    // sheet at the end.
    void failedExportIsReported()
    {
        Document document;
        QCOMPARE(pointModel()->exportExcel(document, "点", true), "");
        QVERIFY(pointModel()->exportExcel(document, "点", true).contains("重复"));

        Db::exec("DROP TABLE " + points);
        QVERIFY(!pointModel()->exportExcel(document, "新", true).isEmpty());
        QCOMPARE(document.sheetNames(), QStringList{"点"});
    }

    // Columns are matched by name, whatever their order, case or surrounding blanks, and an
    // unknown one such as 备注 is ignored. A row with text in that column alone counts as blank. T.b
    // has no RATIO and gets 1; REVISE is missing from the sheet and becomes 0.
    void importGoesByColumnName()
    {
        Document document;
        addSheet(document, "点",
                 {{"备注", "RATIO", " tag_name ", "POINT_TYPE", "DEV_TP_NAME", "DESCRIPTION"},
                  {"标题"},
                  {"", " 2.5 ", "T.a", "1", "T", "甲"},
                  {},
                  {"只有备注", " "},
                  {"", "", "T.b", "2", "T", "乙"}});
        QCOMPARE(Excel::directImportExcel(document, "点", pointModel()), "");
        QCOMPARE(Db::value("SELECT TAG_NAME, RATIO, REVISE FROM " + points + " ORDER BY 1"),
                 "T.a|2.5|0;T.b|1|0");
    }

    void failedImportStoresNothing_data()
    {
        QTest::addColumn<QStringList>("header");
        QTest::addColumn<QStringList>("lastRow");
        QTest::addColumn<QString>("pattern");
        const QStringList header{"TAG_NAME", "DEV_TP_NAME", "POINT_TYPE", "DESCRIPTION", "RATIO"};
        const QStringList good{"T.b", "T", "1", "乙", "1"};

        QTest::newRow("no number")
            << header << QStringList{"T.b", "T", "1", "乙", "abc"} << "表格点第5行: .*RATIO";
        QTest::newRow("no kind") << header << QStringList{"T.b", "T", "", "乙", "1"}
                                 << "表格点第5行: .*POINT_TYPE";
        // T.a is already the key of the good record in row 3, so the repeated one in row 5 is
        // reported.
        QTest::newRow("key twice")
            << header << QStringList{"T.a", "T", "1", "乙", "1"} << "表格点第5行: .*T.a";
        QTest::newRow("database refuses")
            << header << QStringList{"T.b", "T", "1", "refused", "1"} << "表格点第5行: .";
        // These last two cases fail on the header itself, so their messages name no row.
        QTest::newRow("no key column") << QStringList{"名称"} << good << "表格点中没有TAG_NAME列";
        QTest::newRow("column twice") << header + QStringList{"RATIO"} << good << "多个RATIO列";
    }

    void failedImportStoresNothing()
    {
        QFETCH(QStringList, header);
        QFETCH(QStringList, lastRow);
        QFETCH(QString, pattern);
        // The refusal is set for every case but meets only the one whose description is refused.
        Db::refuse("INSERT", points, "NEW.DESCRIPTION = 'refused'");
        Document document;
        // The blank lists take up rows 2 and 4, which puts lastRow in row 5, the number the
        // patterns expect. Blank rows are thus skipped but still counted.
        addSheet(document, "点", {header, {}, {"T.a", "T", "1", "甲", "1"}, {}, lastRow});

        const QString error = Excel::directImportExcel(document, "点", pointModel());
        QVERIFY2(error.contains(QRegularExpression(pattern)), qPrintable(error));
        // The record in row 3 is valid in itself; a count of 0 shows that it is not kept when a
        // later row fails.
        QCOMPARE(Db::count(points), 0);
    }

    void missingInputIsReported()
    {
        // Opening a missing file gives a document without sheets, and the import adds the
        // document's own error text to its message.
        Document unreadable(m_project->filePath("missing.xlsx"));
        QCOMPARE(Excel::directImportExcel(unreadable, "点", pointModel()),
                 "excel文件中没有点表\n" + unreadable.errorString());
        QVERIFY(Excel::findXlsxColumn(unreadable, "TAG_NAME") < 0);

        Document document;
        addSheet(document, "点", {{"TAG_NAME"}});
        QVERIFY(!Excel::directImportExcel(document, "点", nullptr).isEmpty());
        QVERIFY(!Excel::directImportExcel(document, nullptr).isEmpty());
        QCOMPARE(Excel::writeColumSameVlue(document, "点", "X", "x"), "表格点中没有X列");
        QCOMPARE(Excel::removeSheetColumn(document, "点", "X"), "表格点中没有X列");
        QCOMPARE(Excel::addColumnSameValue(document, "无", "X", "", "x"), "excel文件中没有无表");
    }

    void columnHelpersLeaveBlankRowsBlank()
    {
        Document document;
        addSheet(
            document, "点",
            {{"OWNER", "TAG", "N"}, {"属", "名.称", "数"}, {"T", "T.a", "1"}, {}, {"T", "", "2"}});
        const QXlsx::Worksheet &sheet = *document.currentWorksheet();

        // Removing OWNER moves TAG and N one column to the left. Cutting at the last dot then
        // turns T.a into a, while the title 名.称 in row 2 keeps its dot.
        QCOMPARE(Excel::removeSheetColumn(document, "点", "OWNER"), "");
        QCOMPARE(Excel::removeColumnLastDot(document, "点", "TAG"), "");
        QCOMPARE(linesOf(sheet), QStringList({"TAG|N", "名.称|数", "a|1", "|", "|2"}));

        // The 3 is the first row to change, so name and title stay as they are. The empty tag in
        // row 5 gets no prefix either.
        QCOMPARE(Excel::addColumnLastDot(document, "点", "TAG", "U", 3), "");
        QCOMPARE(Excel::addColumnSameValue(document, "点", "OWNER", "DESC", "T"), "");
        // OWNER exists by now, so its T is overwritten with U instead of a second column being
        // added. Row 4 stays blank, whereas row 5 is filled because it has a value in N.
        QCOMPARE(Excel::addColumnSameValue(document, "点", "OWNER", "DESC", "U"), "");
        QCOMPARE(linesOf(sheet),
                 QStringList({"TAG|N|OWNER", "名.称|数|DESC", "U.a|1|U", "||", "|2|U"}));
        QCOMPARE(Excel::findXlsxColumn(document, "OWNER"), 3);
        // Names, titles and the blank row 4 are left out, but row 5 yields an empty text because
        // other cells in it are filled.
        QCOMPARE(Excel::readColumns(document, "点", "TAG"), QStringList({"U.a", ""}));
    }
};

QTEST_MAIN(TezModelExcelFunTest)
#include "tst_tezmodelexcelfun.moc"
