#include "mainwindow.h"

#include "data/teztabledatamgr.h"
#include "testproject.h"
#include "testuser.h"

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
    }

    void itsStatusBarShowsDatabaseErrors()
    {
        TestProject project(TestProject::Empty);
        MainWindow window;
        TezTableDataMgr::getInstance()->executeOnly("DELETE FROM no_such_table");
        QVERIFY(window.statusBar()->currentMessage().contains("no_such_table"));
    }
};

QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
