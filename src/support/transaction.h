#pragma once

#include <QString>

#include <functional>

class TezWidget;

/// How a transaction went. It converts to true when the work succeeded and is stored.
struct TransactionResult
{
    /// Why the transaction did not start; the work did not run then.
    QString startError;
    bool workFailed = false;
    bool commitFailed = false;
    /// The database could not undo the work when asked, so the connection was closed.
    bool rollbackFailed = false;

    bool started() const { return startError.isEmpty(); }
    operator bool() const { return started() && !workFailed && !commitFailed; }
};

/// Starts a transaction, runs \a work and commits, also when the work returns false: what it did
/// before its failed step stays. Tells the user nothing.
TransactionResult inTransaction(const std::function<bool()> &work);

/// The same for a page, whose handlers report a failed start or commit. Failed work is the caller's
/// to report, best afterwards: a message box inside \a work keeps the database locked.
TransactionResult inTransaction(TezWidget *page, const std::function<bool()> &work);

/// inTransaction() for work that writes many rows.
TransactionResult inBatchTransaction(const std::function<bool()> &work);
TransactionResult inBatchTransaction(TezWidget *page, const std::function<bool()> &work);

/// Stores all that \a importSheets writes or, when it returns the reason of a failure, nothing.
/// Returns the failure in words for the user; empty when the import is stored.
QString importInTransaction(const std::function<QString()> &importSheets);
