/*
 * Checks what the table data manager keeps and what it drops: calls of several statements,
 * transactions that fail or are ended by the database, connections per thread, and opening a
 * project that already holds rows. Most tests insert kits with addKit() and read back with kits()
 * which of them survived. Each builds its own TestProject first, so none relies on rows left by
 * another.
 */
#include "data/sqltext.h"
#include "data/teztabledatamgr.h"
#include "project.h"
#include "testproject.h"

#include <QSignalSpy>
#include <QTest>
#include <QThread>

namespace {

TezTableDataMgr *db()
{
    return TezTableDataMgr::getInstance();
}

QString addKit(const QString &tag)
{
    return sql("INSERT INTO temp_plugin (TAG_NAME) VALUES ('%1')", tag);
}

// A kit from addKit() has an empty description, which tells it from the shipped one. Several rows
// come back joined by semicolons, as in BEFORE;LATER.
QString kits()
{
    return Db::value("SELECT TAG_NAME FROM temp_plugin WHERE DESCRIPTION = '' ORDER BY 1");
}

// Blocks until the work is done, so its steps fall between those of the caller. A failed QCOMPARE
// inside the work leaves only the lambda, not the test function.
void onAnotherThread(const std::function<void()> &work)
{
    const std::unique_ptr<QThread> thread(QThread::create(work));
    thread->start();
    thread->wait();
}

} // namespace

class TransactionsTest : public QObject
{
    Q_OBJECT

private slots:
    void aCallMayChangeManyMegabytes()
    {
        TestProject project(TestProject::Empty);
        Db::exec("CREATE TABLE large (CONTENT TEXT)");
        Db::exec(sql("INSERT INTO large VALUES ('%1')", QString(60'000, 'a')));
        // Eight doublings make 256 rows of 60,000 characters, so the one UPDATE below rewrites
        // about 15 MB.
        for (int doubling = 0; doubling < 8; ++doubling)
            Db::exec("INSERT INTO large SELECT * FROM large");

        QCOMPARE(db()->startTransaction(), "");
        QVERIFY(db()->executeOnly(
            QStringList{"UPDATE large SET CONTENT = replace(CONTENT, 'a', 'b')"}));
        QVERIFY(db()->commit());
        QCOMPARE(Db::count("large WHERE CONTENT LIKE 'b%'"), 256);
    }

    void eachCallIsAllOrNothing_data()
    {
        QTest::addColumn<bool>("inTransaction");
        QTest::newRow("inside a transaction") << true;
        QTest::newRow("outside") << false;
    }

    void eachCallIsAllOrNothing()
    {
        QFETCH(bool, inTransaction);
        TestProject project;
        // copyDevTemp fails at this table, so the counts below show whether rows it wrote to other
        // tables are taken back.
        Db::refuse("INSERT", "mix_temp_define");
        QSignalSpy errors(db(), &TezTableDataMgr::databaseError);

        if (inTransaction)
            QCOMPARE(db()->startTransaction(), QString());
        QVERIFY(db()->executeOnly(addKit("BEFORE")));
        // The second insert collides with the stored BEFORE, so LISTED has to vanish with it,
        // while BEFORE from the earlier call stays.
        QVERIFY(!db()->executeOnly(QStringList{addKit("LISTED"), addKit("BEFORE")}));
        QVERIFY(!db()->callProcedure("copyDevTemp", {"FEEDER", "COPY", "副本"}));
        QVERIFY(db()->executeOnly(QStringList()));
        QVERIFY(db()->executeOnly(addKit("LATER")));
        QVERIFY(!inTransaction || db()->commit());

        QCOMPARE(kits(), "BEFORE;LATER");
        QCOMPARE(Db::count("dev_temp_def"), 2);
        QCOMPARE(Db::count("analog_temp_define WHERE DEV_TP_NAME = 'COPY'"), 0);
        QCOMPARE(errors.size(), 2);
        QFile log(project.home() + "/log/plantforge.log");
        QVERIFY(log.open(QIODevice::ReadOnly) && log.readAll().contains("refused"));
    }

    void transactionEndedByTheDatabaseStoresNothing()
    {
        TestProject project;
        if (!TestProject::isMariaDb()) {
            Db::exec("CREATE TRIGGER give_up BEFORE INSERT ON temp_plugin WHEN NEW.TAG_NAME = 'B' "
                     "BEGIN SELECT RAISE(ROLLBACK, 'disk full'); END");
        }
        QCOMPARE(db()->startTransaction(), QString());
        QVERIFY(!db()->startTransaction().isEmpty());
        QVERIFY(db()->executeOnly(addKit("A")));
        // On MariaDB killing the connection ends the transaction; on SQLite the trigger does it
        // with RAISE(ROLLBACK).
        if (TestProject::isMariaDb())
            TestProject::administer("KILL " + Db::value("SELECT connection_id()"));

        QVERIFY(!db()->executeOnly(QStringList{addKit("B")}));
        // The result is left open. What counts is that C is not stored on its own once the
        // transaction is gone.
        db()->executeOnly(addKit("C"));
        QVERIFY(!db()->commit());

        QVERIFY(db()->executeOnly(QStringList{addKit("NEXT")}));
        QCOMPARE(kits(), "NEXT");
    }

    void eachThreadHasItsOwnConnection()
    {
        TestProject project;
        QVERIFY(db()->callProcedure("closeMyTrigger", {"1"}));
        QVERIFY(db()->addBathRow("export_seq", {"DEV_TAG", "NO"}, {"('a','1')"}));
        QCOMPARE(db()->startTransaction(), QString());
        Db::exec(addKit("MINE"));
        onAnotherThread([] {
            QCOMPARE(kits(), QString());
            QCOMPARE(Db::count("export_seq"), 0);
            QVERIFY(!db()->commit());
        });
        QVERIFY(db()->commit());

        onAnotherThread([] {
            QCOMPARE(db()->startTransaction(), QString());
            Db::exec("INSERT INTO temp_plugin_dev_map VALUES ('MINE', 'FEEDER')");
            QVERIFY(db()->commit());
            QCOMPARE(db()->startTransaction(), QString());
            // The thread ends with its transaction open, so this row must not turn up.
            Db::exec(addKit("ABANDONED"));
        });
        // Seven rows, one for each analog point of FEEDER: closeMyTrigger was called on the main
        // thread and does not reach the other connection.
        QCOMPARE(Db::count("temp_plugin_point_map_ana WHERE PLUGIN_NAME = 'MINE'"), 7);
        QCOMPARE(kits(), "MINE");
    }

    void databaseWithRowsIsNeverSetUpAgain()
    {
        TestProject project(TestProject::Empty);
        const ProjectOptions options{project.home(), project.databaseUrl(), true};
        Db::exec(addKit("MINE"));
        QCOMPARE(openProject(options), QString());
        QCOMPARE(Db::value("SELECT TAG_NAME FROM temp_plugin"), "MINE");

        // Without its sys_project rows the database no longer counts as a project, and opening it
        // is refused.
        Db::exec("DELETE FROM sys_project");
        QVERIFY(openProject(options).contains("不是本程序的工程"));
    }
};

QTEST_MAIN(TransactionsTest)
#include "tst_transactions.moc"
