#include "mainwindow.h"

#include "data/teztabledatamgr.h"
#include "data/teztablemodel.h"
#include "editing.h"
#include "testproject.h"
#include "testuser.h"

#include <QListWidget>
#include <QMenu>
#include <QStatusBar>
#include <QTabBar>
#include <QTest>

class MainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void itsButtonsReachThePlugin()
    {
        TestProject project;
        TestUser user;
        MainWindow window;
        QCOMPARE(window.loadPlugin("kitmanage"), "");
        window.show();

        user.handles<QMenu>([](QMenu &menu) { QVERIFY(menu.actions().first()->menu()); });
        clickButton(window, "导入典型套件");
        user.handles<QMenu>([](QMenu &menu) { QCOMPARE(menu.actions().size(), 3); });
        clickButton(window, "导入前置模板");

        clickButton(window, "生成闭锁出口");
        QCOMPARE(user.told(), QStringList());
        window.findChild<QTabBar *>("modeTabs")->setCurrentIndex(2);
        clickButton(window, "生成闭锁出口");
        QCOMPARE(user.told(), QStringList{"请选中要生成出口的测点模板"});
    }

    void closingItOffersToSaveAnEditedPoint()
    {
        TestProject project;
        TestUser user;
        MainWindow window;
        QCOMPARE(window.loadPlugin("kitmanage"), "");
        window.show();
        window.findChild<QTabBar *>("modeTabs")->setCurrentIndex(2);
        window.findChild<QListWidget *>("tempList")->setCurrentRow(0);
        const auto points = window.findChild<QListWidget *>("pointTempList");
        QTest::mouseClick(points->viewport(), Qt::LeftButton, {},
                          points->visualItemRect(points->item(0)).center());
        Edit::setProperty(&window, "DESCRIPTION", "kept");

        user.answers(QMessageBox::Yes);
        QVERIFY(window.close());
        QCOMPARE(user.told(), QStringList({"测点属性已经修改,是否保存?", notice("保存成功!")}));
        QCOMPARE(Db::count("accuml_temp_define WHERE DESCRIPTION = 'kept'"), 1);
    }

    void itsStatusBarShowsDatabaseErrorsAndRefusedRows()
    {
        TestProject project(TestProject::Empty);
        MainWindow window;
        TezTableDataMgr::getInstance()->executeOnly("DELETE FROM no_such_table");
        QVERIFY(window.statusBar()->currentMessage().contains("no_such_table"));

        TezTableModel *kits = TezTableDataMgr::getInstance()->createModel("TEMP_PLUGIN.xml");
        QVERIFY(!kits->addRow({"A.B", "套件"}, false));
        QVERIFY(window.statusBar()->currentMessage().contains("TAG_NAME"));
    }
};

QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
