/*
 * Drives the workbench's buttons for generating and checking the relations between back-end and
 * front-end points of a kit. Each test sets up a sample project, writes a rule file, picks a kit
 * and clicks, then compares the messages told to the user and the rows of the
 * temp_plugin_point_map tables. Reading the messages also clears them, so every comparison sees
 * just those since the last one. The order matters: project and rules come before the workbench,
 * and the kit is picked before the click.
 */
#include "workbenchfixture.h"

#include "data/sqltext.h"
#include "editing.h"
#include "pointkinds.h"
#include "relationstatements.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

const QString related = notice("关联成功!多分量测点和控制点,请手动填写多余分量或者控制关联信息");
// Each kind maps a back-end mark to front-end marks separated by commas. IA names two although an
// ana relation holds one, and digCtrl lists dc2 before dc1, so the results show that surplus marks
// are dropped and the order is kept.
const QByteArray completeRules =
    R"({"ana": {"IA": "a1,a2", "IB": "a2"}, "anaCtrl": {"IA": "ac1"}, "acc": {"EP": "e1"},)"
    R"( "dig": {"CB": "d1,d2", "DS": "d3"}, "digCtrl": {"CB": "dc2,dc1"},)"
    R"( "mix": {"MODE": "m1"}, "mixCtrl": {"MODE": "mc1"}})";

// Gives the rows as text, with | between columns and ; between rows, sorted by point name so that
// the result can be compared. A point without a relation reads as "CB||".
QString relationsOf(const QString &kind, const QString &columns, const QString &kit = "K1")
{
    return Db::value("SELECT TEMP_POINT_NAME, FES_TEMP_NAME, " + columns
                     + " FROM temp_plugin_point_map_" + kind + " WHERE "
                     + sqlEquals("PLUGIN_NAME", kit) + " ORDER BY 1");
}

QString unrelatedIn(const QString &backTemplate)
{
    return "套件 馈线 中的后台模板 " + backTemplate + "\r\n 存在未关联的测点请关联";
}

} // namespace

class AutoRelationTest : public QObject
{
    Q_OBJECT

private slots:
    void relatesEveryKindOfTheCurrentKitOnly()
    {
        KitProject project;
        project.addMember("K1", "B'2", "F1");
        project.addMember("K'2", "B1", "F1");
        project.writeRules(completeRules);
        Workbench bench;
        bench.pickKit("K1");
        // A selected member must not narrow the command for the whole kit: DS, which belongs to
        // B'2, is related below as well.
        bench.pickInTree(bench.member("B1"));
        bench.click("全部自动生成");

        QCOMPARE(bench.user.told(), QStringList{related});
        const QString both = "FES_TEMP_POINT_NAME, FES_TEMP_OUT_NAME";
        // IA takes a1, the first of its two marks, and ac1 from anaCtrl. IB has no control rule,
        // so its last column stays empty.
        QCOMPARE(relationsOf("ana", both), "IA|F1|a1|ac1;IB|F1|a2|");
        QCOMPARE(relationsOf("mix", both), "MODE|F1|m1|mc1");
        QCOMPARE(relationsOf("acc", "FES_TEMP_POINT_NAME"), "EP|F1|e1");
        QCOMPARE(relationsOf("dig", "FES_TEMP_POINT_NAME1, FES_TEMP_POINT_NAME2, "
                                    "FES_TEMP_OUT_NAME1, FES_TEMP_OUT_NAME2"),
                 "CB|F1|d1|d2|dc2|dc1;DS|F1|d3|||");
        // The other kit has the same member B1 and must stay untouched.
        QCOMPARE(relationsOf("ana", both, "K'2"), "IA|||;IB|||");
        // The table on screen has to follow the database without a new selection.
        QCOMPARE(Edit::cell(bench.pointMap, 0, "FES_TEMP_NAME"), "F1");
    }

    void readsTheComponentsOfARule_data()
    {
        QTest::addColumn<QByteArray>("rule");
        QTest::addColumn<QString>("stored");
        const auto row = [](const char *name, const char *rule, const char *stored) {
            QTest::newRow(name) << QByteArray(rule) << stored;
        };
        // The expected text is the point, the front-end template and five components. The fifth
        // holds d6 before the run, so here it is seen to be overwritten by d5.
        row("the sixth is ignored", R"("d1,d2,d3,d4,d5,d6")", "CB|F1|d1|d2|d3|d4|d5");
        // The gap keeps its place: d1 is first, d2 third. The rule says nothing of the fifth, so
        // d6 survives.
        row("a gap", R"("d1,,d2")", "CB|F1|d1||d2||d6");
        // The mark is " d2" with its blank, which matches no point, so the second component stays
        // empty.
        row("a blank is part of the name", R"("d1, d2")", "CB|F1|d1||||d6");
        // The first component decides. If it matches no point of the kind, nothing of the rule is
        // stored, not even the valid d2.
        row("the first is unknown", R"("unknown,d2")", "CB||||||d6");
        row("the first is of another kind", R"("a1,d2")", "CB||||||d6");
        row("another case", R"("D1")", "CB||||||d6");
        row("no text", "1", "CB||||||d6");
    }

    void readsTheComponentsOfARule()
    {
        QFETCH(QByteArray, rule);
        KitProject project;
        project.writeRules(R"({"dig": {"CB": )" + rule + "}}");
        // Marks the fifth component, which tells a column that was left alone from one that was
        // cleared.
        Db::exec("UPDATE temp_plugin_point_map_dig SET FES_TEMP_POINT_NAME5 = 'd6'");
        Workbench bench;
        bench.pickKit("K1");
        bench.click("全部自动生成");

        // Rules that match no point do not count as a failure, so the user gets the usual success
        // message.
        QCOMPARE(bench.user.told(), QStringList{related});
        QTEST(relationsOf("dig", relationInfo(Common::FesDig).kitColumns.join(',')), "stored");
    }

    void relatesTheSelectedTemplateOnly()
    {
        KitProject project;
        project.addMember("K1", "B'2", "F1");
        project.writeRules(completeRules);
        Workbench bench;
        bench.pickKit("K1");
        bench.click("仅自动生成当前后台设备");
        QCOMPARE(bench.user.told(), QStringList{"请选中套件控件中要自动关联的后台模板"});

        // The selection is the front-end template below B'2, and it still counts as choosing B'2:
        // DS is related, while CB of B1 is not.
        bench.pickInTree(bench.fesTemplateOf("B'2"));
        bench.click("仅自动生成当前后台设备");
        QCOMPARE(bench.user.told(), QStringList{related});
        QCOMPARE(relationsOf("dig", "FES_TEMP_POINT_NAME1"), "CB||;DS|F1|d3");
    }

    void aFailureIsNeverASuccess_data()
    {
        QTest::addColumn<QByteArray>("rules");
        QTest::addColumn<QString>("refusedTable");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("digital");
        QTest::newRow("no file") << QByteArray() << ""
                                 << "tree文件夹下缺少autoRelation.json文件"
                                 << "CB||";
        QTest::newRow("cut short") << QByteArray("{") << ""
                                   << "json文件格式错误"
                                   << "CB||";
        QTest::newRow("an array") << QByteArray("[]") << ""
                                  << "json文件格式错误"
                                  << "CB||";
        // The refused update of ana ends the run with an error, but the relation already stored
        // for dig is kept and not rolled back.
        QTest::newRow("a statement") << completeRules << "temp_plugin_point_map_ana"
                                     << "关联失败!"
                                     << "CB|F1|d1";
    }

    void aFailureIsNeverASuccess()
    {
        QFETCH(QByteArray, rules);
        QFETCH(QString, refusedTable);
        QFETCH(QString, message);
        KitProject project;
        // The sample project may bring a rule file of its own, so it is removed first. Empty rules
        // then mean no file at all.
        QFile::remove(project.ruleFile());
        if (!rules.isEmpty())
            project.writeRules(rules);
        if (!refusedTable.isEmpty())
            Db::refuse("UPDATE", refusedTable, "NEW.FES_TEMP_POINT_NAME = 'a1'");
        Workbench bench;
        bench.pickKit("K1");
        bench.click("全部自动生成");

        QCOMPARE(bench.user.told(), QStringList{message});
        QTEST(relationsOf("dig", "FES_TEMP_POINT_NAME1"), "digital");
        QCOMPARE(relationsOf("acc", "FES_TEMP_POINT_NAME"), "EP||");
    }

    void aFailedQuerySkipsItsKindAndIsReported()
    {
        KitProject project;
        Db::exec("DROP TABLE temp_plugin_point_map_dig");
        const RelationStatements statements = relationStatements(
            "K1", {{"B1", {}}, {{"F1", {}}}}, QJsonDocument::fromJson(completeRules).object());
        // The missing table clears the complete flag, yet the updates of the other kinds are still
        // returned.
        QVERIFY(!statements.complete);
        QCOMPARE(statements.updates.size(), 6);
    }

    void theCheckReportsItsFirstFinding()
    {
        KitProject project;
        project.writeRules(completeRules);
        // The check also wants -1 in this column, so it is set everywhere to leave the relations
        // as the one possible finding.
        Db::exec("UPDATE fes_dev_pt_temp_def SET RES_PARA_INT1 = -1");
        Workbench bench;
        bench.pickKit("K1");
        const auto check = [&] {
            bench.click("检测套件");
            return bench.user.told().value(0);
        };
        const auto relate = [&] {
            bench.click("全部自动生成");
            QCOMPARE(bench.user.told(), QStringList{related});
        };

        relate();
        QCOMPARE(check(), notice("检测通过"));
        for (const QString column :
             {"acc SET FES_TEMP_POINT_NAME", "ana SET FES_TEMP_NAME",
              "dig SET FES_TEMP_POINT_NAME1", "mix SET FES_TEMP_POINT_NAME"}) {
            // Empties one column of one kind per round. The relations are then generated again, so
            // the next finding can come from the next column alone.
            Db::exec("UPDATE temp_plugin_point_map_" + column + " = ''");
            QCOMPARE(check(), unrelatedIn("断路器"));
            relate();
        }

        // No rule uses d6, so the parameter is checked for unrelated points too.
        Db::exec("UPDATE fes_dev_pt_temp_def SET RES_PARA_INT1 = 3 WHERE TAG_NAME = 'F1.d6'");
        QCOMPARE(check(),
                 "套件 馈线 中的前置模板 保护装置 \r\n 存在规约参数1的值不为-1的点,请修改为-1");
        Db::exec("DROP TABLE temp_plugin_point_map_mix");
        // The wrong parameter of F1.d6 is still there, but the failed query is reported ahead of
        // it.
        QCOMPARE(check(), "数据库链接错误");
    }

    void anEmptiedOrOutdatedTreeIsLoadedFirst()
    {
        KitProject project;
        project.writeRules(completeRules);
        Workbench bench;
        bench.pickKit("K1");
        bench.addKit("K3");
        bench.click("检测套件");
        // Nothing has been related yet, so the check must name a template of the kit. A check that
        // walked an empty tree would find nothing to complain of.
        QCOMPARE(bench.user.told(), QStringList{unrelatedIn("断路器")});

        bench.modeTabs->setCurrentIndex(2);
        // Renames the template behind the workbench's back while another tab is shown. The next
        // message must carry the new description.
        Db::exec(
            "UPDATE dev_temp_def SET TAG_NAME = 'B9', DESCRIPTION = '开关' WHERE TAG_NAME = 'B1'");
        bench.modeTabs->setCurrentIndex(0);
        bench.click("检测套件");
        QCOMPARE(bench.user.told(), QStringList{unrelatedIn("开关")});

        bench.addKit("K4");
        bench.click("全部自动生成");
        QCOMPARE(bench.user.told(), QStringList{related});
        QCOMPARE(relationsOf("acc", "FES_TEMP_POINT_NAME"), "EP|F1|e1");
    }

    void aKitWhoseTreeCannotBeReadDoesNotPass()
    {
        KitProject project;
        // Dropped before the workbench exists, so the kit's members can never be loaded. An
        // unreadable kit must give an error and not the message for a passed check.
        Db::exec("DROP TABLE temp_plugin_dev_map");
        Workbench bench;
        bench.pickKit("K1");
        bench.click("检测套件");
        QCOMPARE(bench.user.told(), QStringList{"数据库链接错误"});
    }
};

QTEST_MAIN(AutoRelationTest)
#include "tst_autorelation.moc"
