/*
 * Runs the update that brings the point relations of existing devices in line with their kits. The
 * update checks the rows, clears numbers that no longer fit the kit, and then fills empty ones,
 * going through the kinds of points in turn. A test usually spoils relations or changes the kit by
 * SQL, clicks the button and compares the wiring with feederWiring, the sample's intact state.
 * Changes are made before the dialog opens, and two feeders on one RTU let a test see whether the
 * one not named was left alone.
 */
#include "data/sqltext.h"
#include "kitdialog.h"
#include "pointkinds.h"
#include "testproject.h"
#include "wiring.h"

#include <QTest>

namespace {

const QString firstFeeder = "FEEDER_KIT|F1||F1||CH1||RTU1|";
const QString secondFeeder = "FEEDER_KIT|F2||F2||CH1||RTU1|";

QStringList wiringOf(const QString &feeder)
{
    return wiring("STA." + feeder + "_FEEDER", "STA.POWER.CH1.RTU1." + feeder);
}

// Keeps the order of what remains. The tests call it in both directions: expected without actual
// gives what was lost, and actual without expected gives what was gained.
QStringList without(QStringList lines, const QStringList &others)
{
    for (const QString &line : others)
        lines.removeAll(line);
    return lines;
}

void unrelateAll()
{
    for (const RelationInfo &relation : relations()) {
        // The join puts " = -1" between the columns and the text adds the last one: DOT_NO1 and
        // DOT_NO2 become "DOT_NO1 = -1, DOT_NO2 = -1". The value -1 stands for no relation.
        Db::exec(sql("UPDATE %1 SET %2 = -1", Identifier{relation.table},
                     SqlFragment{relation.numberColumns.join(" = -1, ")}));
        Db::exec(
            sql("UPDATE %1 SET RTU_TAG = ''", Identifier{groupInfo(relation.group).pointTable}));
    }
}

// The map is the ending of a table name, such as "ana" or "dig". The assignments go in as raw SQL
// and bring their own quotes, while the point is quoted here.
QString changeKit(const QString &map, const QString &point, const QString &assignments)
{
    return sql("UPDATE temp_plugin_point_map_%1 SET %2 WHERE TEMP_POINT_NAME = '%3'",
               Identifier{map}, SqlFragment{assignments}, point);
}

QString retagFesPoint(const QString &from, const QString &to)
{
    return sql("UPDATE fes_dev_pt_temp_def SET TAG_NAME = 'FEEDER_RELAY.%2' "
               "WHERE TAG_NAME = 'FEEDER_RELAY.%1'",
               from, to);
}

} // namespace

class tst_RelationUpdate : public QObject
{
    Q_OBJECT

private slots:
    void fillsAllKindsOfTheNamedGroupsOnly();
    void followsTheKit_data();
    void followsTheKit();
    void keepsCountingHigherComponents();
    void neverTakesAKeptNumberToAnotherRtu();
    void refusesBeforeAnythingIsWritten_data();
    void refusesBeforeAnythingIsWritten();
    void goesOnPastAFailedRow();
    void goesOnPastAFailedSelect();
    void stopsAfterAFailedClearing();
};

void tst_RelationUpdate::fillsAllKindsOfTheNamedGroupsOnly()
{
    TestProject project;
    // STA.F20_FEEDER begins like F2 but belongs to another group, whereas STA.F2_OTHER_NAME
    // belongs to F2 whatever follows the underscore.
    Db::exec("INSERT INTO dev_info (TAG_NAME, DEV_TP_NAME) "
             "VALUES ('STA.F20_FEEDER', 'FEEDER'), ('STA.F2_OTHER_NAME', 'FEEDER')");
    unrelateAll();
    Db::exec("UPDATE digital SET VALUE_NUM = 1");
    Db::exec("UPDATE digital_control SET OFFSET_NUM = 1");
    KitDialog kits;
    // Of two rows for one group the lower counts.
    kits.addRows({'-' + firstFeeder, "FEEDER_KIT|F2||F1||CH1||RTU1|", secondFeeder});

    QCOMPARE(kits.click("更新设备点关联"), "更新成功");

    QCOMPARE(kits.dialog.result(), QDialog::Accepted);
    QCOMPARE(wiringOf("F2"), feederWiring());
    QCOMPARE(wiring("STA.F2_OTHER_NAME", "STA.POWER.CH1.RTU1.F2"), feederWiring());
    QCOMPARE(wiringOf("F1") + wiringOf("F20"), QStringList());
    const QString breakers = "STA.F2_FEEDER.CB|2;STA.F2_OTHER_NAME.CB|2";
    // The columns were set to 1 beforehand, so this lists only what the update changed: the
    // breakers of F2, which have two components.
    QCOMPARE(Db::value("SELECT TAG_NAME, VALUE_NUM FROM digital WHERE VALUE_NUM <> 1 ORDER BY 1"),
             breakers);
    QCOMPARE(Db::value("SELECT TAG_NAME, OFFSET_NUM FROM digital_control WHERE OFFSET_NUM <> 1 "
                       "ORDER BY 1"),
             breakers);
}

void tst_RelationUpdate::followsTheKit_data()
{
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QString>("lost");
    QTest::addColumn<QString>("gained");

    // The texts lost and gained are differences from the full feeder wiring, so a case that gives
    // neither expects no change at all.
    const auto row = [](const char *title, const QStringList &changes, const QString &lost = {},
                        const QString &gained = {}) {
        QTest::newRow(title) << changes << lost << gained;
    };
    row("other points",
        {changeKit("ana", "IA", "FES_TEMP_POINT_NAME = 'F'"),
         changeKit("acc", "EP", "FES_TEMP_POINT_NAME = 'EQ'")},
        "EP DOT_NO EP;IA DOT_NO IA", "EP DOT_NO EQ;IA DOT_NO F");
    // An empty name in the kit clears the relation, whereas a missing kit row, tested below,
    // leaves it alone.
    row("no point", {changeKit("mix", "ZONE", "FES_TEMP_NAME = '', FES_TEMP_POINT_NAME = ''")},
        "ZONE DOT_NO ZONE");
    row("a point that the device lacks", {changeKit("ana", "IA", "FES_TEMP_POINT_NAME = 'X'")},
        "IA DOT_NO IA");
    row("no kit row", {"DELETE FROM temp_plugin_point_map_ana"});
    row("other letter case", {changeKit("ana", "IA", "FES_TEMP_POINT_NAME = 'ia'")});
    // Zero is no number of this device, yet it is kept because only -1 counts as empty; wiring
    // shows such a number as "?".
    row("a number that is not the device's",
        {"UPDATE analog_map_to_fes SET DOT_NO = 0 WHERE KEY_ID_TAG = 'analog.STA.F2_FEEDER.P'"},
        "P DOT_NO P", "P DOT_NO ?");
    row("outputs are never cleared",
        {changeKit("dig", "CB", "FES_TEMP_OUT_NAME1 = 'CB_CLOSE', FES_TEMP_OUT_NAME2 = ''")});
    row("components swapped",
        {changeKit("dig", "CB",
                   "FES_TEMP_POINT_NAME1 = 'CB_CLOSED', FES_TEMP_POINT_NAME2 = 'CB_OPENED'")},
        "CB DOT_NO1 CB_OPENED;CB DOT_NO2 CB_CLOSED", "CB DOT_NO1 CB_CLOSED;CB DOT_NO2 CB_OPENED");
    // The first component still fits and stays, so only the second is empty after the clearing,
    // and it is not filled by itself.
    row("the second component is not filled alone",
        {changeKit("dig", "CB", "FES_TEMP_POINT_NAME2 = 'REMOTE'")}, "CB DOT_NO2 CB_CLOSED");
    // DOT_NO5 has to be assigned first: MariaDB works from left to right and would otherwise copy
    // the -1.
    row("higher components are cleared and not filled",
        {"UPDATE digital_map_to_fes SET DOT_NO5 = DOT_NO1, DOT_NO1 = -1 "
         "WHERE KEY_ID_TAG = 'digital.STA.F2_FEEDER.ES'",
         changeKit("dig", "ES", "FES_TEMP_POINT_NAME3 = 'REMOTE'")});
    // Only the template's tags change. The device still has its points under the old names, which
    // the kit also uses, so the relations stay.
    row("re-tagged template points", {retagFesPoint("IA", "I1"), retagFesPoint("CB_CLOSED", "ON")});
    row("re-tagged, and the kit names a point of the device",
        {retagFesPoint("IA", "I1"), changeKit("ana", "IA", "FES_TEMP_POINT_NAME = 'F'")},
        "IA DOT_NO IA", "IA DOT_NO F");
}

void tst_RelationUpdate::followsTheKit()
{
    QFETCH(QStringList, changes);
    QFETCH(QString, lost);
    QFETCH(QString, gained);
    TestProject project;
    for (const QString &change : changes)
        Db::exec(change);
    KitDialog kits;
    kits.addRows({secondFeeder});

    QCOMPARE(kits.click("更新设备点关联"), "更新成功");

    // Comparing both ways catches a line that is missing as well as one that is new or wrong.
    QCOMPARE(without(feederWiring(), wiringOf("F2")).join(';'), lost);
    QCOMPARE(without(wiringOf("F2"), feederWiring()).join(';'), gained);
    QCOMPARE(wiringOf("F1"), feederWiring());
}

void tst_RelationUpdate::keepsCountingHigherComponents()
{
    TestProject project;
    Db::exec("UPDATE digital SET VALUE_NUM = 3");
    // Moves each first number to the third component; the order of the assignments matters here
    // too. For CB the kit is then changed to name that same point third, so its number fits and is
    // kept.
    Db::exec("UPDATE digital_map_to_fes SET DOT_NO3 = DOT_NO1, DOT_NO1 = -1");
    Db::exec(changeKit("dig", "CB", "FES_TEMP_POINT_NAME3 = 'CB_OPENED'"));
    Db::exec(changeKit("dig", "ES", "FES_TEMP_POINT_NAME2 = 'REMOTE'"));
    KitDialog kits;
    kits.addRows({firstFeeder});

    QCOMPARE(kits.click("更新设备点关联"), "更新成功");
    QCOMPARE(
        Db::value("SELECT VALUE_NUM FROM digital WHERE DEVICE = 'STA.F1_FEEDER' ORDER BY SEQ_NO"),
        "3;2;3;3");
}

void tst_RelationUpdate::neverTakesAKeptNumberToAnotherRtu()
{
    TestProject project;
    // The second RTU gets devices of the same template, so the kit's points exist there too and
    // only the kept numbers stand in the way.
    const QString rtu = "STA.POWER.CH1.RTU2";
    Db::exec(sql("INSERT INTO fes_rtu_para (TAG_NAME) VALUES ('%1')", rtu));
    Db::exec(sql("INSERT INTO fes_dev_info (TAG_NAME, RTU_TAG, DEV_TP_NAME) "
                 "VALUES ('%1.A', '%1', 'FEEDER_RELAY'), ('%1.B', '%1', 'FEEDER_RELAY')",
                 rtu));
    // IA keeps nothing, CB its outputs and ZONE its input.
    Db::exec("UPDATE analog_map_to_fes SET DOT_NO = -1 WHERE POINT_TP_NAME = 'FEEDER.IA'");
    // The RTU is stored once for the whole point. Filling CB's inputs from RTU2 would therefore
    // make its kept outputs count on the wrong RTU.
    Db::exec("UPDATE digital_map_to_fes SET DOT_NO1 = -1, DOT_NO2 = -1 "
             "WHERE POINT_TP_NAME = 'FEEDER.CB'");
    Db::exec("UPDATE mix_control SET OFFSET_NO = -1");
    const QStringList before = wiringOf("F2");
    KitDialog kits;
    kits.addRows({"FEEDER_KIT|F2||A||CH1||RTU2|"});

    QCOMPARE(kits.click("更新设备点关联"), "更新失败");

    QCOMPARE(without(before, wiringOf("F2")), QStringList());
    // Seen from device A, a number that is not its own ends in "?". The filter leaves the
    // relations that now lead to A, which may only be that of IA.
    QCOMPARE(wiring("STA.F2_FEEDER", rtu + ".A").filter(QRegExp("[^?]$")).join(';'),
             "IA DOT_NO IA");
}

void tst_RelationUpdate::refusesBeforeAnythingIsWritten_data()
{
    QTest::addColumn<QString>("setUp");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("message");

    QTest::newRow("channel") << ""
                             << "FEEDER_KIT|G||D||C||R|"
                             << "通道 C 不存在";
    QTest::newRow("RTU") << ""
                         << "FEEDER_KIT|G||D||CH1||R|"
                         << "RTU R 不存在";
    QTest::newRow("group") << ""
                           << "FEEDER_KIT|G||D||CH1||RTU1|"
                           << "设备组 G 不存在";
    QTest::newRow("device") << ""
                            << "FEEDER_KIT|F2||D||CH1||RTU1|"
                            << "前置设备 D 不存在";
    QTest::newRow("failed query") << "DROP TABLE dev_group" << secondFeeder << "查询设备组失败";
    // The group exists, but since device tags join group and name with "_", STA.F1_1_FEEDER could
    // also be read as a device of F1.
    QTest::newRow("group with _") << "INSERT INTO dev_group (TAG_NAME) VALUES ('STA.F1_1')"
                                  << "FEEDER_KIT|F1_1||F2||CH1||RTU1|"
                                  << "名称 F1_1 含有非法字符";
}

void tst_RelationUpdate::refusesBeforeAnythingIsWritten()
{
    QFETCH(QString, setUp);
    QFETCH(QString, row);
    QFETCH(QString, message);
    TestProject project;
    // With nothing related beforehand, any write for the valid first row would show up as wiring
    // of F1.
    unrelateAll();
    if (!setUp.isEmpty())
        Db::exec(setUp);
    KitDialog kits;
    kits.addRows({firstFeeder, row});

    QCOMPARE(kits.click("更新设备点关联"), message);
    QVERIFY(kits.dialog.isVisible());
    QCOMPARE(wiringOf("F1"), QStringList());
}

void tst_RelationUpdate::goesOnPastAFailedRow()
{
    TestProject project;
    unrelateAll();
    Db::refuse("UPDATE", "analog_map_to_fes", "NEW.KEY_ID_TAG = 'analog.STA.F1_FEEDER.IB'");
    KitDialog kits;
    kits.addRows({firstFeeder, secondFeeder});

    QCOMPARE(kits.click("更新设备点关联"), "更新失败");

    QVERIFY(kits.dialog.isVisible());
    QCOMPARE(wiringOf("F1"), without(feederWiring(), {"IB DOT_NO IB"}));
    QCOMPARE(wiringOf("F2"), feederWiring());
    // The RTU tag has to stay empty together with the refused number, so that a point never names
    // an RTU without a relation.
    QCOMPARE(Db::value("SELECT TAG_NAME FROM analog WHERE RTU_TAG = ''"), "STA.F1_FEEDER.IB");
}

void tst_RelationUpdate::goesOnPastAFailedSelect()
{
    // Each table gets a new project because the drop cannot be undone. All three belong to one
    // kind of point, and the others must still be updated.
    for (const QString table : {"temp_plugin_point_map_acc", "fes_accuml", "accuml_map_to_fes"}) {
        TestProject project;
        Db::exec("UPDATE mix_map_to_fes SET DOT_NO = -1");
        Db::exec("DROP TABLE " + table);
        KitDialog kits;
        kits.addRows({secondFeeder});

        QCOMPARE(kits.click("更新设备点关联"), "更新失败");
        // F2 is filled although another kind failed; F1, which sorts first, is not in the table
        // and stays at -1.
        QCOMPARE(Db::value("SELECT DOT_NO FROM mix_map_to_fes ORDER BY KEY_ID_TAG"), "-1;1");
        // If the map itself could be read, its numbers must not have been cleared merely because
        // the kit or the device points were unreadable.
        if (table != "accuml_map_to_fes")
            QCOMPARE(Db::count("accuml_map_to_fes WHERE DOT_NO = -1"), 0);
    }
}

void tst_RelationUpdate::stopsAfterAFailedClearing()
{
    TestProject project;
    // Makes the stored number of IA outdated, so that there is something to clear and the refusal
    // takes effect.
    Db::exec(changeKit("ana", "IA", "FES_TEMP_POINT_NAME = 'F'"));
    // These could be filled from the kit. That they stay at -1 shows that nothing is filled once a
    // clearing has failed, unlike after a single failed row.
    Db::exec("UPDATE mix_map_to_fes SET DOT_NO = -1");
    Db::refuse("UPDATE", "analog_map_to_fes");
    const QStringList before = backEndRows();
    KitDialog kits;
    kits.addRows({firstFeeder});

    QCOMPARE(kits.click("更新设备点关联"), "更新失败");
    QVERIFY(kits.dialog.isVisible());
    QCOMPARE(backEndRows(), before);
}

QTEST_MAIN(tst_RelationUpdate)
#include "tst_relationupdate.moc"
