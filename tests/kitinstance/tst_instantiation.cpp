/*
 * Runs the instantiation of checked rows and looks at what it leaves in the database. The run
 * first checks the rows as a whole, then makes channels, RTUs and groups in steps that are kept
 * one by one, and last creates the devices kit by kit. The cases follow that order: complete runs,
 * refusals that must write nothing, failures of a single step, and a failure among the kits.
 * counts gives a quick picture of what was written, and wiring shows which front-end point each
 * back-end point leads to.
 */
#include "common.h"
#include "data/sqltext.h"
#include "data/teztabledatamgr.h"
#include "data/teztablemodel.h"
#include "kitdialog.h"
#include "testproject.h"
#include "wiring.h"

#include <QComboBox>
#include <QProgressDialog>
#include <QTest>

#include <optional>

namespace {

// Names a group, device, channel and RTU that the sample lacks, so a run has to create STA.G,
// STA.POWER.C.R.D and STA.G_FEEDER.
const QString goodRow = "FEEDER_KIT|G|组|D|设备|C|通道|R|终端";

/// A second kit, whose tag sorts before the sample's.
void addTransformerKit()
{
    Db::exec("INSERT INTO temp_plugin VALUES ('A_KIT', '主变套件')");
    Db::exec("INSERT INTO temp_plugin_dev_map VALUES ('A_KIT', 'TRANSFORMER')");
    Db::exec(
        "INSERT INTO temp_plugin_fes_dev_map VALUES ('A_KIT', 'TRANSFORMER', 'TRANSFORMER_UNIT')");
    Db::exec("UPDATE temp_plugin_point_map_ana SET FES_TEMP_NAME = 'TRANSFORMER_UNIT', "
             "FES_TEMP_POINT_NAME = 'T_OIL' WHERE TEMP_POINT_NAME = 'OIL_TEMP'");
    // Fills components 1, 3 and 4 and only the second output, so numbers must go into the column
    // of their own component rather than the next free one.
    Db::exec("UPDATE temp_plugin_point_map_dig SET FES_TEMP_NAME = 'TRANSFORMER_UNIT', "
             "FES_TEMP_POINT_NAME1 = 'FAN_RUNNING', FES_TEMP_POINT_NAME3 = 'GAS_TRIP', "
             "FES_TEMP_POINT_NAME4 = 'GONE', FES_TEMP_OUT_NAME2 = 'FAN_SWITCH' "
             "WHERE TEMP_POINT_NAME = 'FAN'");
}

// There is no line for the fourth component: the kit names GONE for it, and that relation has to
// stay unset.
const QStringList transformerWiring{"FAN DOT_NO1 FAN_RUNNING", "FAN DOT_NO3 GAS_TRIP",
                                    "FAN OFFSET_NO2 FAN_SWITCH", "OIL_TEMP DOT_NO T_OIL"};

/// Channels, RTUs, groups and front-end devices; the sample has "1 1 2 2".
QString counts()
{
    QStringList counts;
    for (const char *table : {"fes_channel_para", "fes_rtu_para", "dev_group", "fes_dev_info"})
        counts.append(QString::number(Db::count(table)));
    return counts.join(' ');
}

} // namespace

class tst_Instantiation : public QObject
{
    Q_OBJECT

private slots:
    void everyPointLeadsToItsOwnRowsDevice();
    void numbersAndDescribesChannelsRtusAndGroups();
    void refusesBeforeAnythingIsWritten_data();
    void refusesBeforeAnythingIsWritten();
    void aLookupThatFailsStopsTheRun_data();
    void aLookupThatFailsStopsTheRun();
    void aFailedStepCanBeRepeated_data();
    void aFailedStepCanBeRepeated();
    void noGroupIsMadeWithoutItsRtuNumber();
    void noGroupIsMadeWithoutItsGroupNumber();
    void aFailedKitEndsTheRun();
};

void tst_Instantiation::everyPointLeadsToItsOwnRowsDevice()
{
    TestProject project;
    addTransformerKit();
    // Each RTU gets a feeder and a transformer of one group, and the sample's RTU twelve feeders.
    QStringList rows;
    // Going up to twelve gives tags that begin like others, such as STA.G1 and STA.G12, which a
    // search by prefix would mix up.
    for (int n = 1; n <= 12; ++n) {
        rows +=
            {QString("FEEDER_KIT|G%1||F||C%1||R|").arg(n), QString("A_KIT|G%1||T||C%1||R|").arg(n),
             QString("FEEDER_KIT|H%1||D%1||CH1||RTU1|").arg(n)};
    }
    KitDialog kits;
    kits.addRows(rows);
    QStringList progress;
    // A value is noted only while the progress dialog is visible, so the list also shows that the
    // user really saw the progress.
    connect(&kits.dialog, &tezCustomInstPluginDlg::sigInstDevProcess, this, [&](int value) {
        const auto wait = kits.dialog.findChild<QProgressDialog *>();
        if (wait && wait->isVisible())
            progress.append(QString("%1/%2").arg(value).arg(wait->maximum()));
    });

    QCOMPARE(kits.click("实例化套件"), "实例化成功");

    QCOMPARE(kits.dialog.result(), QDialog::Accepted);
    QCOMPARE(progress, QStringList({"0/3", "1/3"}));
    // Twelve new channels with one RTU each make 13 and 13. The groups G and H add 24 to the
    // sample's 2, and the 36 rows add as many devices to its 2.
    QCOMPARE(counts(), "13 13 26 38");
    for (int n = 1; n <= 12; ++n) {
        const auto numbered = [n](const char *tag) { return QString(tag).arg(n); };
        QCOMPARE(wiring(numbered("STA.G%1_FEEDER"), numbered("STA.POWER.C%1.R.F")), feederWiring());
        QCOMPARE(wiring(numbered("STA.G%1_TRANSFORMER"), numbered("STA.POWER.C%1.R.T")),
                 transformerWiring);
        QCOMPARE(wiring(numbered("STA.H%1_FEEDER"), numbered("STA.POWER.CH1.RTU1.D%1")),
                 feederWiring());
    }

    // Updating the relations straight after a run must find them right already, so the back-end
    // rows have to be identical afterwards.
    const QStringList instantiated = backEndRows();
    QCOMPARE(kits.click("更新设备点关联"), "更新成功");
    QCOMPARE(backEndRows(), instantiated);
}

void tst_Instantiation::numbersAndDescribesChannelsRtusAndGroups()
{
    TestProject project;
    addTransformerKit();
    // X lies in another location but holds the highest number, 10. New channels must go on from
    // 11, because channel numbers are shared by all locations.
    Db::exec("INSERT INTO fes_channel_para (TAG_NAME, CHAN_NAME, CHAN_NO, LOCATION_ID, SUB_SYSTEM) "
             "VALUES ('STB.ENV.OLD', 'OLD', 9, 2, 5), ('STA.POWER.X', 'X', 10, 1, 4)");
    Db::exec("INSERT INTO fes_rtu_para (TAG_NAME, DESCRIPTION, RTU_NO, LOCATION_ID, SUB_SYSTEM) "
             "VALUES ('STB.ENV.OLD.R', '旧', 9, 2, 5)");
    KitDialog kits;
    for (QComboBox *combo : kits.dialog.findChildren<QComboBox *>())
        combo->setCurrentIndex(1);
    // Where rows repeat a channel, RTU or group, the first description counts, so the later texts
    // "后" must not appear. The quote in "it's" has to survive being put into SQL, and the
    // unchecked row must use up no number.
    kits.addRows({"FEEDER_KIT|G1|一|D1||Z|it's|R1|甲", "FEEDER_KIT|G2|二|D2||OLD|新|R|",
                  "-FEEDER_KIT|G3||D3||UNUSED||R|", "A_KIT|G1|后|D4||A|乙|R1|丙",
                  "FEEDER_KIT|G5|五|D5||Z|后|R2|丁", "FEEDER_KIT|G6|六|D6||Z|后|R1|后"});

    QCOMPARE(kits.click("实例化套件"), "实例化成功");

    const QString here = " WHERE LOCATION_ID = 2 AND SUB_SYSTEM = 5 ORDER BY 1";
    QCOMPARE(
        Db::value("SELECT CHAN_NO, TAG_NAME, CHAN_NAME, DESCRIPTION FROM fes_channel_para" + here),
        "9|STB.ENV.OLD|OLD|新;11|STB.ENV.Z|Z|it's;12|STB.ENV.A|A|乙");
    // RTUs are numbered channel by channel, not in row order: Z.R2 gets 11 although its row comes
    // after that of A.R1, which gets 12. The existing RTU keeps number 9 but loses its
    // description, as its row has an empty one.
    QCOMPARE(
        Db::rows("SELECT RTU_NO, TAG_NAME, RTU_NAME, DESCRIPTION, CHAN_TAG, CHAN_NO "
                 "FROM fes_rtu_para"
                 + here),
        QStringList({"9|STB.ENV.OLD.R||||-1", "10|STB.ENV.Z.R1|R1|甲|STB.ENV.Z|11",
                     "11|STB.ENV.Z.R2|R2|丁|STB.ENV.Z|11", "12|STB.ENV.A.R1|R1|丙|STB.ENV.A|12"}));
    // Group numbers start at 1 within the location and subsystem, unlike those of channels and
    // RTUs. G1 is named by two kits but made once, and each group takes the number of its first
    // row's RTU.
    QCOMPARE(Db::value("SELECT DEV_GROUP_NO, TAG_NAME, DESCRIPTION, REGION_ID, RTU_NO "
                       "FROM dev_group"
                       + here),
             "1|STB.G1|一|1|10;2|STB.G2|二|1|9;3|STB.G5|五|1|11;4|STB.G6|六|1|10");
}

void tst_Instantiation::refusesBeforeAnythingIsWritten_data()
{
    QTest::addColumn<QString>("setUp");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("message");

    // The good row comes first, so a run that wrote row by row would already have stored it when
    // the second row is refused.
    const auto refused = [](const char *title, const QString &secondRow, const QString &message,
                            const QString &setUp = {}) {
        QTest::newRow(title) << setUp << QStringList{goodRow, secondRow} << message;
    };
    QTest::newRow("no rows") << "" << QStringList() << "需至少添加一条配置信息";
    QTest::newRow("none checked") << "" << QStringList{'-' + goodRow} << "需至少勾选一条配置信息";
    // "-" gives an empty, unchecked row that the run passes over, so only the missing location can
    // be the cause.
    refused("no location", "-", "获取车站信息和专业信息失败",
            "DELETE FROM sys_model_location_info");
    refused("no kit", "|H||E||C||R|", "存在配置项为空\n第2行的\"套件\"");
    refused("no RTU name", "FEEDER_KIT|F1||E||C|||", "存在配置项为空\n第2行的\"RTU名称\"");
    refused("group with _", "FEEDER_KIT|G_1||E||C||R|", "名称 G_1 含有非法字符");
    refused("group with dot", "FEEDER_KIT|G.1||E||C||R|", "名称 G.1 含有非法字符");
    refused("device with dot", "FEEDER_KIT|H||E.1||C||R|", "名称 E.1 含有非法字符");
    refused("channel with dot", "FEEDER_KIT|H||E||C.1||R|", "名称 C.1 含有非法字符");
    refused("RTU with dot", "FEEDER_KIT|H||E||C||R.1|", "名称 R.1 含有非法字符");
    // The literal is split because a hex escape takes in every hex digit that follows; "\x011"
    // would be a single character.
    refused("group with U+0001",
            "FEEDER_KIT|G\x01"
            "1||E||C||R|",
            "名称 G\x01"
            "1 含有非法字符");
    refused("device with a line break", "FEEDER_KIT|H||E\n1||C||R|", "名称 E\n1 含有非法字符");
    refused("channel with a tab", "FEEDER_KIT|H||E||C\t1||R|", "名称 C\t1 含有非法字符");
    refused("RTU with U+007F",
            "FEEDER_KIT|H||E||C||R\x7f"
            "1|",
            "名称 R\x7f"
            "1 含有非法字符");
    refused("device with a zero-width space", "FEEDER_KIT|H||E\u200B1||C||R|",
            "名称 E\u200B1 含有非法字符");
    const QString loneSurrogate = QString("x") + QChar(0xD800);
    refused("description with a lone surrogate", "FEEDER_KIT|H||E|" + loneSurrogate + "|C||R|",
            "前置设备 " + loneSurrogate + ": 设备描述(DEV_DESC)含有无法保存的字符 U+D800");
    // One character more than the column takes.
    const QString longText(129, 'x');
    refused("long description", "FEEDER_KIT|H||E|" + longText + "|C||R|",
            "前置设备 " + longText + ": 设备描述(DEV_DESC)不能超过128个字符");
    refused("group exists", "FEEDER_KIT|F1||E||C||R|", "错误：后台设备STA.F1 已经存在");
    refused("device exists on its RTU", "FEEDER_KIT|H||F2||CH1||RTU1|",
            "错误：前置设备STA.POWER.CH1.RTU1.F2 已经存在");
    // The tag without channel and RTU is taken as well, so a device name has to be free in the
    // whole subsystem.
    refused("device exists in the subsystem", "FEEDER_KIT|H||E||C||R|",
            "错误：前置设备STA.POWER.E 已经存在",
            "INSERT INTO fes_dev_info (TAG_NAME) VALUES ('STA.POWER.E')");
    refused("back-end device exists", "FEEDER_KIT|H||E||C||R|",
            "错误：后台设备STA.H_FEEDER 已经存在",
            "INSERT INTO dev_info (TAG_NAME) VALUES ('STA.H_FEEDER')");
    // From here on the clash is between the two rows themselves; the database holds neither tag
    // yet.
    refused("device twice", "A_KIT|H||D||C||R|", "错误：前置设备STA.POWER.C.R.D 已经存在");
    refused("kit and group twice", "FEEDER_KIT|G||E||C||R|", "错误：后台设备STA.G 已经存在");
    // Two kits may share a group as long as their templates differ. With FEEDER added to A_KIT,
    // both rows would create STA.G_FEEDER.
    refused("template and group twice", "A_KIT|G||E||C||R|", "错误：后台设备STA.G 已经存在",
            "INSERT INTO temp_plugin_dev_map VALUES ('A_KIT', 'FEEDER')");
    refused("incomplete kit", "A_KIT|H||E||C||R|", "套件 主变套件 不完整",
            "DELETE FROM temp_plugin_fes_dev_map WHERE PLUGIN_NAME = 'A_KIT'");
}

void tst_Instantiation::refusesBeforeAnythingIsWritten()
{
    QFETCH(QString, setUp);
    QFETCH(QStringList, rows);
    QFETCH(QString, message);
    TestProject project;
    addTransformerKit();
    KitDialog kits;
    kits.addRows(rows);
    // Runs after the dialog has opened and the rows are in, so the checks must ask the database at
    // the click instead of relying on what was loaded earlier.
    if (!setUp.isEmpty())
        Db::exec(setUp);
    // Taken after setUp, which may itself add a front-end device.
    const QString before = counts();

    QCOMPARE(kits.click("实例化套件"), message);
    QVERIFY(kits.dialog.isVisible());
    QCOMPARE(counts(), before);
}

void tst_Instantiation::aLookupThatFailsStopsTheRun_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("tag");
    QTest::newRow("group") << "dev_group"
                           << "STA.G";
    QTest::newRow("front-end device") << "fes_dev_info"
                                      << "STA.POWER.D";
    QTest::newRow("back-end device") << "dev_info"
                                     << "STA.G_FEEDER";
}

void tst_Instantiation::aLookupThatFailsStopsTheRun()
{
    QFETCH(QString, table);
    QFETCH(QString, tag);
    TestProject project;
    KitDialog kits;
    kits.addRows({goodRow});
    const QString before = counts();

    QString told;
    {
        // The table is hidden for the click alone. A failed query must not pass for "no such tag",
        // or the run would go on and create duplicates.
        const Db::HiddenTable hidden(table);
        told = kits.click("实例化套件");
    }
    QVERIFY2(told.startsWith("查询" + tag + "失败: ") && told.contains(table, Qt::CaseInsensitive),
             qUtf8Printable(told));
    QVERIFY(kits.dialog.isVisible());
    QCOMPARE(counts(), before);
}

void tst_Instantiation::aFailedStepCanBeRepeated_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("messages");
    QTest::addColumn<QString>("left");

    // Only the failed inserts report a rollback before the step's own message. The counts in the
    // last column show which earlier steps are kept: a failed RTU step leaves the new channel, so
    // "2 1 2 2".
    const QString rolledBack = "此次修改失败,已启动回滚！;";
    QTest::newRow("channel description") << "UPDATE"
                                         << "fes_channel_para"
                                         << "创建通道失败！"
                                         << "1 1 2 2";
    QTest::newRow("new channel") << "INSERT"
                                 << "fes_channel_para" << rolledBack + "创建通道失败！"
                                 << "1 1 2 2";
    QTest::newRow("RTU description") << "UPDATE"
                                     << "fes_rtu_para"
                                     << "创建RTU失败！"
                                     << "2 1 2 2";
    QTest::newRow("new RTU") << "INSERT"
                             << "fes_rtu_para" << rolledBack + "创建RTU失败！"
                             << "2 1 2 2";
    QTest::newRow("new group") << "INSERT"
                               << "dev_group" << rolledBack + "创建设备组失败！"
                               << "2 2 2 2";
}

void tst_Instantiation::aFailedStepCanBeRepeated()
{
    QFETCH(QString, operation);
    QFETCH(QString, table);
    QFETCH(QString, messages);
    QFETCH(QString, left);
    TestProject project;
    KitDialog kits;
    kits.addRows({goodRow, "FEEDER_KIT|H||E||CH1||RTU1|"});
    // STA.G is let through, so in the group case the first insert succeeds and the second, STA.H,
    // fails. The count of 2 groups then proves that the first was rolled back.
    Db::refuse(operation, table, "NEW.TAG_NAME <> 'STA.G'");

    QCOMPARE(kits.click("实例化套件"), messages);
    QVERIFY(kits.dialog.isVisible());
    QCOMPARE(counts(), left);

    Db::allowAll();
    // The repeat meets what the kept steps stored and must use it: one channel and one RTU more
    // than the sample, not two.
    QCOMPARE(kits.click("实例化套件"), "实例化成功");
    QCOMPARE(counts(), "2 2 4 4");
}

void tst_Instantiation::noGroupIsMadeWithoutItsRtuNumber()
{
    TestProject project;
    KitDialog kits;
    // The trigger differs by database: MariaDB cannot update a table from its own trigger but can
    // change NEW beforehand, while SQLite cannot assign to NEW and has to update afterwards.
    kits.addRows({goodRow});
    // The new RTU is stored under another tag than the one that the group step asks for.
    Db::exec(TestProject::isMariaDb()
                 ? "CREATE TRIGGER lose BEFORE INSERT ON fes_rtu_para FOR EACH ROW "
                   "SET NEW.TAG_NAME = 'lost'"
                 : "CREATE TRIGGER lose AFTER INSERT ON fes_rtu_para BEGIN "
                   "UPDATE fes_rtu_para SET TAG_NAME = 'lost' WHERE TAG_NAME = NEW.TAG_NAME; END");

    // The RTU itself is stored, hence the second 2 in the counts, but its number cannot be found,
    // and a group without one must not be made.
    QCOMPARE(kits.click("实例化套件"), "创建设备组失败！");
    QCOMPARE(counts(), "2 2 2 2");
}

void tst_Instantiation::noGroupIsMadeWithoutItsGroupNumber()
{
    TestProject project;
    KitDialog kits;
    kits.addRows({goodRow});
    // The step reads its view of the groups, then their highest number.
    const QString here = sql(
        "LOCATION_ID='%1' and SUB_SYSTEM='%2'",
        Db::value("SELECT LOCATION_ID FROM sys_model_location_info WHERE TAG_NAME = 'STA'"),
        Db::value("SELECT SUB_SYSTEM_ID FROM sys_model_sub_system_info WHERE TAG_NAME = 'POWER'"));
    // The signal below helps only if the dialog's step resets this same model, so the condition
    // has to match the step's own text exactly.
    TezTableModel *groups =
        TezTableDataMgr::getInstance()->createModel(Common::createViewName("DEV_GROUP.xml", here));
    std::optional<Db::HiddenTable> hidden;
    // The reset marks the moment between the two reads: the view has loaded, and the query for the
    // highest number is the first to miss the table. Later resets must not hide it again.
    connect(groups, &QAbstractItemModel::modelReset, this, [&] {
        if (!hidden)
            hidden.emplace("dev_group");
    });

    const QString told = kits.click("实例化套件");
    QVERIFY2(told.startsWith("获取设备组号不成功: ") && told.endsWith(";创建设备组失败！"),
             qUtf8Printable(told));
    QCOMPARE(counts(), "2 2 2 2");
}

void tst_Instantiation::aFailedKitEndsTheRun()
{
    TestProject project;
    addTransformerKit();
    KitDialog kits;
    kits.addRows({goodRow, "A_KIT|H||T||C||R|"});
    // Only the transformer's back-end device is refused, so the channel, RTU and group steps
    // succeed first and their rows stay.
    Db::refuse("INSERT", "dev_info", "NEW.DEV_TP_NAME = 'TRANSFORMER'");

    const QString told = kits.click("实例化套件");

    QVERIFY2(told.contains("主变套件") && told.endsWith("refused"), qUtf8Printable(told));
    // Unlike after a failed step, the dialog closes. The devices stay at 2: A_KIT leaves none
    // behind, and FEEDER_KIT gets none although its row comes first.
    QVERIFY(!kits.dialog.isVisible());
    QCOMPARE(counts(), "2 2 4 2");
}

QTEST_MAIN(tst_Instantiation)
#include "tst_instantiation.moc"
