/*
 * Drags templates into and out of a kit, deletes them by menu and by key, and compares what the
 * page tells the user, what its tree shows and what the member tables hold. The KitProject
 * supplies the sample data and is built before the Workbench, so rows added through it are there
 * when the page opens. Reading bench.user.told() also empties it, so an expected list covers just
 * the messages since the previous read.
 */
#include "workbenchfixture.h"

#include "kittables.h"

#include <QTest>

namespace {

// Gives one row per pair of back-end and front-end template. The left join keeps a back-end
// template that has no front-end one, with an empty last field, as in K1|B1|.
QString storedMembers()
{
    return Db::value("SELECT m.PLUGIN_NAME, m.TEMP_NAME, f.FES_TEMP_NAME "
                     "FROM temp_plugin_dev_map m LEFT JOIN temp_plugin_fes_dev_map f "
                     "ON f.PLUGIN_NAME = m.PLUGIN_NAME AND f.TEMP_NAME = m.TEMP_NAME "
                     "ORDER BY 1, 2, 3");
}

// Leaving out the row drops the template on no member, which suits a back-end template. A
// front-end one needs the row of the member it goes under.
bool dragIn(Workbench &bench, QListWidget *list, const QString &tag, const QModelIndex &row = {})
{
    bench.pick(list, tag);
    return bench.drag(list, bench.tree, row);
}

} // namespace

class KitMembersTest : public QObject
{
    Q_OBJECT

private slots:
    void templatesAreDraggedIn()
    {
        KitProject project;
        Workbench bench;
        bench.kits->setFocus(Qt::TabFocusReason);
        dragIn(bench, bench.backTemplates, "B'2");
        QCOMPARE(bench.user.told(), QStringList{"请先选中要添加的套件"});

        bench.pickKit("K'2");
        QVERIFY(dragIn(bench, bench.backTemplates, "B'2"));
        dragIn(bench, bench.backTemplates, "B1", bench.member("B'2"));
        dragIn(bench, bench.fesTemplates, "F2");
        QCOMPARE(bench.treeText(), "刀闸() 断路器()");
        dragIn(bench, bench.fesTemplates, "F2", bench.member("B'2"));
        QCOMPARE(bench.treeText(), "刀闸(电表) 断路器()");
        bench.widget.onAddFesTempToAll();

        QCOMPARE(bench.user.told(), QStringList());
        QCOMPARE(bench.treeText(), "刀闸(电表) 断路器(电表)");
        QCOMPARE(storedMembers(), "K'2|B'2|F2;K'2|B1|F2;K1|B1|F1");
        QCOMPARE(Db::count("temp_plugin_point_map_dig WHERE PLUGIN_NAME <> 'K1'"), 2);
    }

    void refusedTemplatesLeaveTheKitAlone()
    {
        KitProject project;
        Workbench bench;
        bench.pickKit("K1");
        dragIn(bench, bench.backTemplates, "B1");
        QCOMPARE(bench.user.told(), QStringList{"套件中已存在 断路器 模板"});
        // B1 holds F1: F2 is refused for being different, F1 for being there already.
        dragIn(bench, bench.fesTemplates, "F2", bench.fesTemplateOf("B1"));
        QCOMPARE(bench.user.told(), QStringList{"套件中只能放入相同的前置模板"});
        dragIn(bench, bench.fesTemplates, "F1", bench.fesTemplateOf("B1"));
        QCOMPARE(bench.user.told(), QStringList{"添加失败"});

        Db::refuse("INSERT", "temp_plugin_dev_map");
        dragIn(bench, bench.backTemplates, "B'2");
        QCOMPARE(bench.user.told(), QStringList{"添加后台模板到套件不成功!"});

        bench.pickInTree(bench.member("B1"));
        QVERIFY(!bench.drag(bench.tree, bench.tree));
        QVERIFY(!bench.drag(bench.backTemplates, bench.fesTemplates));
        QCOMPARE(bench.treeText(), "断路器(保护装置)");
        QCOMPARE(storedMembers(), "K1|B1|F1");
    }

    void aFailedQueryAdmitsNoSecondFesTemplate()
    {
        KitProject project;
        // With the table gone the query fails, which must not pass for finding no front-end
        // template, or F2 would be admitted beside F1.
        Db::exec("DROP TABLE temp_plugin_fes_dev_map");
        QCOMPARE(checkFesTemplateFits("K1", "F2"), "添加失败");
    }

    void anEmptiedTreeIsLoadedBeforeItIsRead()
    {
        KitProject project;
        Workbench bench;
        bench.pickKit("K1");
        // Adding K3 empties the tree while K1 stays selected, so the duplicate B1 is found only if
        // K1's members are loaded first.
        bench.addKit("K3");
        dragIn(bench, bench.backTemplates, "B1");
        QCOMPARE(bench.user.told(), QStringList{"套件中已存在 断路器 模板"});
    }

    void templatesAreDraggedOut()
    {
        KitProject project;
        project.addMember("K1", "B'2", "F1");
        project.addMember("K'2", "B1", "F1");
        Workbench bench;
        bench.pickKit("K1");

        bench.pickInTree(bench.fesTemplateOf("B1"));
        // A front-end row dropped on the back-end list stays in the kit; the front-end list takes
        // it out and leaves B1 behind.
        bench.drag(bench.tree, bench.backTemplates);
        QCOMPARE(storedMembers(), "K'2|B1|F1;K1|B'2|F1;K1|B1|F1");
        bench.drag(bench.tree, bench.fesTemplates);
        QCOMPARE(storedMembers(), "K'2|B1|F1;K1|B'2|F1;K1|B1|");

        bench.pickInTree(bench.member("B'2"));
        bench.drag(bench.tree, bench.backTemplates);
        QCOMPARE(storedMembers(), "K'2|B1|F1;K1|B1|");
        QCOMPARE(bench.treeText(), "断路器()");
        QVERIFY(!bench.pointMap->tableModel());
        QCOMPARE(bench.backTemplates->count(), 2);
    }

    void theMenuAndTheDeleteKeyRemoveBothLevels()
    {
        KitProject project;
        project.addMember("K1", "B'2", "F1");
        Workbench bench;
        bench.pickKit("K1");
        bench.pickInTree(bench.fesTemplateOf("B1"));
        bench.pickInTree(bench.member("B'2"), Qt::ControlModifier);
        const QString question = "是否删除套件中的模板？";

        bench.useMenu(bench.tree, "删除", [&] { bench.user.answers(QMessageBox::No); });
        QCOMPARE(bench.user.told(), QStringList{question});
        // The key pressed in another list asks nothing: the next read of told() finds no trace of
        // it.
        bench.pressDelete(bench.backTemplates);
        QCOMPARE(bench.treeText(), "刀闸(保护装置) 断路器(保护装置)");

        // Deletes from this one table fail, so F1 leaves B1 while B'2 stays. The selection
        // outlives the failure, and the last attempt needs no new pick.
        Db::refuse("DELETE", "temp_plugin_dev_map");
        bench.user.answers(QMessageBox::Yes);
        bench.pressDelete(bench.tree);
        QCOMPARE(bench.user.told(), QStringList({question, "操作失败!"}));
        QCOMPARE(bench.treeText(), "刀闸(保护装置) 断路器()");

        Db::allowAll();
        bench.useMenu(bench.tree, "删除", [&] { bench.user.answers(QMessageBox::Yes); });
        QCOMPARE(bench.user.told(), QStringList{question});
        QCOMPARE(bench.treeText(), "断路器()");
        QCOMPARE(storedMembers(), "K1|B1|");
    }
};

QTEST_MAIN(KitMembersTest)
#include "tst_kitmembers.moc"
