#include "workbenchfixture.h"

#include "editing.h"
#include "listitems.h"

#include <QLineEdit>
#include <QTest>

class WorkbenchTest : public QObject
{
    Q_OBJECT

private slots:
    void eachModeShowsItsSearchableList_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QByteArray>("listName");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("found");
        QTest::newRow("kits") << 0 << QByteArray("kitList") << "QWidget"
                              << "馈线";
        QTest::newRow("front end") << 1 << QByteArray("fesTempList") << "FesTempWidget"
                                   << "电表";
        QTest::newRow("back end") << 2 << QByteArray("tempList") << "TempWidget"
                                  << "断路器";
    }

    void eachModeShowsItsSearchableList()
    {
        QFETCH(int, mode);
        QFETCH(QByteArray, listName);
        QFETCH(QString, page);
        QFETCH(QString, found);
        KitProject project;
        Workbench bench;
        bench.modeTabs->setCurrentIndex(mode);

        const auto list = bench.child<QListWidget>(listName);
        QVERIFY(list->isVisible());
        QCOMPARE(bench.tree->isVisible(), mode == 0);
        for (const TezWidget *templatePage : bench.widget.findChildren<TezWidget *>())
            QCOMPARE(templatePage->isVisible(), page == templatePage->metaObject()->className());

        const auto search = list->parent()->findChild<QLineEdit *>();
        search->setText(found.right(1));
        QCOMPARE(shownTexts(list), QStringList{found});
        search->clear();
        QCOMPARE(shownTexts(list).size(), 2);
    }

    void aClickedTemplateShowsAKindThatHasPoints()
    {
        KitProject project;
        project.addMember("K1", "B'2", "F1");
        Workbench bench;
        QCOMPARE(bench.treeText(), "");

        bench.pickKit("K1");
        QCOMPARE(bench.child<QTabBar>("kitCaption")->tabText(0), "馈线");
        QCOMPARE(bench.treeText(), "刀闸(保护装置) 断路器(保护装置)");
        QVERIFY(!bench.pointMap->tableModel());

        bench.pickInTree(bench.member("B1"));
        QCOMPARE(bench.pointMap->model()->rowCount(), 2);

        bench.pickInTree(bench.fesTemplateOf("B'2"));
        QCOMPARE(bench.child<QTabBar>("templateCaption")->tabText(0), "刀闸");
        QCOMPARE(bench.kindTabs->tabText(bench.kindTabs->currentIndex()), "数字量");
        QCOMPARE(Edit::cell(bench.pointMap, 0, "TEMP_POINT_NAME"), "DS");

        bench.pickKit("K'2");
        bench.kindTabs->setCurrentIndex(0);
        QVERIFY(!bench.pointMap->tableModel());
    }

    void theTreeNeverShowsAnotherKitThanTheCurrent()
    {
        KitProject project;
        Workbench bench;
        bench.pickKit("K1");
        const Qt::Key away = bench.kits->currentRow() == 0 ? Qt::Key_Down : Qt::Key_Up;
        QTest::keyClick(bench.kits, away, Qt::ControlModifier);
        QCOMPARE(currentTag(bench.kits), "K'2");
        QCOMPARE(bench.treeText(), "");

        bench.pickKit("K1");
        QCOMPARE(bench.treeText(), "断路器(保护装置)");
        bench.useMenu(bench.kits, "刷新");
        QCOMPARE(bench.treeText(), "");
    }

    void pointsAreRelatedByHand()
    {
        KitProject project;
        Workbench bench;
        bench.pickKit("K1");
        bench.pickInTree(bench.member("B1"));
        const int row = Edit::findRow(bench.pointMap, "TEMP_POINT_NAME", "IB");
        const auto offered = [&](const QString &column) {
            return Edit::cellChoices(bench.pointMap, row, column).join(' ').trimmed();
        };

        QCOMPARE(offered("FES_TEMP_NAME"), "F1");
        Edit::setCell(bench.pointMap, row, "FES_TEMP_NAME", "F1");
        QCOMPARE(offered("FES_TEMP_POINT_NAME"), "a1 a2");
        QCOMPARE(offered("FES_TEMP_OUT_NAME"), "ac1");
        Edit::setCell(bench.pointMap, row, "FES_TEMP_POINT_NAME", "a2");

        const QString related = "SELECT TEMP_POINT_NAME, FES_TEMP_NAME, FES_TEMP_POINT_NAME "
                                "FROM temp_plugin_point_map_ana ORDER BY 1";
        QCOMPARE(Db::value(related), "IA||;IB||");
        bench.click("保存");
        QCOMPARE(Db::value(related), "IA||;IB|F1|a2");
        QCOMPARE(bench.user.told().size(), 1);

        // What is still held when the kit is renamed is offered for saving under the old tag.
        Edit::setCell(bench.pointMap, row, "FES_TEMP_POINT_NAME", "a1");
        bench.useMenu(bench.kits, "修改套件", [&] {
            bench.user.answers(QMessageBox::Yes);
            bench.user.handles<QDialog>([](QDialog &dialog) {
                Edit::setProperty(&dialog, "TAG_NAME", "K9");
                dialog.accept();
            });
        });
        QCOMPARE(bench.user.told().last(), notice("修改成功!"));
        QCOMPARE(Db::value(related), "IA||;IB|F1|a1");
    }

    void theSiblingPluginIsMissing()
    {
        KitProject project;
        Workbench bench;
        bench.useMenu(bench.kits, "实例化61850设备");
        QCOMPARE(bench.user.told(), QStringList{"插件不存在！"});
    }
};

QTEST_MAIN(WorkbenchTest)
#include "tst_workbench.moc"
