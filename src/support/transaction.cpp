/*
 * Runs work between the start and the commit of a transaction and records how each stage went in a
 * TransactionResult. The page overloads pass start and commit failures to the page's handlers, the
 * batch ones wrap the work in beginBatch() and endBatch(), and importInTransaction() builds on a
 * batch.
 */
#include "transaction.h"

#include "data/teztabledatamgr.h"
#include "tr.h"
#include "widgets/tezwidget.h"

namespace {

bool inBatch(const std::function<bool()> &work)
{
    TezTableDataMgr *db = TezTableDataMgr::getInstance();
    db->beginBatch();
    const bool done = work();
    // endBatch() stands first so that it runs after failed work too; with the operands swapped, &&
    // would skip it.
    return db->endBatch() && done;
}

} // namespace

TransactionResult inTransaction(const std::function<bool()> &work)
{
    TezTableDataMgr *db = TezTableDataMgr::getInstance();
    TransactionResult result;
    result.startError = db->startTransaction();
    if (!result.started())
        return result;

    result.workFailed = !work();
    result.commitFailed = !db->commit();
    // Asked only after a failed commit, so rollbackFailed implies commitFailed.
    result.rollbackFailed = result.commitFailed && db->rollbackFailed();
    return result;
}

TransactionResult inTransaction(TezWidget *page, const std::function<bool()> &work)
{
    const TransactionResult result = inTransaction(work);
    if (!result.started())
        page->onStartTransactionError(result.startError);
    if (result.rollbackFailed)
        page->onRollbackError();
    else if (result.commitFailed)
        page->onCommitError();
    return result;
}

TransactionResult inBatchTransaction(const std::function<bool()> &work)
{
    return inTransaction([&] { return inBatch(work); });
}

TransactionResult inBatchTransaction(TezWidget *page, const std::function<bool()> &work)
{
    return inTransaction(page, [&] { return inBatch(work); });
}

QString importInTransaction(const std::function<QString()> &importSheets)
{
    QString error;
    const TransactionResult result = inBatchTransaction([&] {
        error = importSheets();
        // inTransaction() goes on to commit after failed work as well, so the failure is passed to
        // the manager first; otherwise the rows written so far would be stored.
        if (!error.isEmpty())
            TezTableDataMgr::getInstance()->resetTransactionExe(false);
        return error.isEmpty();
    });

    if (!result.started())
        return Tr::tr("导入失败!原因:事务开启失败");
    return result.commitFailed ? Tr::tr("导入失败!事务已回滚!原因:") + error : error;
}
