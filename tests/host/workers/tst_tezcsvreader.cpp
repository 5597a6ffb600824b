/*
 * Tests the conversion of CSV files into workbooks, and the import of those workbooks into an
 * empty project's database. One path turns a device template into a single workbook; the other
 * turns forwarding data into a device workbook plus one template CSV per model, which then goes
 * through the first path. The error tests damage a working example or the conversion rules by a
 * regular expression, then check the message and, for CSV input, that no output file stays behind.
 * Every test function and data row gets its own project from init().
 */
#include "common.h"
#include "data/teztabledatamgr.h"
#include "files.h"
#include "testproject.h"
#include "workbook/tezmodelexcelfun.h"
#include "workers/tezcsvreader.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QTest>
#include <QTextCodec>

using Excel = TezModelExcelFun;
using QXlsx::Document;

namespace {

const QString templateRules = "hvl4200ToFes.json";
const QString forwardingRules = "hvl4200ImportData.json";
const QString templateExample = SOURCE_DIR "/examples/device-template.csv";
const QString forwardingExample = SOURCE_DIR "/examples/forwarding-data.csv";

/// The examples are GB2312 and the conversion files UTF-8.
QTextCodec *codecOf(const QString &path)
{
    // GB18030 is a superset of GB2312, so it decodes the examples and also characters that GB2312
    // lacks.
    return QTextCodec::codecForName(path.endsWith(".csv") ? "GB18030" : "UTF-8");
}

QString textOf(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty text.
    return file.open(QIODevice::ReadOnly) ? codecOf(path)->toUnicode(file.readAll()) : QString();
}

/// Replaces what matches \a pattern.
void copyChanged(const QString &from, const QString &to, const QString &pattern,
                 const QString &replacement)
{
    const QString text = textOf(from);
    const QString changed = QString(text).replace(QRegularExpression(pattern), replacement);
    // A pattern that matches nothing fails the test here; otherwise an error test would run on an
    // undamaged file.
    QVERIFY(changed != text);
    writeFile(to, codecOf(to)->fromUnicode(changed));
}

QString convertTemplate(const QString &csvPath, QString &workbook)
{
    // The two numbers end up in SUB_SYSTEM and DEV_TYPE_ID of the imported template, as
    // templateExampleImports() checks.
    return TezCSVReader().convertToFesTemp(Common::getTreePath(templateRules), csvPath, "4", "1",
                                           workbook);
}

QString convertForwarding(const QString &csvPath, QString &workbook)
{
    return TezCSVReader().convertHlv4200Data(Common::getTreePath(forwardingRules), csvPath,
                                             workbook);
}

/// Converts a template file and imports the workbook the way the front-end page does.
void importTemplate(const QString &csvPath)
{
    QString path;
    QCOMPARE(convertTemplate(csvPath, path), "");
    QVERIFY(path.startsWith(Common::getArdoHome() + "/data/"));
    Document workbook(path);
    // The model name is taken from the third row of the sheet that is current on opening. The
    // detail sheets need it, because their stored tags consist of model, dot and point name, as in
    // CAP200.TEMP.
    const QString tag = workbook.read(3, Excel::findXlsxColumn(workbook, "TAG_NAME")).toString();

    TezTableDataMgr *db = TezTableDataMgr::getInstance();
    // The two added columns have to be in the sheet before it is imported, since the import reads
    // the workbook as it then stands.
    const auto import = [&](const QString &sheet, const QString &definition) {
        QCOMPARE(Excel::addColumnLastDot(workbook, sheet, "TAG_NAME", tag, 3), "");
        QCOMPARE(Excel::addColumnSameValue(workbook, sheet, "DEV_TP_NAME", "DESC", tag), "");
        QCOMPARE(Excel::directImportExcel(workbook, sheet, db->createModel(definition)), "");
    };
    TezTableModel *templates = db->createModel("FES_DEV_TEMP_DEF.xml");
    QCOMPARE(Excel::directImportExcel(workbook, "前置设备模板", templates), "");
    // These seven sheets share one table definition, so their points land in one table, where
    // POINT_TYPE 0 to 6 tells them apart.
    for (const QString sheet : {"累积量模板点", "模拟量模板点", "数字量模板点", "混合量模板点",
                                "模拟量控制点", "数字量控制点", "混合量控制点"})
        import(sheet, "FES_DEV_PT_TEMP_DEF.xml");
    import("数据块", "FES_DATA_BLOCK_TEMP.xml");
    import("保护定值", "FES_CONST_TEMP.xml");
}

QString points(const QString &columns, const QString &where = "1 = 1")
{
    // The fixed order makes the joined text comparable: fields are separated by a bar and rows by
    // a semicolon.
    return Db::value("SELECT " + columns + " FROM fes_dev_pt_temp_def WHERE " + where
                     + " ORDER BY POINT_TYPE, SEQ_NO");
}

} // namespace

class TezCsvReaderTest : public QObject
{
    Q_OBJECT

    void verifyNothingWasWritten()
    {
        // Searches subfolders too, because a forwarding conversion writes its files into a folder
        // of its own.
        QDirIterator files(m_project->home() + "/data", {"*.csv", "*.xlsx"}, QDir::Files,
                           QDirIterator::Subdirectories);
        QVERIFY2(!files.hasNext(), qPrintable(files.next()));
    }

    std::unique_ptr<TestProject> m_project;

private slots:
    // QTest calls this before each test function and each data row, so edits to a project's files
    // do not reach the next one.
    void init() { m_project = std::make_unique<TestProject>(TestProject::Empty); }
    void cleanup() { m_project.reset(); }

    void templateExampleImports()
    {
        importTemplate(templateExample);
        QCOMPARE(Db::value("SELECT TAG_NAME, DESCRIPTION, SUB_SYSTEM, DEV_TYPE_ID"
                           " FROM fes_dev_temp_def"),
                 "CAP200|CAP200电容器保护装置|4|1");
        // Each entry is point type, name without the model, and address. All seven types occur,
        // and 1 and 2 occur more than once to show the order within a type.
        QCOMPARE(points("POINT_TYPE, getAfterLastDot(TAG_NAME), RES_PARA_INT1"),
                 "0|EQ|200;1|UAB|100;1|IA|101;1|TEMP|102;2|CB|0;2|TRIP|1;3|STEP|110;4|U_SET|310;"
                 "5|CB_CTRL|300;6|STEP_CTRL|320");
        QCOMPARE(points("RATIO, REVISE", "TAG_NAME = 'CAP200.TEMP'"), "0.1|-40");
        QCOMPARE(points("DESCRIPTION", "TAG_NAME = 'CAP200.CB'"), "断路器位置(0分,1合)");
        QCOMPARE(points("PULSE_TIME", "POINT_TYPE = 5"), "500");
        QCOMPARE(Db::value("SELECT TAG_NAME, BLOCK_ID, FUNC_CODE, STAR_ADDR, DATA_LEN"
                           " FROM fes_data_block_temp"),
                 "CAP200.MEAS|1|3|100|11");
        QCOMPARE(Db::value("SELECT TAG_NAME, VALUE_DEFAULT, VALUE_MIN, VALUE_MAX"
                           " FROM fes_const_temp"),
                 "CAP200.OV|115|100|150");
    }

    void siteAdaptsTheConversionFile()
    {
        const QString rules = Common::getTreePath(templateRules);
        // Two type names now lead to the same sheet, so the YX row and the SOE row both become
        // POINT_TYPE 2 and are numbered 0 and 1 together. Source and target are the same path,
        // which works because copyChanged() reads the whole text before it writes.
        copyChanged(rules, rules, R"(\["遥信"\])", R"(["YX", "SOE"])");
        // The key is the database column and the value is the CSV title, so this moves the address
        // to another column and renames its title at once.
        copyChanged(rules, rules, R"("RES_PARA_INT1": "地址")", R"("RES_PARA_INT2": "Addr")");
        const QString csv = m_project->filePath("site.csv");
        // One small file holds many edge cases. The unquoted name " 007 " loses its blanks but
        // keeps its zeros, while the quoted " b" keeps its blank. Doubled quotes become single
        // ones, and a line break inside quotes is stored as a plain \n. Empty rows are skipped,
        // the unknown column x is ignored, and the second point takes the model from the first.
        // The characters 镕 and € lie outside GB2312.
        writeFile(csv,
                  codecOf(csv)->fromUnicode(u"Addr,点名,点描述,点类型,设备型号,型号描述,序号,x\n"
                                            "7, 007 ,\"a \"\"b\"\"\r\n镕€\",YX,型号,d,,\n"
                                            ",,,,,,,\n\n"
                                            "8,B,\" b\",SOE,,,,"));
        importTemplate(csv);
        QCOMPARE(points("TAG_NAME, POINT_TYPE, SEQ_NO, RES_PARA_INT2, DESCRIPTION"),
                 "型号.007|2|0|7|a \"b\"\n镕€;型号.B|2|1|8| b");
    }

    void forwardingExampleGivesDevicesAndModels()
    {
        QString path;
        QCOMPARE(convertForwarding(forwardingExample, path), "");
        Document devices(path);
        // The sheet has a row per device, not per model, so LINE100 appears twice.
        QCOMPARE(Excel::readColumns(devices, "设备", "DEV_MODEL"),
                 QStringList({"LINE100", "METER30", "LINE100"}));

        const QDir folder = QFileInfo(path).dir();
        // Section numbers start at 0: this is the sixth field of the second line, the first one
        // below the titles.
        QCOMPARE(textOf(folder.filePath("LINE100.csv")).section("\r\n", 1, 1).section(',', 5, 5),
                 "LINE100线路保护装置");
        importTemplate(folder.filePath("LINE100.csv"));
        QCOMPARE(points("TAG_NAME, DESCRIPTION"), "LINE100.IA|A相电流;LINE100.P|有功功率;"
                                                  "LINE100.CB|断路器位置(0分,1合);"
                                                  "LINE100.CB_CTRL|断路器分合");
        importTemplate(folder.filePath("METER30.csv"));

        // A later export under the same name does not inherit these models.
        const QString later = m_project->filePath("forwarding-data.csv");
        // With (?s) the dot also matches line breaks, so everything after the title line is
        // removed. The conversion accepts such a file and writes only the device workbook.
        copyChanged(forwardingExample, later, "(?s)\r\n.*", "\r\n");
        QCOMPARE(convertForwarding(later, path), "");
        QCOMPARE(QFileInfo(path).dir().entryList(QDir::Files), QStringList{"devices.xlsx"});
    }

    void badCsvIsRefused_data()
    {
        QTest::addColumn<QString>("example");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QString>("reason");
        QString example;
        // Captures example by reference, so the rows that follow an assignment to it use the newly
        // assigned file.
        const auto row = [&example](const char *name, const char *pattern, const char *replacement,
                                    const char *reason) {
            QTest::newRow(name) << example << pattern << replacement << reason;
        };

        example = templateExample;
        row("empty", "(?s).+", "", "第1行: 缺少");
        row("titles only", "(?s)\r\n.*", "", "第2行: 没有数据");
        row("column missing", "脉宽", "宽", "第1行: 缺少“脉宽”列");
        // Renaming one title to another that exists makes the column ambiguous, besides removing
        // the original.
        row("column twice", "基值", "系数", "第1行: 有多个“系数”列");
        // An unquoted comma splits the description and gives the line one field more than before.
        row("stray comma", "A相电流", "A,电流", "第3行: 有16个字段");
        row("open quote", "保护动作", "\"保护动作", "第6行: 引号不匹配");
        row("line after a line break", "(?s)0分,(.*)遥脉", "\n\\1电度",
            "第9行: 未知的点类型“电度”");
        row("no number", "0\\.001", "1:1000", "第3行: “系数”列");
        // CB and CB_CTRL are points of different types, so a name has to be unique in the whole
        // file and not only within its type.
        row("name twice", "CB_CTRL", "CB", "第10行: 点名“CB”与第5行重复");
        row("dot in a name", "TRIP", "TR.IP", "第6行: 点名“TR.IP”");
        row("control character in a name", "TRIP", "TR\tIP",
            "第6行: 点名“TR\tIP”含有控制字符或不可见字符 U+0009");
        row("format character in a name", "TRIP", "TR\u200BIP",
            "第6行: 点名“TR\u200BIP”含有控制字符或不可见字符 U+200B");
        row("dot in the model", "CAP200,", "CAP2.0,", "第2行: “设备型号”列");
        // Only the 遥脉 row changes its model; the first data row sets the one that the others must
        // match.
        row("second model", "CAP200,遥脉", "CAP300,遥脉", "第8行: 设备型号“CAP300”与第2行不同");
        row("model as a path", "CAP200,", "a/b,", "第2行: 设备型号“a/b”含有路径分隔符");

        example = forwardingExample;
        // Models become file names here, as in LINE100.csv, so a separator would lead out of the
        // folder.
        row("model climbs", "METER30,", "../../x,", "第5行: 设备型号“../../x”含有路径分隔符");
        row("backslash", "METER30,", "a\\b,", "第5行: 设备型号“a\\b”含有路径分隔符");
        row("no model", "METER30,", ",", "第5行: 设备型号为空");
        // Without (?s) the match stays on one line, so only the address of P for L102 changes.
        // Devices of one model share one template and must therefore agree on their addresses.
        row("devices disagree", "(L102.*P),101", "\\1,109", "第9行: “遥测 P”的地址与第3行不同");
        // The device L101 already has a model, and this row gives it a second one.
        row("device of two models", "M101,1号进线电表", "L101,1号馈线", "第5行: “L101”的设备型号");
    }

    void badCsvIsRefused()
    {
        QFETCH(QString, example);
        QFETCH(QString, pattern);
        QFETCH(QString, replacement);
        QFETCH(QString, reason);
        const QString csv = m_project->filePath("bad.csv");
        copyChanged(example, csv, pattern, replacement);

        // Starts with a wrong value to show that a failed conversion clears the path.
        QString workbook = "stale";
        // Both helpers have the same signature, so either can be held in one function pointer.
        const auto convert = example == templateExample ? convertTemplate : convertForwarding;
        const QString error = convert(csv, workbook);
        QVERIFY2(error.startsWith(csv + reason), qPrintable(error));
        QCOMPARE(workbook, "");
        verifyNothingWasWritten();
    }

    void unreadableAndUnwritableFilesAreNamed()
    {
        QString workbook;
        const QString csv = m_project->filePath("bad.csv");
        // Nothing has been written under this name yet, so opening it fails.
        QVERIFY(convertTemplate(csv, workbook).startsWith("无法打开" + csv));
        // B5 begins a two-byte character, but the carriage return after it cannot be its second
        // byte.
        writeFile(csv, "a,b\r\n1,\xB5\r\n");
        QCOMPARE(convertTemplate(csv, workbook), csv + "第2行: 不是GB2312编码的文本");

        // The other model's file is written first, and must go again.
        copyChanged(forwardingExample, csv, "METER30,", QString(300, 'M') + ',');
        // A name of 300 letters exceeds the 255 bytes that common file systems allow, so the
        // second model's file cannot be created.
        QVERIFY(convertForwarding(csv, workbook).startsWith("无法写入"));
        verifyNothingWasWritten();
    }

    void badConversionFileIsRefused_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QString>("reason");
        const auto row = [](const char *name, const char *pattern, const char *replacement,
                            const char *reason) {
            QTest::newRow(name) << pattern << replacement << reason;
        };
        row("syntax", "\"typeColumn\":", "typeColumn:", "第7行");
        // A renamed key counts as missing, so a typing error in a key is reported and not ignored.
        row("entry missing", "\"sheets\"", "\"sheet\"", "“sheets”缺失");
        // The rules give even numeric constants as JSON strings; a bare number has the wrong type.
        row("number for text", "\"0\"", "0", "“POINT_TYPE”缺失或类型不对");
        row("misspelt column", "RATIO", "RATE", "FES_DEV_PT_TEMP_DEF.xml中没有RATE列");
        row("no definition", "FES_CONST_TEMP", "X", "无法读取表定义X.xml");
        // Two entries now claim the type 遥测, which would leave its rows without a definite sheet.
        row("type twice", "\"遥信\"", "\"遥测\"", "点类型“遥测”出现了多次");
    }

    void badConversionFileIsRefused()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, replacement);
        QFETCH(QString, reason);
        const QString rules = Common::getTreePath(templateRules);
        // Edits the rules where they lie, because convertTemplate() looks up the same path.
        copyChanged(rules, rules, pattern, replacement);

        QString workbook;
        const QString error = convertTemplate(templateExample, workbook);
        QVERIFY2(error.contains(rules + ": " + reason), qPrintable(error));
    }
};

QTEST_MAIN(TezCsvReaderTest)
#include "tst_tezcsvreader.moc"
