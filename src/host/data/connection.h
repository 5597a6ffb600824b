#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSqlQuery>
#include <QVariantList>

#include <functional>
#include <memory>

class Engine;
class QSqlError;

/// The words of the database itself, or else of the driver.
QString errorText(const QSqlError &error);
/// A text to bind: an empty one must not arrive as NULL.
QVariant boundText(const QString &text);

/// How long a statement took.
struct StatementTime
{
    qint64 nanoseconds = 0;
    /// Its beginning.
    QString statement;
};

/// One thread's connection to the project database, with its transaction. It is the inside of
/// TezTableDataMgr, whose contract it keeps, and the parent of the thread's table models.
class Connection : public QObject
{
    Q_OBJECT

public:
    /// Makes \a engine, or none, the project's. Each thread connects when it next needs to.
    static void setEngine(std::shared_ptr<const Engine> engine);
    /// The calling thread's; it is closed when the thread ends.
    static Connection &current();
    ~Connection() override;

    /// Connects, unless that is done. A connection that was lost is made anew between transactions.
    bool open();

    /// Without \a values the text runs as it stands; else they are bound to its "?" marks.
    bool execute(const QString &statement, const QVariantList &values = {},
                 int *matchedRows = nullptr);
    bool select(const QString &statement, const QVariantList &values, QList<QStringList> &rows,
                QStringList *columnNames = nullptr);
    bool select(const QString &statement, QSqlQuery &query);
    bool callProcedure(const QString &name, const QStringList &arguments);

    bool begin();
    void setRollbackOnly(bool rollbackOnly);
    bool commit();
    /// Whether the latest commit() that stored nothing had to close the connection to undo it.
    bool rollbackFailed() const { return m_rollbackFailed; }
    bool atomically(const std::function<bool()> &work);
    /// atomically(\a work), and if that fails, \a instead: for work that has a faster way, whose
    /// failures the slower one tells better. What \a work meets is told only if \a instead cannot
    /// succeed and so does not run: once the transaction is lost, or when a wait for another
    /// session's lock ran out, which \a instead would wait for again.
    bool atomicallyOrElse(const std::function<bool()> &work, const std::function<bool()> &instead);
    /// Calls \a undo, if \a context still lives, when what is written from now on is rolled back.
    /// It must restore the whole context: within one savepoint, only a context's first is kept.
    void onRollback(QObject *context, const std::function<void()> &undo);

    void beginBatch();
    bool endBatch();

    /// How many values one statement may bind.
    int maxBoundValues();
    /// The longest that one statement has taken on any thread since the last call.
    static StatementTime takeLongestStatement();

    /// Both keep \a text as the last error and return false. A refusal is the caller's mistake; an
    /// error is also logged and signalled.
    bool refuse(const QString &text);
    bool reportError(const QString &text, const QString &statement = {});
    QString lastError() const { return m_lastError; }

private:
    struct Undo
    {
        QPointer<QObject> context;
        std::function<void()> action;
    };
    struct Report
    {
        QString text;
        /// With the statement.
        QString logged;
    };

    explicit Connection(std::shared_ptr<const Engine> engine);

    bool run(const QString &statement, const QVariantList &values, QSqlQuery &query);
    bool prepare(const QString &statement, QSqlQuery &query);
    bool fail(const QString &statement, const QSqlQuery &query);
    bool runInSavepoint(const std::function<bool()> &work);
    void undoDownTo(int count);
    /// Logs and signals \a report, unless it is held back.
    void tell(const Report &report);

    const std::shared_ptr<const Engine> m_engine;
    QSqlDatabase m_database;
    bool m_connected = false;
    QString m_lastError;
    /// The latest failure was the end of a wait for another session's lock.
    bool m_lockTimedOut = false;
    /// What atomicallyOrElse() holds back, innermost last.
    QVector<QVector<Report>> m_heldReports;

    bool m_inTransaction = false;
    bool m_rollbackOnly = false;
    /// The database ended the transaction by itself: nothing more of it may be stored.
    bool m_transactionLost = false;
    bool m_rollbackFailed = false;
    int m_savepoints = 0;
    QVector<Undo> m_undo;
    /// How many of them are older than the innermost savepoint.
    int m_outerUndoCount = 0;

    int m_batchDepth = 0;
    QHash<QString, QSqlQuery> m_prepared;
};
