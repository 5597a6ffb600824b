/*
 * Checks the rules the database keeps by itself when templates, points, devices and kits are
 * inserted, renamed or deleted, and the procedures that copy templates, relate points by name and
 * create interlocks. Tests change rows with plain SQL or call(), then compare single values or the
 * whole database. For the latter, dump() turns each row into one line of text, and the expected
 * state is made by editing the lines of an earlier dump. Each test works on a fresh TestProject
 * with the shipped rows.
 */
#include "common.h"
#include "data/sqltext.h"
#include "data/tezcheckrole.h"
#include "data/teztabledatamgr.h"
#include "data/teztablemodel.h"
#include "pointkinds.h"
#include "testproject.h"

#include <QDir>
#include <QRegularExpression>
#include <QTest>

namespace {

bool call(const QString &procedure, const QStringList &arguments)
{
    return TezTableDataMgr::getInstance()->callProcedure(procedure, arguments);
}

/// The rows of every table, for comparing the whole database.
QStringList dump()
{
    QStringList rows;
    for (const QString &file : QDir(Common::getTablePath()).entryList({"*.xml"})) {
        TezTableModel *model = TezTableDataMgr::getInstance()->createModel(file);
        // A table may have more than one definition file. Taking only the one that
        // definitionFile() names keeps its rows from being listed twice.
        if (definitionFile(model->getTableName()) != file || !model->load(true))
            continue;
        // Bars on both sides of each value let callers match a whole cell as '|FEEDER|' or the
        // start of a dotted tag as '|FEEDER.', without also hitting FEEDER_RELAY. The table name
        // in front lets a pattern pick tables.
        for (int row = 0; row < model->rowCount(); ++row)
            rows.append(model->getTableName().toLower() + ": |" + model->getRowData(row).join('|')
                        + '|');
    }
    return rows;
}

// What the kit's CB row points at on the front-end side: the template, two points for reading and
// two for output. Unset names read as empty cells.
const QString kitCb =
    "SELECT FES_TEMP_NAME, FES_TEMP_POINT_NAME1, FES_TEMP_POINT_NAME2, FES_TEMP_OUT_NAME1, "
    "FES_TEMP_OUT_NAME2 FROM temp_plugin_point_map_dig WHERE TEMP_POINT_NAME = 'CB'";

} // namespace

/// What the database does by itself, and its procedures and functions.
class TriggersTest : public QObject
{
    Q_OBJECT

private slots:
    void shippedRowsKeepTheirDefinitions()
    {
        TestProject project;
        for (const QString &file : QDir(Common::getTablePath()).entryList({"*.xml"})) {
            TezTableModel *model = TezTableDataMgr::getInstance()->createModel(file);
            QVERIFY2(model && model->load(true), qPrintable(file));
            for (int row = 0; row < model->rowCount(); ++row) {
                const QStringList values = model->getRowData(row);
                // Old and new values are the same here, so a finding means that a shipped row
                // breaks its own table definition.
                QCOMPARE(TezCheckRole::checkTBLModifyRow(model, values, values), QString());
            }
        }
        // Db::value() joins columns with bars. The first two dots are mapped, and -1 marks the
        // third as not mapped.
        QCOMPARE(
            Db::value(
                "SELECT DOT_NO1, DOT_NO2, DOT_NO3 FROM digital_map_to_fes WHERE KEY_ID_TAG = 'digital.STA.F2_FEEDER.CB'"),
            "5|6|-1");
        QCOMPARE(Db::count("analog_map_to_fes WHERE DOT_NO = -1"), 0);
    }

    void functions()
    {
        TestProject project;
        // Text without a dot comes back whole from the two getAfter functions and empty from
        // getBeforeLastDot. A NULL argument makes concat NULL, on either database.
        QCOMPARE(
            Db::value(
                "SELECT getAfterLastDot('a.中.c'), getBeforeLastDot('a.中.文'), getAfterFirstDot('中.b.c'), "
                "getAfterLastDot('x'), getBeforeLastDot('x'), getAfterFirstDot('x'), "
                "concat('a', 1, ''), concat('a', NULL) IS NULL, getAfterLastDot(NULL) IS NULL"),
            "c|a.中|b.c|x||x|a1|1|1");
        // An unknown kind gives an empty value, and an RTU tag without points gives 0.
        QCOMPARE(
            Db::value(
                "SELECT getFesPointType('FES_DIG_CTRL'), getFesPointType('other'), "
                "getMaxRtuDotNo('STA.POWER.CH1.RTU1', getFesPointType('FES_ANA')), "
                "getMaxRtuDotNo('STA.POWER.CH1.RTU1', getFesPointType('FES_CONST')), getMaxRtuDotNo('new', 1)"),
            "5||16|4|0");
    }

    void backEndPointsKeepTheirSideRows()
    {
        TestProject project;
        // Values unlike the column defaults, so that the side rows below show whether they were
        // filled from the template.
        Db::exec(
            "UPDATE analog_temp_define SET COEFF = 0.25, CTRL_TIMEOUT = 7 WHERE TAG_NAME = 'FEEDER.IA'");
        Db::exec(
            "INSERT INTO dev_info (TAG_NAME, DEV_TP_NAME, LOCATION_ID, IS_SUMMARY) VALUES ('STB.D', 'FEEDER', 2, 1)");
        QCOMPARE(
            Db::value(
                "SELECT TAG_NAME, DESCRIPTION, LOCATION_ID, IS_SUMMARY, RTU_TAG, POINT_TP_NAME FROM digital "
                "WHERE DEVICE = 'STB.D' AND SEQ_NO = 1"),
            "STB.D.CB|断路器位置|2|1||FEEDER.CB");

        // Gives the front-end map, limit and control rows of one analog point, parted by slashes.
        // A missing row leaves its part empty, so ' /  / ' means that none of the three exists.
        const auto sideRows = [](const QString &tag) {
            return Db::value(sql(
                       "SELECT POINT_TP_NAME, DOT_NO, COEFF FROM analog_map_to_fes WHERE KEY_ID_TAG = 'analog.%1'",
                       tag))
                   + " / "
                   + Db::value(sql(
                       "SELECT POINT_TP_NAME, LIMIT_UP1 FROM analog_limit_info WHERE TAG_NAME = '%1'",
                       tag))
                   + " / "
                   + Db::value(sql(
                       "SELECT POINT_TP_NAME, OFFSET_NO, CTRL_TIMEOUT FROM analog_control WHERE TAG_NAME = '%1'",
                       tag));
        };
        QCOMPARE(sideRows("STB.D.IA"), "FEEDER.IA|-1|0.25 / FEEDER.IA|600 / ");

        // One statement changes both flags and the tag. The limit row has to go, the control row
        // has to appear with the template's timeout of 7, and the map row has to move to the new
        // tag with its coefficient of 0.25.
        Db::exec(
            "UPDATE analog SET IS_LIMIT = 0, IS_CONTROL = 1, TAG_NAME = 'STB.D.X' WHERE TAG_NAME = 'STB.D.IA'");
        QCOMPARE(sideRows("STB.D.IA"), " /  / ");
        QCOMPARE(sideRows("STB.D.X"), "FEEDER.IA|-1|0.25 /  / FEEDER.IA|-1|7");

        // Without a template the existing map and control rows lose only its name and keep 0.25
        // and 7. The new limit row has nothing to copy from, so it starts at 0 instead of 600.
        Db::exec("UPDATE analog SET POINT_TP_NAME = NULL, IS_LIMIT = 1 WHERE TAG_NAME = 'STB.D.X'");
        QCOMPARE(sideRows("STB.D.X"), "|-1|0.25 / |0 / |-1|7");

        Db::exec("DELETE FROM analog WHERE TAG_NAME = 'STB.D.X'");
        QCOMPARE(sideRows("STB.D.X"), " /  / ");
        // A new point under the same tag gets the default coefficient of 1, which shows that
        // nothing of the old 0.25 was left behind.
        Db::exec("INSERT INTO analog (TAG_NAME, DEVICE) VALUES ('STB.D.X', 'STB.D')");
        QCOMPARE(sideRows("STB.D.X"), "|-1|1 /  / ");
    }

    void frontEndPointsAreNumberedPerRtuAndKind()
    {
        TestProject project;
        // Sequence number 10 moves IH behind the other analog points, and REVISE has to arrive in
        // the BASE column of the device's point.
        Db::exec(
            "UPDATE fes_dev_pt_temp_def SET SEQ_NO = 10, REVISE = 2 WHERE TAG_NAME = 'TRANSFORMER_UNIT.IH'");
        Db::exec("INSERT INTO fes_dev_info (TAG_NAME, RTU_TAG, RTU_NO, DEV_TP_NAME) VALUES "
                 "('R.A', 'R', 9, 'TRANSFORMER_UNIT'), ('R.B', 'R', 9, 'TRANSFORMER_UNIT')");
        // Numbers run on across the devices of an RTU: R.A takes dots 0 to 2 and R.B goes on with
        // 3 to 5. The point tag is built from the RTU tag and the dot number, not from the device.
        QCOMPARE(
            Db::value(
                "SELECT TAG_NAME, DEV_TAG, getAfterLastDot(FES_POINT_TP_NAME), BASE, COEFF FROM fes_analog "
                "WHERE RTU_NO = 9 ORDER BY DOT_NO"),
            "R.0|R.A|T_OIL|0|0.1;R.1|R.A|FAN_TEMP|0|0.1;R.2|R.A|IH|2|0.1;"
            "R.3|R.B|T_OIL|0|0.1;R.4|R.B|FAN_TEMP|0|0.1;R.5|R.B|IH|2|0.1");
        for (const FesKindInfo &kind : fesKinds())
            QVERIFY2(Db::count(kind.instanceTable + " WHERE DEV_TAG = 'R.B'") > 0,
                     qPrintable(kind.instanceTable));
        QCOMPARE(Db::value("SELECT TAG_NAME, DATA_LEN FROM fes_data_block WHERE DEV_TAG = 'R.B'"),
                 "R.B.MEASURE|3");
    }

    void deletedFrontEndPointIsNamedNoMore()
    {
        TestProject project;
        Db::exec(
            "INSERT INTO fes_dev_info (TAG_NAME, RTU_TAG, DEV_TP_NAME) VALUES ('R.A', 'R', 'FEEDER_RELAY')");
        // One row per back-end switch, ordered by tag: two dots it reads and two offsets it
        // controls. At first that is 0, 1 and 0, 1 for one feeder, and 5, 6 and 2, 3 for the
        // other.
        const QString numbers =
            "SELECT DOT_NO1, DOT_NO2, OFFSET_NO1, OFFSET_NO2 FROM digital_map_to_fes, digital_control "
            "WHERE KEY_ID_TAG = concat('digital.', TAG_NAME) ORDER BY TAG_NAME";
        // The points of R have numbers that the feeders also use on their own RTU. Deleting them
        // must leave the feeders' numbers alone.
        Db::exec("DELETE FROM fes_digital WHERE RTU_TAG = 'R'");
        Db::exec("DELETE FROM fes_digital_ctrl WHERE RTU_TAG = 'R'");
        QCOMPARE(Db::value(numbers), "0|1|0|1;5|6|2|3");

        // Status and control points are numbered apart. Deleting status dot 1 turns the first
        // feeder's DOT_NO2 into -1 but leaves its OFFSET_NO2 at 1, and deleting control dot 2
        // clears only the second feeder's OFFSET_NO1.
        Db::exec("DELETE FROM fes_digital WHERE DOT_NO = 1");
        Db::exec("DELETE FROM fes_digital_ctrl WHERE DOT_NO = 2");
        QCOMPARE(Db::value(numbers), "0|-1|0|1;5|6|-1|3");
    }

    void everythingFollowsANewTag_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("tag");
        QTest::newRow("back-end template") << "dev_temp_def"
                                           << "FEEDER";
        QTest::newRow("front-end template") << "fes_dev_temp_def"
                                            << "FEEDER_RELAY";
        QTest::newRow("kit") << "temp_plugin"
                             << "FEEDER_KIT";
    }

    void everythingFollowsANewTag()
    {
        QFETCH(QString, table);
        QFETCH(QString, tag);
        TestProject project;
        // Gives the front-end template a reference from the back-end points too, so that its
        // rename has to reach that column.
        Db::exec("UPDATE analog_temp_define SET SEC_DEVTP_NAME = 'FEEDER_RELAY'");
        // A quote, a place marker and a backslash, each of which would spoil the text if it were
        // pasted into a statement or filled in twice.
        const QString newTag = "新'%2\\";
        QStringList expected = dump();
        // A tag occurs as a whole cell or as the part before a dot, so two replacements describe
        // the complete effect of the rename.
        expected.replaceInStrings('|' + tag + '|', '|' + newTag + '|')
            .replaceInStrings('|' + tag + '.', '|' + newTag + '.');

        Db::exec(sql("UPDATE %1 SET TAG_NAME = '%2' WHERE TAG_NAME = '%3'", Identifier{table},
                     newTag, tag));
        QStringList actual = dump();
        // A new tag can change the order in which rows are loaded, so only the set of rows is
        // compared.
        actual.sort();
        expected.sort();
        QCOMPARE(actual, expected);
    }

    void deletedTemplatesLeaveTheirDevices()
    {
        TestProject project;
        const QStringList devices = dump().filter("|STA.");
        Db::exec("DELETE FROM fes_dev_temp_def WHERE TAG_NAME = 'FEEDER_RELAY'");
        // The kit keeps its CB row, which belongs to the back-end point; only the five front-end
        // names are emptied.
        QCOMPARE(Db::value(kitCb), "||||");
        Db::exec("DELETE FROM dev_temp_def WHERE TAG_NAME = 'FEEDER'");

        QCOMPARE(dump().filter("|STA."), devices);
        // Among the template and kit tables only the kit's own row may still mention FEEDER. The
        // pattern would also find FEEDER_RELAY.
        QCOMPARE(dump().filter(QRegularExpression("^\\w*temp\\w*: .*FEEDER")),
                 QStringList{"temp_plugin: |FEEDER_KIT|10kV馈线套件|"});
    }

    void kitsFollowTheirPointTemplates()
    {
        TestProject project;
        const QStringList devices = dump().filter("|STA.");
        Db::exec(
            "INSERT INTO mix_temp_define (TAG_NAME, DEV_TP_NAME) VALUES ('FEEDER.NEW', 'FEEDER')");
        Db::exec(
            "UPDATE mix_temp_define SET TAG_NAME = 'FEEDER.ZONE2' WHERE TAG_NAME = 'FEEDER.ZONE'");
        const QString mix =
            "SELECT TEMP_POINT_NAME, FES_TEMP_POINT_NAME FROM temp_plugin_point_map_mix ORDER BY 1";
        // The new point gets a row with no partner. The renamed one keeps its front-end partner
        // ZONE, as only the back-end name has changed.
        QCOMPARE(Db::value(mix), "NEW|;ZONE2|ZONE");
        Db::exec("DELETE FROM mix_temp_define WHERE TAG_NAME = 'FEEDER.ZONE2'");
        QCOMPARE(Db::value(mix), "NEW|");

        Db::exec(
            "UPDATE fes_dev_pt_temp_def SET TAG_NAME = 'FEEDER_RELAY.ON' WHERE TAG_NAME = 'FEEDER_RELAY.CB_CLOSED'");
        Db::exec("DELETE FROM fes_dev_pt_temp_def WHERE TAG_NAME = 'FEEDER_RELAY.CB_OPEN'");
        // The renamed point shows as ON and the deleted CB_OPEN leaves an empty cell. CB_OPENED
        // stays, so names are matched whole and not by their beginning.
        QCOMPARE(Db::value(kitCb), "FEEDER_RELAY|CB_OPENED|ON||CB_CLOSE");
        QCOMPARE(dump().filter("|STA."), devices);
    }

    void membershipBringsAndTakesPointMapRows()
    {
        TestProject project;
        const QStringList before = dump();
        const QString join = "INSERT INTO temp_plugin_dev_map VALUES ('FEEDER_KIT', 'TRANSFORMER')";
        const QString leave = "DELETE FROM temp_plugin_dev_map WHERE TEMP_NAME = 'TRANSFORMER'";
        const QString rows =
            "temp_plugin_point_map_ana WHERE TEMP_NAME = 'TRANSFORMER' AND FES_TEMP_NAME = ''";

        // Argument 1 switches the triggers off, so joining brings no point rows; 0 switches them
        // on again below.
        QVERIFY(call("closeMyTrigger", {"1"}));
        Db::exec(join);
        QCOMPARE(Db::count(rows), 0);
        Db::exec(leave);

        QVERIFY(call("closeMyTrigger", {"0"}));
        Db::exec(join);
        Db::exec(
            "INSERT INTO temp_plugin_fes_dev_map VALUES ('FEEDER_KIT', 'TRANSFORMER', 'FEEDER_RELAY')");
        // Joining a front-end template as well relates nothing by itself: the three analog points
        // of TRANSFORMER still have no partner.
        QCOMPARE(Db::count(rows), 3);
        Db::exec(leave);
        // Leaving also removes the temp_plugin_fes_dev_map row, or the dump would differ from the
        // first one.
        QCOMPARE(dump(), before);

        Db::exec("DELETE FROM temp_plugin");
        QCOMPARE(dump().filter("FEEDER_KIT"), QStringList());
    }

    void copies_data()
    {
        QTest::addColumn<QString>("procedure");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("tables");
        QTest::newRow("back-end template") << "copyDevTemp"
                                           << "FEEDER"
                                           << "10kV馈线间隔"
                                           << "^(dev_temp_def|\\w+_define):";
        QTest::newRow("front-end template") << "copyFesTemp"
                                            << "FEEDER_RELAY"
                                            << "馈线保护测控装置"
                                            << "^fes_\\w*temp";
        QTest::newRow("kit") << "copyPlugin"
                             << "FEEDER_KIT"
                             << "10kV馈线套件"
                             << "^temp_plugin";
    }

    // The data row names the tables that belong to the copied thing. Rows elsewhere that mention
    // the source, such as kits using a template, must not be copied.
    void copies()
    {
        QFETCH(QString, procedure);
        QFETCH(QString, source);
        QFETCH(QString, description);
        QFETCH(QString, tables);
        TestProject project;
        const QStringList before = dump();
        // Holds a quote, a comment mark and place markers of several styles, all of which have to
        // be stored as plain text.
        const QString target = "x'; DROP TABLE analog; -- %2 :source ?\\";

        // Refused are a missing source, a target that exists already and a target with a dot,
        // since the dot parts a template from its points. None of them may leave a trace.
        QVERIFY(!call(procedure, {"missing", target, "d"}));
        QVERIFY(!call(procedure, {source, source, "d"}));
        QVERIFY(!call(procedure, {source, "a.b", "d"}));
        QCOMPARE(dump(), before);

        QVERIFY(call(procedure, {source, target, "副本"}));
        QStringList expected = before.filter(QRegularExpression(tables)).filter('|' + source + '|');
        // The head row comes first because it also changes its description. After the second
        // replacement its source tag would be gone and this pattern would no longer match.
        expected.replaceInStrings('|' + source + '|' + description, '|' + target + "|副本")
            .replaceInStrings('|' + source + '|', '|' + target + '|')
            .replaceInStrings('|' + source + '.', '|' + target + '.');
        // Filtering the whole dump also catches copies in tables that should have been left out.
        // The order counts too, as nothing is sorted.
        QCOMPARE(dump().filter(target), expected);
    }

    void relationByNameOverwritesNothing()
    {
        TestProject project;
        Db::exec("INSERT INTO temp_plugin_dev_map VALUES ('FEEDER_KIT', 'TRANSFORMER')");
        Db::exec(
            "INSERT INTO temp_plugin_fes_dev_map VALUES ('FEEDER_KIT', 'TRANSFORMER', 'FEEDER_RELAY')");
        // This analog point shares its name with a digital point of FEEDER_RELAY. Equal names of
        // different kinds must not be related, so its partner stays empty below.
        Db::exec(
            "INSERT INTO analog_temp_define (TAG_NAME, DEV_TP_NAME) VALUES ('FEEDER.CB_OPENED', 'FEEDER')");
        Db::exec("DELETE FROM temp_plugin_point_map_ana WHERE TEMP_POINT_NAME = 'IA'");
        Db::exec(
            "UPDATE temp_plugin_point_map_ana SET FES_TEMP_POINT_NAME = 'F' WHERE TEMP_POINT_NAME = 'IB'");
        const QString transformer =
            "SELECT FES_TEMP_NAME, FES_TEMP_POINT_NAME FROM temp_plugin_point_map_acc WHERE TEMP_NAME = 'TRANSFORMER'";

        QVERIFY(call("autoRelationByPluginDev", {"FEEDER_KIT", "FEEDER"}));
        // The missing IA row is made anew and related by name, while IB keeps the partner F that
        // was set by hand.
        QCOMPARE(
            Db::value(
                "SELECT TEMP_POINT_NAME, FES_TEMP_NAME, FES_TEMP_POINT_NAME FROM temp_plugin_point_map_ana "
                "WHERE TEMP_POINT_NAME IN ('CB_OPENED', 'IA', 'IB') ORDER BY 1"),
            "CB_OPENED||;IA|FEEDER_RELAY|IA;IB|FEEDER_RELAY|F");
        // Only FEEDER was asked for, so TRANSFORMER is still unrelated until autoRelationByPlugin
        // takes the whole kit.
        QCOMPARE(Db::value(transformer), "|");

        QVERIFY(call("autoRelationByPlugin", {"FEEDER_KIT"}));
        QCOMPARE(Db::value(transformer), "FEEDER_RELAY|EP");
        QVERIFY(!call("autoRelationByPlugin", {"missing"}));
    }

    void interlocksBelongToDevicePoints()
    {
        TestProject project;
        TezTableDataMgr *db = TezTableDataMgr::getInstance();
        const QString stored =
            "SELECT o.KEY_ID_TAG, o.INTERLOCK_TAG, INTERLOCK_NUM, INPUT_NO, INPUT_TAG FROM opt_interlock_output o "
            "LEFT JOIN opt_interlock_input i ON i.KEY_ID_TAG = o.KEY_ID_TAG ORDER BY 1, 4";
        // createOptLock takes its inputs from the rows in export_seq. They have to be in place
        // before the call and cleared before the next list.
        QVERIFY(db->addBathRow("export_seq", {"DEV_TAG", "NO"}, {"('old','1')"}));
        QVERIFY(call("createOptLock", {"digital", "FEEDER.CB", "L", "1"}));
        QVERIFY(db->truncateTable("export_seq"));
        QVERIFY(db->addBathRow("export_seq", {"DEV_TAG", "NO"}, {"('a','3')", "('b','10')"}));
        // The second call replaces the interlock of the first for the points made from FEEDER.CB,
        // so neither the number 1 nor the input 'old' may remain.
        QVERIFY(call("createOptLock", {"digital", "FEEDER.CB", "L", "2"}));

        Db::exec("DELETE FROM digital WHERE TAG_NAME = 'STA.F1_FEEDER.CB'");
        Db::exec(
            "UPDATE digital SET TAG_NAME = 'STA.F2_FEEDER.Q0' WHERE TAG_NAME = 'STA.F2_FEEDER.CB'");
        // Only the renamed point is left, with its inputs under the new key. Input 3 comes before
        // 10, so the numbers sort as numbers.
        QCOMPARE(Db::value(stored),
                 "digital.STA.F2_FEEDER.Q0|L|2|3|a;digital.STA.F2_FEEDER.Q0|L|2|10|b");
        // Counted directly because the join starts at the outputs and would hide inputs whose
        // output is gone.
        QCOMPARE(Db::count("opt_interlock_input"), 2);
    }
};

QTEST_MAIN(TriggersTest)
#include "tst_triggers.moc"
