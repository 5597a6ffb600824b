/*
 * Runs work through the transaction helpers and reads from the table and the messages what was
 * kept. An import that returns an error text is undone, while inTransaction() commits the steps
 * that succeeded before its work returned false.
 */
#include "transaction.h"

#include "data/teztabledatamgr.h"
#include "testproject.h"
#include "testuser.h"
#include "widgets/tezwidget.h"

#include <QTest>

namespace {

bool addKit()
{
    return TezTableDataMgr::getInstance()->executeOnly(
        "INSERT INTO temp_plugin (TAG_NAME) VALUES ('K')");
}

} // namespace

class TransactionTest : public QObject
{
    Q_OBJECT

private slots:
    void failedWorkKeepsItsEarlierStepsButAFailedImportDoesNot()
    {
        TestProject project(TestProject::Empty);
        // The "?" would show up in the message if the insert itself failed, so the empty table
        // proves a rollback.
        QCOMPARE(importInTransaction([] { return addKit() ? "第2行" : "?"; }),
                 "导入失败!事务已回滚!原因:第2行");
        QCOMPARE(Db::count("temp_plugin"), 0);

        // The second insert of the same tag is refused, and the first one stays.
        const TransactionResult result = inTransaction([] { return addKit() && addKit(); });
        QVERIFY(!result && result.workFailed && !result.commitFailed);
        QCOMPARE(Db::count("temp_plugin"), 1);
    }

    void aPageReportsAFailedStartAndAFailedCommit()
    {
        TestProject project(TestProject::Empty);
        TestUser user;
        TezWidget page;
        QVERIFY(!inTransaction(&page, [&] {
            TezTableDataMgr::getInstance()->resetTransactionExe(false);
            // Transactions do not nest.
            return !inTransaction(&page, addKit).started();
        }));

        const QStringList told = user.told();
        QVERIFY(told.value(0).startsWith("开启事务失败:"));
        QCOMPARE(told.mid(1), QStringList{"提交事务失败,已回滚"});
    }
};

QTEST_MAIN(TransactionTest)
#include "tst_transaction.moc"
