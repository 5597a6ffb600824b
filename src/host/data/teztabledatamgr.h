#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

class QSqlQuery;
class TezTableModel;

/// The way to the project database.
///
/// Each thread has its own connection, transaction and models. Each call is all or nothing, inside
/// a transaction or outside. A call that fails leaves the caller's transaction usable: commit()
/// keeps what went before it, unless resetTransactionExe(false) was called.
class TezTableDataMgr : public QObject
{
    Q_OBJECT

public:
    static TezTableDataMgr *getInstance();

    /// The model of a definition file or of a Common::createViewName() view, owned by the manager;
    /// the same name gives the same object. A view comes freshly read, without ticks; a whole table
    /// comes unread. Null when the definition or the view cannot be read.
    TezTableModel *createModel(const QString &name);

    /// Returns the reason when no transaction was opened. Transactions do not nest.
    QString startTransaction();
    /// False makes the coming commit() roll back.
    void resetTransactionExe(bool keep);
    /// Ends the transaction. True only if its work is stored.
    bool commit();
    /// Whether the latest commit() that stored nothing could not roll back, so that the connection
    /// was closed: the database undoes the work then, and the next call opens a new one.
    bool rollbackFailed() const;

    /// Row writes between the two reuse their prepared statements. Each still runs at once and
    /// reports its own failure.
    bool beginBatch();
    bool endBatch();

    /// Makes several calls one: if \a work returns false, nothing of it stays.
    bool atomically(const std::function<bool()> &work);
    /// atomically(\a work), and if that fails, \a instead: for work that has a faster way, whose
    /// failures the slower one tells better. What \a work meets is told only if \a instead cannot
    /// succeed and so does not run: once the transaction is lost, or when a wait for another
    /// session's lock ran out, which \a instead would wait for again.
    bool atomicallyOrElse(const std::function<bool()> &work, const std::function<bool()> &instead);

    bool executeOnly(const QString &statement);
    /// An empty list succeeds.
    bool executeOnly(const QStringList &statements);
    bool callProcedure(const QString &name, const QStringList &arguments);
    /// Leaves \a query before the first row of the result.
    bool selectOnly(const QString &statement, QSqlQuery &query);

    /// Deletes every row of \a table.
    bool truncateTable(const QString &table);
    /// Inserts rows given as SQL value lists, such as "('a','1')". No rows succeed.
    bool addBathRow(const QString &table, const QStringList &columns, const QStringList &rows);

    /// Logs and signals a failure that the caller has found in the data, like a database error.
    void reportError(const QString &text);
    /// Why this thread's latest failed call failed, in words for the user.
    QString lastError() const;

signals:
    /// Emitted, on the thread that met it, for every error that the database reports and every
    /// row that a write refuses.
    void databaseError(const QString &text);

private:
    TezTableDataMgr() = default;
};
