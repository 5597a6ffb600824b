/*
 * Tests two imports on the front-end template page: CSV files that each describe one device
 * template, and an export whose models the user picks in a chooser. The page tests queue the
 * user's answers first, because the import blocks in its dialogs, then call the page's slot and
 * check the messages and the stored rows. The last test builds the chooser alone, on small files
 * that it writes itself.
 */
#include "data/teztablemodel.h"
#include "fespagefixture.h"
#include "files.h"
#include "tezfestempdlg.h"
#include "widgets/tezpropertydlg.h"

#include <QTableView>
#include <QTest>
#include <QTextCodec>

namespace {

// EXAMPLES has to be a string literal that ends with a separator, as the compiler joins it to the
// file name.
const QString templateFile = EXAMPLES "device-template.csv";
const QString forwardingFile = EXAMPLES "forwarding-data.csv";

QString newTemplates(const QString &columns = "TAG_NAME")
{
    // The fixture's own two templates are left out, so only what a test added remains. Rows are
    // joined with ";" and values with "|".
    return Db::value("SELECT " + columns
                     + " FROM fes_dev_temp_def WHERE TAG_NAME NOT IN ('T', 'U') ORDER BY 1");
}

QString written(const QString &path, const QByteArray &content)
{
    QFile file(path);
    // Returning the path lets the call stand inside picksFile(). Writing no bytes counts as
    // success, and the file is closed on return.
    return file.open(QIODevice::WriteOnly) && file.write(content) >= 0 ? path : QString();
}

/// Reads the example export; the user confirms the chooser after \a act.
void readExample(FesPage &page, const std::function<void(TezFesTempDlg &)> &act = {})
{
    // The answers are queued in the order in which the dialogs open: the file first, then the
    // chooser.
    page.user.picksFile(forwardingFile);
    // Capturing by reference works because the import below runs the chooser before this function
    // returns.
    page.user.handles<TezFesTempDlg>([&](TezFesTempDlg &chooser) {
        if (act)
            act(chooser);
        clickButton(chooser, QDialogButtonBox::Ok);
    });
    page.widget.onReadTempFromHlv4200();
}

} // namespace

class TestExternalImport : public QObject
{
    Q_OBJECT

private slots:
    void aCsvFileBecomesATemplateOfTheChosenType()
    {
        FesPage page;
        page.user.picksFile(templateFile);
        page.user.handles<TezPropertyDlg>([](TezPropertyDlg &dialog) {
            Edit::setProperty(&dialog, "SUB_SYSTEM", "5");
            Edit::setProperty(&dialog, "DEV_TYPE_ID", "7");
            clickButton(dialog, QDialogButtonBox::Ok);
        });
        page.widget.onImportHvl4200Temp();

        QCOMPARE(page.user.told(), QStringList{notice("导入成功")});
        // The last two values, 5 and 7, are the ones entered in the dialog above.
        QCOMPARE(newTemplates("*"), "CAP200|CAP200电容器保护装置|5|7");
        // Pairs of kind and count: three points of kind 1, two of kind 2 and one of each other
        // kind, ten in all.
        QCOMPARE(Db::value("SELECT POINT_TYPE, count(*) FROM fes_dev_pt_temp_def "
                           "WHERE DEV_TP_NAME = 'CAP200' GROUP BY POINT_TYPE ORDER BY 1"),
                 "0|1;1|3;2|2;3|1;4|1;5|1;6|1");
        QCOMPARE(Db::value("SELECT DESCRIPTION, RES_PARA_INT1, RATIO, REVISE "
                           "FROM fes_dev_pt_temp_def WHERE TAG_NAME = 'CAP200.TEMP'"),
                 "柜内温度|102|0.1|-40");
        page.show("CAP200", "保护定值");
        QCOMPARE(page.shownRows(), "CAP200.OV");
    }

    void aBadCsvFileEndsTheRun()
    {
        FesPage page;
        const QByteArray example = contentOf(templateFile);
        // The files differ from the example only in the model name, so the name alone decides
        // whether one is refused. The content is copied first because replace() changes it in
        // place.
        const auto ofModel = [&](const QString &file, const char *model) {
            return written(page.project.filePath(file),
                           QByteArray(example).replace("CAP200", model));
        };
        const QString bad = ofModel("b.csv", "x/B");
        page.user.picksFiles({ofModel("a.csv", "A"), bad, ofModel("c.csv", "C")});
        // A single record dialog is announced for the three files; a second one would fail the
        // test.
        page.fillsIn({});
        page.widget.onImportHvl4200Temp();

        QVERIFY(page.user.told().join("").startsWith("导入失败!\n失败文件:" + bad + "\n失败原因:"));
        // A was imported before the bad file and stays. C came after it and is missing.
        QCOMPARE(listed(page.list), "A(A电容器保护装置) T(保护) U(电表)");
    }

    void theModelsOfAnExportBecomePrefixedTemplates()
    {
        FesPage page;
        readExample(page, [](TezFesTempDlg &chooser) {
            auto table = chooser.findChild<QTableView *>();
            QCOMPARE(chooser.model()->rowCount(), 2);
            QCOMPARE(Edit::cell(table, 0, "DEV_MODEL"), "LINE100线路保护装置");
            // Only the second model gets another type, which shows up below as the 2 of
            // TEMP_METER30, while TEMP_LINE100 keeps 1.
            Edit::setCell(table, 1, "DEV_TYPE_ID", "2");
            // A template that appears while the chooser is open must survive the import. The
            // statement sets neither SUB_SYSTEM nor DEV_TYPE_ID, so the 4 and 1 expected for OTHER
            // are not given here.
            Db::exec(
                "INSERT INTO fes_dev_temp_def (TAG_NAME, DESCRIPTION) VALUES ('OTHER', '同事的')");
        });

        QCOMPARE(page.user.told(), QStringList{notice("导入成功")});
        QCOMPARE(newTemplates("TAG_NAME, SUB_SYSTEM, DEV_TYPE_ID"),
                 "OTHER|4|1;TEMP_LINE100|4|1;TEMP_METER30|4|2");
        page.show("TEMP_LINE100");
        QCOMPARE(page.shownRows(), "TEMP_LINE100.IA TEMP_LINE100.P");
        page.show("TEMP_METER30", "数据块");
        QCOMPARE(page.shownRows(), "TEMP_METER30.ALL");
    }

    void readingAnExportAgainReportsWhatIsThereAlready()
    {
        FesPage page;
        readExample(page, [](TezFesTempDlg &chooser) {
            clickButton(chooser, "全不选");
            // With everything unticked first, just LINE100 is imported, which leaves METER30 for
            // the second round.
            chooser.model()->item(0)->setCheckState(Qt::Checked);
        });
        QCOMPARE(page.user.told(), QStringList{notice("导入成功")});
        QCOMPARE(newTemplates(), "TEMP_LINE100");

        readExample(page);
        // The prefixed name is taken, so the model stays under its bare name LINE100. METER30 is
        // still imported and renamed, which makes five templates with T and U.
        QCOMPARE(page.user.told(),
                 QStringList{"导入失败!\n失败原因:模板LINE100已导入,但无法改名为TEMP_LINE100: "
                             "标签名(TAG_NAME)\"TEMP_LINE100\"已存在\n"});
        QCOMPARE(newTemplates(), "LINE100;TEMP_LINE100;TEMP_METER30");
        QCOMPARE(page.list.count(), 5);

        readExample(page);
        // Now the bare name is taken too, so the import stops with another reason and the
        // templates stay as they were.
        QCOMPARE(page.user.told(),
                 QStringList{"导入失败!\n失败原因:存在同名模板LINE100,无法导入\n"});
        QCOMPARE(newTemplates(), "LINE100;TEMP_LINE100;TEMP_METER30");
    }

    void anUnusableExportOpensNoChooser()
    {
        FesPage page;
        // Only the file dialog is announced, so a chooser that opened would fail the test as
        // unexpected.
        const auto outcome = [&](const QByteArray &content) {
            page.user.picksFile(written(page.project.filePath("export.csv"), content));
            page.widget.onReadTempFromHlv4200();
            return page.user.told().join('|');
        };
        const QByteArray example = contentOf(forwardingFile);

        // Cuts the example after its first line break, so the heading line is all that is left.
        QCOMPARE(outcome(example.left(example.indexOf('\n') + 1)), "未检测到任何设备模板");
        QVERIFY(outcome(QByteArray(example).replace("METER30", "../M")).contains("../M"));
        // Has to come last, since the project has no template table from here on.
        Db::exec("DROP TABLE fes_dev_temp_def");
        QCOMPARE(outcome(example), "数据库链接错误");
    }

    void theChooserLabelsAModelWithTheSixthFieldOfItsFile()
    {
        const TestProject project(TestProject::Empty);
        const QTextCodec *codec = QTextCodec::codecForName("GB2312");
        // The label comes from the second line and is decoded as GB2312; the line may end in CRLF.
        written(project.filePath("good.csv"), codec->fromUnicode("t\r\na,b,c,d,e,电表\r\n"));
        written(project.filePath("empty.csv"), "t\n,,,,,\n");
        // The first line has six fields but does not count, and the second has only five, so the
        // label is "无", as for a file that does not exist. An empty sixth field, as in empty.csv,
        // gives an empty label instead.
        written(project.filePath("short.csv"), "a,b,c,d,e,f\na,b,c,d,e\n");

        const TezFesTempDlg chooser(project.filePath({}), {"good", "empty", "short", "missing"});
        QStringList labels;
        for (int row = 0; row < chooser.model()->rowCount(); ++row)
            labels.append(chooser.model()->item(row)->text());
        QCOMPARE(labels, QStringList({"电表", "", "无", "无"}));
    }
};

QTEST_MAIN(TestExternalImport)
#include "tst_externalimport.moc"
