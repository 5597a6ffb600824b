/*
 * Exports a kit to a workbook and imports it again, also across database engines, and makes both
 * directions fail in many ways to see that nothing partial remains. initTestCase exports the
 * completed K1 once, and later tests import that workbook, or a changed copy of it, into an empty
 * or a conflicting project. Outcomes are judged by the messages and by the rows of the kit tables,
 * gathered through rowsOfKitTables. exportPluginFile returns an empty text on success and
 * otherwise the reason for the failure.
 */
#include "workbenchfixture.h"

#include "common.h"
#include "kitworkbook.h"
#include "listitems.h"
#include "spreadsheets.h"
#include "workbook/tezmodelexcelfun.h"

#include <QDirIterator>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

namespace {

// These are table names and sheet names at once. Their order counts too: the exported workbook
// must list its sheets in this sequence.
const QStringList kitTables{
    "TEMP_PLUGIN",
    "TEMP_PLUGIN_DEV_MAP",
    "TEMP_PLUGIN_FES_DEV_MAP",
    "TEMP_PLUGIN_POINT_MAP_ACC",
    "TEMP_PLUGIN_POINT_MAP_ANA",
    "TEMP_PLUGIN_POINT_MAP_DIG",
    "TEMP_PLUGIN_POINT_MAP_MIX",
    "DEV_TEMP_DEF",
    "ACCUML_TEMP_DEFINE",
    "ANALOG_TEMP_DEFINE",
    "DIGITAL_TEMP_DEFINE",
    "MIX_TEMP_DEFINE",
    "FES_DEV_TEMP_DEF",
    "FES_DEV_PT_TEMP_DEF",
    "FES_CONST_TEMP",
    "FES_DATA_BLOCK_TEMP",
};

// Each row is prefixed with its table, so equal rows of two tables stay distinct, and the sort
// removes differences in storage order between databases. An empty list means that no kit table
// holds a row.
QStringList rowsOfKitTables()
{
    QStringList rows;
    for (const QString &table : kitTables) {
        for (const QString &row : Db::rows("SELECT * FROM " + table))
            rows += table + ": " + row;
    }
    rows.sort();
    return rows;
}

/// Makes the kit K1 use every sheet, with values that are easily damaged.
void completeKit()
{
    KitProject::addMember("K1", "B'2", "F1");
    // Written carelessly, this text could become a formula in its cell. The next insert tries
    // outer spaces, a backslash and a percent sign, and the update after it a small decimal
    // fraction.
    Db::exec("INSERT INTO fes_const_temp (TAG_NAME, DEV_TP_NAME, DESCRIPTION) "
             "VALUES ('F1.007', 'F1', '=1+1')");
    Db::exec("INSERT INTO fes_data_block_temp (TAG_NAME, DEV_TP_NAME, DESCRIPTION) "
             "VALUES ('F1.block', 'F1', ' 1:a\\%2 ')");
    Db::exec("UPDATE fes_dev_pt_temp_def SET RATIO = 0.001 WHERE TAG_NAME = 'F1.a1'");
    Db::exec("UPDATE temp_plugin_point_map_dig SET FES_TEMP_NAME = 'F1', "
             "FES_TEMP_POINT_NAME1 = 'd1', FES_TEMP_OUT_NAME5 = 'dc2'");
}

void removeWhatTheKitLacks()
{
    // The workbook carries K1 and the templates it uses. K'2 and the unused F2 have to go before
    // the source tables can be compared with the imported ones.
    Db::exec("DELETE FROM temp_plugin WHERE TAG_NAME <> 'K1'");
    Db::exec("DELETE FROM fes_dev_temp_def WHERE TAG_NAME = 'F2'");
}

void importFiles(Workbench &bench, const QStringList &paths)
{
    bench.useMenu(bench.kits, "导入套件", [&] { bench.user.picksFiles(paths); });
}

QString importFailure(const QString &path, const QString &reason)
{
    return "导入失败!\n失败文件:" + path + "\n失败原因:" + reason + '\n';
}

} // namespace

class KitWorkbookTest : public QObject
{
    Q_OBJECT

    /// The workbook of the complete K1 with one cell of a sheet changed.
    QString changedWorkbook(const QString &sheet, int row, const QString &column,
                            const QString &value)
    {
        QXlsx::Document document(m_workbook);
        document.selectSheet(sheet);
        // Row 1 holds the column names and row 3 the kit's record, so a test can hit a heading or
        // a value. Each call writes the same file, which makes the returned path good until the
        // next call; a failed save gives an empty path.
        document.write(row, TezModelExcelFun::findXlsxColumn(document, column), value);
        const QString path = m_folder.filePath("changed.xlsx");
        return document.saveAs(path) ? path : QString();
    }

    // Declared before m_workbook, whose initialiser needs the folder to exist.
    QTemporaryDir m_folder;
    const QString m_workbook = m_folder.filePath("K1.xlsx");

private slots:
    void initTestCase()
    {
        KitProject project;
        completeKit();
        QCOMPARE(exportPluginFile("K1", m_workbook), "");
    }

    void aKitTravelsWhole_data()
    {
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        const QByteArray engine = qgetenv("PLANTFORGE_TEST_ENGINE");
        QTest::newRow("same engine") << engine << engine;
        // The mixed pairs need a MariaDB server, so they are added only when the run already uses
        // one.
        if (TestProject::isMariaDb()) {
            QTest::newRow("to SQLite") << engine << QByteArray("sqlite");
            QTest::newRow("from SQLite") << QByteArray("sqlite") << engine;
        }
    }

    void aKitTravelsWhole()
    {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        // A failed QCOMPARE returns early; the guard puts the engine back even then, so the
        // following tests run on the one chosen for them.
        const auto restoreEngine = qScopeGuard([engine = qgetenv("PLANTFORGE_TEST_ENGINE")] {
            qputenv("PLANTFORGE_TEST_ENGINE", engine);
        });
        const QString path = m_folder.filePath("travelling.xlsx");
        QStringList exported;
        {
            // The engine is set before the project is built. The block ends the source page and
            // project before the target ones start, leaving just the file and the copied rows.
            qputenv("PLANTFORGE_TEST_ENGINE", from);
            KitProject project;
            QCOMPARE(project.databaseUrl().isEmpty(), from != "mariadb");
            completeKit();
            // A slash in the description must not lead the proposed path to another folder: ../馈线
            // becomes .._馈线 in the file name.
            Db::exec("UPDATE temp_plugin SET DESCRIPTION = '../馈线' WHERE TAG_NAME = 'K1'");
            Workbench bench;
            bench.pickKit("K1");
            bench.useMenu(bench.kits, "导出套件", [&] { bench.user.picksFile(path); });

            const QString done = "导出成功!导出路径:\n " + path;
            QCOMPARE(bench.user.told(), QStringList({done, notice(done)}));
            QCOMPARE(bench.user.proposedPath(),
                     project.home() + "/data/plantforge/Template/.._馈线_K1.xlsx");
            QCOMPARE(QXlsx::Document(path).sheetNames(), kitTables);
            removeWhatTheKitLacks();
            exported = rowsOfKitTables();
        }

        qputenv("PLANTFORGE_TEST_ENGINE", to);
        TestProject project(TestProject::Empty);
        QCOMPARE(project.databaseUrl().isEmpty(), to != "mariadb");
        Workbench bench;
        importFiles(bench, {path});
        QCOMPARE(bench.user.told(), QStringList{notice("导入成功")});
        QCOMPARE(rowsOfKitTables(), exported);
        QCOMPARE(shownTexts(bench.kits) + shownTexts(bench.backTemplates)
                     + shownTexts(bench.fesTemplates),
                 QStringList({"../馈线", "刀闸", "断路器", "保护装置"}));
    }

    void aFailedExportWritesNoFile()
    {
        KitProject project;
        Workbench bench;
        bench.pickKit("K1");
        Db::exec("DROP TABLE accuml_temp_define");
        bench.user.picksFile(project.filePath("kit.xlsx"));
        bench.widget.onExportPlugin();
        QCOMPARE(bench.user.told(), QStringList{"导出馈线失败\n失败原因:导出ACC模板点不成功"});
        QCOMPARE(exportPluginFile("GONE", project.filePath("kit.xlsx")), "导出套件不成功!");
        QVERIFY(!QFile::exists(project.filePath("kit.xlsx")));
    }

    void aFailureAtAnySheetLeavesNothingAndTheTriggerOn()
    {
        TestProject project(TestProject::Empty);
        for (const QString &table : kitTables) {
            Db::refuse("INSERT", table);
            const QString error = importPluginFile(m_workbook);
            Db::allowAll();
            QVERIFY2(error.startsWith("导入失败!事务已回滚!原因:") && error.contains(table),
                     qUtf8Printable(table + ": " + error));
            QCOMPARE(rowsOfKitTables(), QStringList());

            // Adding a member must create the map row of B.P by trigger, which proves that the
            // failed import left the trigger switched on. The two deletes then empty the tables
            // again for the next round.
            Db::exec("INSERT INTO temp_plugin (TAG_NAME) VALUES ('K')");
            Db::exec("INSERT INTO dev_temp_def (TAG_NAME) VALUES ('B')");
            Db::exec("INSERT INTO mix_temp_define (TAG_NAME, DEV_TP_NAME) VALUES ('B.P', 'B')");
            KitProject::addMember("K", "B");
            QCOMPARE(Db::count("temp_plugin_point_map_mix"), 1);
            Db::exec("DELETE FROM temp_plugin");
            Db::exec("DELETE FROM dev_temp_def");
        }
    }

    void refusesTakenTags()
    {
        KitProject project;
        QCOMPARE(importPluginFile(m_workbook), "存在同名套件K1,无法导入");
        // Tags are checked in the order kit, back-end template, front-end template, so removing
        // one conflict exposes the next. With B1 gone, the message names B'2 alone, by its
        // description 刀闸.
        Db::exec("DELETE FROM temp_plugin");
        Db::exec("DELETE FROM dev_temp_def WHERE TAG_NAME = 'B1'");
        QCOMPARE(importPluginFile(m_workbook), "后台模板存在同名冲突 \r\n 刀闸");
        Db::exec("DELETE FROM dev_temp_def");
        QCOMPARE(importPluginFile(m_workbook), "前置模板存在同名冲突 \r\n 保护装置");
        QCOMPARE(Db::count("temp_plugin"), 0);
    }

    void refusesDamagedWorkbooks()
    {
        TestProject project(TestProject::Empty);
        const auto withoutColumn = [this](const QString &sheet, const QString &column) {
            return importPluginFile(changedWorkbook(sheet, 1, column, "OTHER"));
        };
        QFile missing(project.filePath("missing.xlsx"));
        QVERIFY(!missing.open(QIODevice::ReadOnly));
        QCOMPARE(importPluginFile(missing.fileName()), "文件打开不成功!\n" + missing.errorString());
        QCOMPARE(importPluginFile(KitProject::ruleFile()),
                 "excel文件中没有TEMP_PLUGIN表\n文件不是xlsx工作簿,或已损坏");
        QCOMPARE(
            importPluginFile(Spreadsheets::damageEntry(m_workbook, "xl/worksheets/sheet9.xml")),
            "excel文件中没有TEMP_PLUGIN表\n工作簿已损坏: 无法解压xl/worksheets/sheet9.xml");
        // The single record stands in row 3, so filling row 4 makes a second kit.
        QXlsx::Document twoKits(m_workbook);
        twoKits.selectSheet("TEMP_PLUGIN");
        for (const QString column : {"TAG_NAME", "DESCRIPTION"})
            twoKits.write(4, TezModelExcelFun::findXlsxColumn(twoKits, column), "K2");
        QVERIFY(twoKits.saveAs(project.filePath("two kits.xlsx")));
        QCOMPARE(importPluginFile(project.filePath("two kits.xlsx")),
                 "表格TEMP_PLUGIN只能有一条记录");
        QCOMPARE(importPluginFile(changedWorkbook("TEMP_PLUGIN", 3, "TAG_NAME", "")),
                 "套件名为空!");
        QCOMPARE(withoutColumn("TEMP_PLUGIN", "DESCRIPTION"), "表格TEMP_PLUGIN中没有DESCRIPTION列");
        QCOMPARE(withoutColumn("MIX_TEMP_DEFINE", "DEV_TP_NAME"), "excel中不存在DEV_TP_NAME列");
        QCOMPARE(withoutColumn("TEMP_PLUGIN_POINT_MAP_DIG", "FES_TEMP_NAME"),
                 "excel中不存在FES_TEMP_NAME列");
        QCOMPARE(rowsOfKitTables(), QStringList());
    }

    void theFirstSheetNamesTheKitAndTheFirstFailureEndsTheRun()
    {
        TestProject project(TestProject::Empty);
        const QString renamed = changedWorkbook("TEMP_PLUGIN", 3, "TAG_NAME", "K'7");
        const QString untried = project.filePath("untried.xlsx");
        QVERIFY(QFile::copy(m_workbook, untried));
        Workbench bench;
        // The first file goes in as K'7, the second then meets its templates and fails, and the
        // third is not tried. The point map holds K'7 although just the first sheet was changed.
        importFiles(bench, {renamed, m_workbook, untried});

        const QStringList told = bench.user.told();
        QCOMPARE(told.size(), 1);
        // The message goes on with the template names, so only its start is compared, without the
        // line break that closes the helper's text.
        QVERIFY(
            told.first().startsWith(importFailure(m_workbook, "后台模板存在同名冲突").trimmed()));
        QCOMPARE(bench.kits->count(), 1);
        QCOMPARE(Db::value("SELECT PLUGIN_NAME FROM temp_plugin_point_map_dig"), "K'7;K'7");
    }

    void theTitleKitsJoinTheSampleAndPassTheCheck()
    {
        TestProject project;
        Workbench bench;
        QPushButton button(&bench.widget);
        connect(&button, &QPushButton::clicked, &bench.widget,
                &TempPluginWidget::onShowPluginTitleMenu);
        const int sampleKits = bench.kits->count();

        // The file's base name is also its menu entry, which must be chosen before the click opens
        // the menu.
        for (QDirIterator files(Common::getTablePath("../titlePlugin"), QDir::Files,
                                QDirIterator::Subdirectories);
             files.hasNext();) {
            bench.user.picksMenuEntry(QFileInfo(files.next()).baseName());
            button.click();
            QCOMPARE(bench.user.told(), QStringList{notice("导入成功")});
        }
        QCOMPARE(bench.kits->count(), sampleKits + 2);
        for (int row = 0; row < bench.kits->count(); ++row) {
            bench.pickKit(tagOf(bench.kits->item(row)));
            // Empty brackets would mean a back-end template without a front-end one.
            QVERIFY(!bench.treeText().isEmpty() && !bench.treeText().contains("()"));
            bench.click("检测套件");
            QCOMPARE(bench.user.told(), QStringList{notice("检测通过")});
        }
    }
};

QTEST_MAIN(KitWorkbookTest)
#include "tst_kitworkbook.moc"
