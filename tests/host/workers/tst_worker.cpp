#include "data/sqltext.h"
#include "testproject.h"
#include "wiring.h"
#include "workers/worker.h"

#include <QSignalSpy>
#include <QTest>

namespace {

const QString sampleRtu = "STA.POWER.CH1.RTU1";

/// Instantiates the sample's kit and returns what the worker reports.
QString instantiate(const QStringList &rtus, const QStringList &groups, const QStringList &names,
                    const QStringList &descriptions)
{
    Worker worker;
    QSignalSpy results(&worker, &Worker::sigInstPluginResult);
    worker.instPluginByFesDev("FEEDER_KIT", rtus, groups, names, descriptions);
    return results.size() == 1 ? results.first().first().toString() : "not exactly one result";
}

QString instantiateOneFeeder()
{
    Db::exec("INSERT INTO dev_group (TAG_NAME) VALUES ('STA.G')");
    return instantiate({sampleRtu}, {"STA.G"}, {"D"}, {""});
}

} // namespace

class tst_Worker : public QObject
{
    Q_OBJECT

private slots:
    void devicesTakeTheirValuesFromTemplateGroupAndRtu();
    void relatesEveryComponentAndCountsIt();
    void leavesUnrelatedWhatTheTemplatesLack();
    void relatesALargeDevice();
    void storesNothingOfAKitThatFails_data();
    void storesNothingOfAKitThatFails();
};

void tst_Worker::devicesTakeTheirValuesFromTemplateGroupAndRtu()
{
    TestProject project;
    const QString longText(128, QChar(u'长'));
    Db::exec("INSERT INTO temp_plugin_dev_map VALUES ('FEEDER_KIT', 'TRANSFORMER')");
    Db::exec("UPDATE fes_dev_temp_def SET DEV_TYPE_ID = 2");
    Db::exec("INSERT INTO fes_rtu_para (TAG_NAME, RTU_NO, LOCATION_ID, SUB_SYSTEM) "
             "VALUES ('STB.ENV.C.R', 12, 2, 5)");
    Db::exec(
        sql("INSERT INTO dev_group (TAG_NAME, DESCRIPTION, LOCATION_ID, SUB_SYSTEM, REGION_ID) "
            "VALUES ('STB.a''%', '3号', 2, 5, 7), ('STB.b', '%1', 2, 5, 7)",
            longText));

    QCOMPARE(instantiate({"STB.ENV.C.R", "STB.ENV.C.R"}, {"STB.a'%", "STB.b"}, {"d\\'%1", "e"},
                         {"保护: 3号", ""}),
             "");

    QCOMPARE(
        Db::rows("SELECT TAG_NAME, DEV_NAME, DEV_DESC, RTU_TAG, RTU_NO, SUB_SYSTEM, "
                 "DEV_TP_NAME, DEV_TYPE_ID FROM fes_dev_info WHERE LOCATION_ID = 2 ORDER BY 1"),
        QStringList({"STB.ENV.C.R.d\\'%1|d\\'%1|保护: 3号|STB.ENV.C.R|12|5|FEEDER_RELAY|2",
                     "STB.ENV.C.R.e|e|e|STB.ENV.C.R|12|5|FEEDER_RELAY|2"}));
    QCOMPARE(Db::rows("SELECT TAG_NAME, GROUP_TAG_NAME, SUB_SYSTEM, REGION_ID, DEV_TP_NAME, "
                      "DEV_TYPE, DESCRIPTION FROM dev_info WHERE LOCATION_ID = 2 ORDER BY 1"),
             QStringList({"STB.a'%_FEEDER|STB.a'%|5|7|FEEDER|4|3号 10kV馈线间隔",
                          "STB.a'%_TRANSFORMER|STB.a'%|5|7|TRANSFORMER|3|3号 主变压器",
                          "STB.b_FEEDER|STB.b|5|7|FEEDER|4|" + longText,
                          "STB.b_TRANSFORMER|STB.b|5|7|TRANSFORMER|3|" + longText}));
    QCOMPARE(wiring("STB.a'%_FEEDER", "STB.ENV.C.R.d\\'%1"), feederWiring());
    QCOMPARE(wiring("STB.b_FEEDER", "STB.ENV.C.R.e"), feederWiring());
    QCOMPARE(Db::count("analog WHERE DEVICE = 'STB.b_TRANSFORMER' AND RTU_TAG = ''"), 3);
}

void tst_Worker::relatesEveryComponentAndCountsIt()
{
    TestProject project;
    Db::exec("UPDATE digital_temp_define SET OFFSET_NUM = 1");
    Db::exec("UPDATE digital_temp_define SET VALUE_NUM = 3 WHERE TAG_NAME = 'FEEDER.ES'");
    Db::exec("UPDATE temp_plugin_point_map_dig SET FES_TEMP_POINT_NAME3 = 'OC_TRIP', "
             "FES_TEMP_POINT_NAME4 = 'ES_CLOSED', FES_TEMP_POINT_NAME5 = 'REMOTE', "
             "FES_TEMP_OUT_NAME3 = 'CB_OPEN' WHERE TEMP_POINT_NAME = 'CB'");

    QCOMPARE(instantiateOneFeeder(), "");

    QCOMPARE(wiring("STA.G_FEEDER", sampleRtu + ".D").filter(QRegExp("^CB ")),
             QStringList({"CB DOT_NO1 CB_OPENED", "CB DOT_NO2 CB_CLOSED", "CB DOT_NO3 OC_TRIP",
                          "CB DOT_NO4 ES_CLOSED", "CB DOT_NO5 REMOTE", "CB OFFSET_NO1 CB_OPEN",
                          "CB OFFSET_NO2 CB_CLOSE"}));
    QCOMPARE(Db::value("SELECT VALUE_NUM FROM digital WHERE DEVICE = 'STA.G_FEEDER' "
                       "ORDER BY SEQ_NO"),
             "5;3;1;1");
    QCOMPARE(Db::value("SELECT OFFSET_NUM FROM digital_control WHERE TAG_NAME = 'STA.G_FEEDER.CB'"),
             "2");
}

void tst_Worker::leavesUnrelatedWhatTheTemplatesLack()
{
    TestProject project;
    // No such point; a point of another kind; another template; an output of a point without one.
    for (const char *change :
         {"FES_TEMP_POINT_NAME = 'GONE' WHERE TEMP_POINT_NAME IN ('IA', 'LOAD_LIMIT')",
          "FES_TEMP_POINT_NAME = 'EP' WHERE TEMP_POINT_NAME = 'IB'",
          "FES_TEMP_NAME = 'TRANSFORMER_UNIT' WHERE TEMP_POINT_NAME = 'IC'",
          "FES_TEMP_OUT_NAME = 'LOAD_LIMIT_SET' WHERE TEMP_POINT_NAME = 'IA'"})
        Db::exec(QString("UPDATE temp_plugin_point_map_ana SET ") + change);

    QCOMPARE(instantiateOneFeeder(), "");

    QCOMPARE(wiring("STA.G_FEEDER", sampleRtu + ".D"),
             feederWiring().filter(QRegExp("^(?!(I[ABC]|LOAD_LIMIT) DOT_NO)")));
    QCOMPARE(Db::value("SELECT getAfterLastDot(TAG_NAME) FROM analog "
                       "WHERE DEVICE = 'STA.G_FEEDER' AND RTU_TAG = '' ORDER BY 1"),
             "IA;IB;IC");
}

void tst_Worker::relatesALargeDevice()
{
    TestProject project;
    QStringList backPoints;
    QStringList fesPoints;
    QStringList expected = feederWiring();
    for (int point = 0; point < 230; ++point) {
        backPoints.append(sql("('FEEDER', 'FEEDER.X%1')", point));
        fesPoints.append(sql("('FEEDER_RELAY', 'FEEDER_RELAY.X%1', 1, -%1)", point));
        expected.append(QString("X%1 DOT_NO X%1").arg(point));
    }
    expected.sort();
    Db::exec("INSERT INTO analog_temp_define (DEV_TP_NAME, TAG_NAME) VALUES "
             + backPoints.join(','));
    Db::exec("INSERT INTO fes_dev_pt_temp_def (DEV_TP_NAME, TAG_NAME, POINT_TYPE, SEQ_NO) VALUES "
             + fesPoints.join(','));
    Db::exec("UPDATE temp_plugin_point_map_ana "
             "SET FES_TEMP_NAME = 'FEEDER_RELAY', FES_TEMP_POINT_NAME = TEMP_POINT_NAME");

    QCOMPARE(instantiateOneFeeder(), "");
    QCOMPARE(wiring("STA.G_FEEDER", sampleRtu + ".D"), expected);
}

void tst_Worker::storesNothingOfAKitThatFails_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("rtu");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("cause");

    const auto faulty = [](const char *title, const QString &fault, const QString &cause) {
        QTest::newRow(title) << fault << sampleRtu << "STA.H"
                             << "E" << cause;
    };
    const auto secondRow = [](const char *title, const QString &rtu, const QString &group,
                              const QString &name, const QString &cause) {
        QTest::newRow(title) << "" << rtu << group << name << cause;
    };
    faulty("no kit", "DELETE FROM temp_plugin", "套件 FEEDER_KIT 不存在");
    faulty("no back-end template", "DELETE FROM temp_plugin_dev_map", "套件 10kV馈线套件 不完整");
    faulty("no front-end template", "DELETE FROM temp_plugin_fes_dev_map", "不完整");
    faulty(
        "two front-end templates",
        "INSERT INTO temp_plugin_fes_dev_map VALUES ('FEEDER_KIT', 'FEEDER', 'TRANSFORMER_UNIT')",
        "多个前置模板");
    faulty("unreadable point map", "DROP TABLE temp_plugin_point_map_mix", "point_map_mix");
    secondRow("front-end device exists", sampleRtu, "STA.H", "F1", sampleRtu + ".F1\"已存在");
    secondRow("back-end device exists", sampleRtu, "STA.F1", "E", "STA.F1_FEEDER\"已存在");
    secondRow("no RTU", "STA.POWER.CH1.X", "STA.H", "E", "RTU STA.POWER.CH1.X 不存在");
    secondRow("no group", sampleRtu, "STA.X", "E", "设备组 STA.X 不存在");
    secondRow("long name", sampleRtu, "STA.H", QString(65, 'n'), "不能超过64个字符");
    secondRow("refused relation", sampleRtu, "STA.REFUSED", "E", "refused");
    // The devices of a kit are stored together; a failure among them still names its device.
    secondRow("the same device twice", sampleRtu, "STA.H", "D", sampleRtu + ".D\"已存在");
    secondRow("refused device", sampleRtu, "STA.NODEVICE", "E",
              "后台设备 STA.NODEVICE_FEEDER: refused");
}

void tst_Worker::storesNothingOfAKitThatFails()
{
    QFETCH(QString, fault);
    QFETCH(QString, rtu);
    QFETCH(QString, group);
    QFETCH(QString, name);
    QFETCH(QString, cause);
    TestProject project;
    Db::exec("INSERT INTO dev_group (TAG_NAME) VALUES ('STA.G'), ('STA.H'), ('STA.REFUSED'), "
             "('STA.NODEVICE')");
    Db::refuse("UPDATE", "mix_control", "NEW.TAG_NAME = 'STA.REFUSED_FEEDER.ZONE'");
    Db::refuse("INSERT", "dev_info", "NEW.GROUP_TAG_NAME = 'STA.NODEVICE'");
    if (!fault.isEmpty())
        Db::exec(fault);
    const QStringList before = backEndRows();

    const QString error = instantiate({sampleRtu, rtu}, {"STA.G", group}, {"D", name}, {"", ""});

    QVERIFY2(error.contains(cause), qUtf8Printable(error));
    QCOMPARE(backEndRows(), before);
    QCOMPARE(Db::count("dev_info"), 2);
    QCOMPARE(Db::count("fes_dev_info"), 2);
}

QTEST_MAIN(tst_Worker)
#include "tst_worker.moc"
