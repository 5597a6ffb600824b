/*
 * Runs a thread's SQL on a connection of its own and keeps the transaction, savepoints and undo
 * actions in step with the database. current() hands out the thread's object and open() connects
 * it on demand; callers' statements then pass through run(), whose failures go to fail(), which
 * asks the engine what became of the connection and the transaction. begin() and commit() frame a
 * transaction, and atomically() nests inside it with savepoints. Errors pass through reportError()
 * to tell(), where atomicallyOrElse() can hold them back. Only the engine pointer and the longest
 * statement are shared between threads.
 */
#include "data/connection.h"

#include "common.h"
#include "data/engine.h"
#include "data/tabledefinition.h"
#include "data/teztabledatamgr.h"
#include "data/values.h"
#include "logger.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QSqlError>
#include <QSqlRecord>
#include <QThread>
#include <QThreadStorage>

#include <atomic>
#include <optional>

namespace {

constexpr int loggedStatementLength = 500;

std::shared_ptr<const Engine> projectEngine;

QThreadStorage<Connection *> &connections()
{
    static QThreadStorage<Connection *> storage;
    return storage;
}

QString connectionName()
{
    // The main thread gets Qt's default name, so a QSqlQuery made there without a database uses
    // this connection; other threads need names of their own, as a connection serves only its
    // thread.
    if (QThread::currentThread() == QCoreApplication::instance()->thread())
        return QSqlDatabase::defaultConnection;
    return "thread-" + QString::number(quintptr(QThread::currentThreadId()));
}

/// The longest statement of all threads since it was last taken.
struct LongestStatement
{
    QMutex mutex;
    std::atomic<qint64> nanoseconds{0};
    QString statement;
};

LongestStatement &longestStatement()
{
    static LongestStatement longest;
    return longest;
}

void noteTime(const QString &statement, qint64 nanoseconds)
{
    LongestStatement &longest = longestStatement();
    // The unlocked test spares a shorter statement the mutex; the value is tested again under the
    // lock because another thread may have raised it in between.
    if (nanoseconds <= longest.nanoseconds.load(std::memory_order_relaxed))
        return;
    const QMutexLocker lock(&longest.mutex);
    if (nanoseconds > longest.nanoseconds) {
        longest.nanoseconds = nanoseconds;
        longest.statement = statement.left(loggedStatementLength);
    }
}

QString createScratchTable(const Engine &engine, const QSqlDatabase &database)
{
    QString error;
    const auto definition = TableDefinition::load(Common::getTablePath("EXPORT_SEQ.xml"), error);
    if (!definition)
        return error;

    QSqlQuery query(database);
    for (const QString &statement : engine.createTable(*definition)) {
        if (!query.exec(statement))
            return errorText(query.lastError());
    }
    return {};
}

/// A lookup by such a text would ask for another one.
std::optional<char32_t> unpairedSurrogate(const QString &statement, const QVariantList &values)
{
    std::optional<char32_t> found = Common::unpairedSurrogate(statement);
    for (auto value = values.cbegin(); !found && value != values.cend(); ++value) {
        if (value->userType() == QMetaType::QString)
            found = Common::unpairedSurrogate(value->toString());
    }
    return found;
}

} // namespace

QString errorText(const QSqlError &error)
{
    return error.databaseText().isEmpty() ? error.text() : error.databaseText();
}

QVariant boundText(const QString &text)
{
    return text.isNull() ? QString("") : text;
}

void Connection::setEngine(std::shared_ptr<const Engine> engine)
{
    std::atomic_store(&projectEngine, std::move(engine));
    // Drops only the calling thread's connection; another thread replaces its own in current()
    // when it sees that the engine has changed.
    connections().setLocalData(nullptr);
}

Connection &Connection::current()
{
    std::shared_ptr<const Engine> engine = std::atomic_load(&projectEngine);
    const Connection *connection = connections().localData();
    if (!connection || connection->m_engine != engine)
        connections().setLocalData(new Connection(std::move(engine)));
    return *connections().localData();
}

Connection::Connection(std::shared_ptr<const Engine> engine)
    : m_engine(std::move(engine))
{}

Connection::~Connection()
{
    // Queries have to go before the database handle, and that handle before removeDatabase(),
    // which warns while a connection is still in use.
    m_prepared.clear();
    if (m_database.isValid()) {
        const QString name = std::exchange(m_database, {}).connectionName();
        QSqlDatabase::removeDatabase(name);
    }
}

bool Connection::open()
{
    if (m_connected)
        return true;
    if (!m_engine)
        return reportError(tr("尚未打开数据库"));
    // Reconnecting in mid-transaction would store later writes without the earlier ones, so
    // statements fail here until commit() ends the transaction.
    if (m_inTransaction)
        return reportError(tr("与数据库的连接已中断"));

    m_prepared.clear();
    if (!m_database.isValid())
        m_database = QSqlDatabase::addDatabase(m_engine->driver(), connectionName());
    m_database.close();

    QString error = m_engine->open(m_database);
    if (error.isEmpty())
        error = createScratchTable(*m_engine, m_database);
    m_connected = error.isEmpty();
    return m_connected
           || reportError(tr("无法打开数据库 %1: %2").arg(m_engine->description(), error));
}

bool Connection::execute(const QString &statement, const QVariantList &values, int *matchedRows)
{
    if (!open())
        return false;
    QSqlQuery query(m_database);
    if (!run(statement, values, query))
        return false;
    if (matchedRows)
        *matchedRows = query.numRowsAffected();
    query.finish();
    return true;
}

bool Connection::select(const QString &statement, const QVariantList &values,
                        QList<QStringList> &rows, QStringList *columnNames)
{
    rows.clear();
    if (!open())
        return false;
    QSqlQuery query(m_database);
    if (!run(statement, values, query))
        return false;

    const QSqlRecord record = query.record();
    const int columnCount = record.count();
    for (int column = 0; columnNames && column < columnCount; ++column)
        columnNames->append(record.fieldName(column));
    while (query.next()) {
        QStringList row;
        row.reserve(columnCount);
        for (int column = 0; column < columnCount; ++column)
            row.append(valueText(query.value(column)));
        rows.append(row);
    }
    // next() returns false both at the end and on an error, so the error decides whether the rows
    // are complete; a partial result is not handed out.
    if (query.lastError().isValid()) {
        rows.clear();
        return fail(statement, query);
    }
    query.finish();
    return true;
}

bool Connection::select(const QString &statement, QSqlQuery &query)
{
    if (!open())
        return false;
    query = QSqlQuery(m_database);
    return run(statement, {}, query);
}

bool Connection::callProcedure(const QString &name, const QStringList &arguments)
{
    return atomically([&] { return m_engine->callProcedure(*this, name, arguments); });
}

bool Connection::run(const QString &statement, const QVariantList &values, QSqlQuery &query)
{
    if (const std::optional<char32_t> code = unpairedSurrogate(statement, values)) {
        return reportError(
            tr("文本含有数据库无法照原样保存的字符 %1").arg(Common::codePointText(*code)),
            statement);
    }
    query.setForwardOnly(true);
    QElapsedTimer timer;
    timer.start();
    bool ran = false;
    if (values.isEmpty()) {
        ran = query.exec(statement);
    } else if (prepare(statement, query)) {
        for (int index = 0; index < values.size(); ++index)
            query.bindValue(index, values[index]);
        ran = query.exec();
    }
    noteTime(statement, timer.nsecsElapsed());
    return ran || fail(statement, query);
}

bool Connection::prepare(const QString &statement, QSqlQuery &query)
{
    if (const auto prepared = m_prepared.constFind(statement); prepared != m_prepared.cend()) {
        query = *prepared;
        return true;
    }
    if (!query.prepare(statement))
        return false;
    // Outside a batch a statement is prepared anew each time; within one, the copy kept here is
    // reused until endBatch() or a failure drops it.
    if (m_batchDepth > 0)
        m_prepared.insert(statement, query);
    return true;
}

bool Connection::fail(const QString &statement, const QSqlQuery &query)
{
    const QSqlError error = query.lastError();
    m_prepared.remove(statement);

    const Engine::State state = m_engine->state(m_database);
    m_connected = state != Engine::State::Disconnected;
    if (m_inTransaction && state != Engine::State::InTransaction) {
        // A deadlock or a full disk has rolled everything back. What the caller still writes must
        // not be stored by itself, so it goes into a new transaction that commit() discards.
        m_transactionLost = true;
        m_connected = m_connected && QSqlQuery(m_database).exec("BEGIN");
    }
    reportError(errorText(error), statement);
    // Comes after reportError(), which clears the flag through refuse().
    m_lockTimedOut = m_engine->isLockTimeout(error);
    return false;
}

bool Connection::begin()
{
    if (m_inTransaction)
        return reportError(tr("上一个事务尚未结束"));
    m_inTransaction = open() && execute(m_engine->beginStatement());
    m_rollbackOnly = false;
    m_transactionLost = false;
    return m_inTransaction;
}

void Connection::setRollbackOnly(bool rollbackOnly)
{
    m_rollbackOnly = rollbackOnly;
}

bool Connection::commit()
{
    if (!m_inTransaction)
        return reportError(tr("没有可提交的事务"));

    // A transaction marked for rollback, or lost, skips COMMIT and so takes the same path as one
    // whose COMMIT failed.
    const bool stored = !m_rollbackOnly && !m_transactionLost && execute("COMMIT");
    // If even the rollback fails, closing the connection does it.
    m_rollbackFailed = false;
    if (!stored && m_connected) {
        // A bare query is used because execute() would report a failure and replace the last
        // error, which may explain why nothing was stored.
        m_connected = QSqlQuery(m_database).exec("ROLLBACK");
        m_rollbackFailed = !m_connected;
    }
    if (!m_connected) {
        m_prepared.clear();
        m_database.close();
    }
    // Cleared before the undo actions run, so an onRollback() from one of them registers nothing.
    m_inTransaction = false;

    if (stored)
        m_undo.clear();
    else
        undoDownTo(0);
    return stored;
}

bool Connection::atomically(const std::function<bool()> &work)
{
    if (m_inTransaction)
        return runInSavepoint(work);
    if (!begin())
        return false;
    // Failed work still goes through commit(), which rolls back, runs the undo actions and returns
    // false.
    if (!work())
        setRollbackOnly(true);
    return commit();
}

bool Connection::atomicallyOrElse(const std::function<bool()> &work,
                                  const std::function<bool()> &instead)
{
    m_lockTimedOut = false;
    m_heldReports.append(QVector<Report>());
    const bool done = atomically(work);
    // Taken off before anything is told, so tell() passes these reports to an enclosing
    // atomicallyOrElse(), or logs and signals them if there is none.
    const QVector<Report> held = m_heldReports.takeLast();

    const bool hopeless = (m_inTransaction && m_transactionLost) || m_lockTimedOut;
    if (done || hopeless) {
        for (const Report &report : held)
            tell(report);
        return done;
    }
    for (const Report &report : held)
        tez_public::log(log4cplus::DEBUG_LOG_LEVEL, "Tried another way after: " + report.logged);
    return instead();
}

bool Connection::runInSavepoint(const std::function<bool()> &work)
{
    // The text begins with the keyword so that it also fits after ROLLBACK TO and RELEASE; the
    // depth makes nested names differ, as call0 and call1.
    const QString savepoint = "SAVEPOINT call" + QString::number(m_savepoints);
    if (!execute(savepoint))
        return false;

    const int undoCount = m_undo.size();
    // Marks where this savepoint's undo actions begin. With 3 registered before and 2 added by the
    // work, a failure runs the fifth and the fourth and keeps the 3.
    const int outerUndoCount = std::exchange(m_outerUndoCount, undoCount);
    ++m_savepoints;
    const bool done = work();
    --m_savepoints;
    m_outerUndoCount = outerUndoCount;
    // The savepoint went with the lost transaction, so it can be neither released nor rolled back
    // to; commit() later runs the undo actions.
    if (m_transactionLost)
        return done;

    // ROLLBACK TO keeps the savepoint itself, so RELEASE follows in both cases.
    const bool settled =
        (done || execute("ROLLBACK TO " + savepoint)) && execute("RELEASE " + savepoint);
    if (!settled)
        m_transactionLost = true;
    if (!done)
        undoDownTo(undoCount);
    return done && settled;
}

void Connection::onRollback(QObject *context, const std::function<void()> &undo)
{
    const auto isOfContext = [context](const Undo &each) { return each.context == context; };
    // An enclosing savepoint's entry for the same context does not count, since it would stay
    // unused if only the inner savepoint is rolled back.
    if (m_inTransaction
        && std::none_of(m_undo.cbegin() + m_outerUndoCount, m_undo.cend(), isOfContext))
        m_undo.append({context, undo});
}

void Connection::undoDownTo(int count)
{
    const QVector<Undo> undone = m_undo.mid(count);
    m_undo.resize(count);

    // An undo action may use the connection and set another error; the reason for the rollback is
    // put back afterwards.
    const QString reason = m_lastError;
    // Runs the newest first, so a context registered in two savepoints ends in its oldest state.
    for (auto undo = undone.crbegin(); undo != undone.crend(); ++undo) {
        if (undo->context)
            undo->action();
    }
    m_lastError = reason;
}

void Connection::beginBatch()
{
    ++m_batchDepth;
}

bool Connection::endBatch()
{
    if (m_batchDepth == 0)
        return refuse(tr("批量写入尚未开始"));
    // Batches nest, and only the end of the outermost drops the prepared statements.
    if (--m_batchDepth == 0)
        m_prepared.clear();
    return true;
}

int Connection::maxBoundValues()
{
    return open() ? m_engine->maxBoundValues(m_database) : 0;
}

StatementTime Connection::takeLongestStatement()
{
    LongestStatement &longest = longestStatement();
    const QMutexLocker lock(&longest.mutex);
    // Both are reset under the lock that noteTime() takes, so time and text belong together and
    // the next measurement starts from 0.
    return {longest.nanoseconds.exchange(0), std::exchange(longest.statement, {})};
}

bool Connection::refuse(const QString &text)
{
    m_lastError = text;
    m_lockTimedOut = false;
    return false;
}

bool Connection::reportError(const QString &text, const QString &statement)
{
    const QString context =
        statement.isEmpty() ? "" : " -- " + statement.left(loggedStatementLength);
    tell({text, text + context});
    return refuse(text);
}

void Connection::tell(const Report &report)
{
    if (!m_heldReports.isEmpty()) {
        m_heldReports.last().append(report);
        return;
    }
    tez_public::log(log4cplus::ERROR_LOG_LEVEL, report.logged);
    emit TezTableDataMgr::getInstance()->databaseError(report.text);
}
