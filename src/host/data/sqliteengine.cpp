/*
 * Adapts the engine interface to an SQLite file. open() prepares a connection in a fixed order:
 * options, opening, SQL functions, then settings; an empty text means success. Since SQLite has no
 * stored procedures, createProcedure() writes each step as a row of stored_procedure, and
 * callProcedure() reads the rows back and hands them to runStep(). The transaction state and the
 * limit on bound values are asked of the SQLite handle itself, not tracked here.
 */
#include "data/sqliteengine.h"

#include "data/connection.h"
#include "data/sqlitefunctions.h"
#include "data/sqlscript.h"
#include "data/sqltext.h"
#include "data/tabledefinition.h"
#include "tr.h"

#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include <sqlite3.h>

namespace {

// These hold for one connection and are not kept in the file, so open() runs them each time. A
// negative cache_size counts KiB: 131072 / 1024 = 128 MiB.
const char *const connectionSettings[] = {
    "PRAGMA synchronous = FULL",
    // 128 MB hold all that an instantiation of 500 kit rows writes, so that no page is written
    // twice.
    "PRAGMA cache_size = -131072",
    // The statement journals stay in SQLite's temporary files. Held in memory, they made each
    // savepoint's release cost the more the longer its transaction had run: a kit of 2,500 rows
    // took over 400 s instead of 32 s.
};

sqlite3 *handleOf(const QSqlDatabase &database)
{
    // The variant holds the sqlite3 pointer itself, so constData() points to that pointer and
    // needs one more dereference.
    const QVariant handle = database.driver()->handle();
    return handle.isValid() ? *static_cast<sqlite3 *const *>(handle.constData()) : nullptr;
}

// Parameters become ? marks, and their values are collected in order of appearance, once per use.
// With parameters a,b the step "UPDATE t SET x = :b WHERE y = :a AND z = :b" binds b, a, b.
bool runStep(Connection &connection, const QString &statement, const QStringList &parameters,
             const QStringList &arguments)
{
    static const QRegularExpression parameter(":(\\w+)");
    QVariantList values;
    for (auto matches = parameter.globalMatch(statement); matches.hasNext();)
        values.append(boundText(arguments.value(parameters.indexOf(matches.next().captured(1)))));
    return connection.execute(QString(statement).replace(parameter, "?"), values);
}

} // namespace

SqliteEngine::SqliteEngine(const QString &file)
    : m_file(file)
{}

QString SqliteEngine::description() const
{
    return m_file;
}

QString SqliteEngine::driver() const
{
    return "QSQLITE";
}

QString SqliteEngine::open(QSqlDatabase &database) const
{
    database.setDatabaseName(m_file);
    // SQLite waits up to 5,000 ms for a lock before it reports busy. Qt applies connect options on
    // opening, so this must come before open().
    database.setConnectOptions("QSQLITE_BUSY_TIMEOUT=5000");
    if (!database.open())
        return errorText(database.lastError());
    // Functions belong to the connection, not to the file. Without them, a statement or trigger
    // that calls one would fail.
    if (!registerSqliteFunctions(handleOf(database)))
        return QString::fromUtf8(sqlite3_errmsg(handleOf(database)));

    QSqlQuery query(database);
    for (const char *setting : connectionSettings) {
        if (!query.exec(setting))
            return errorText(query.lastError());
    }
    return {};
}

Engine::State SqliteEngine::state(const QSqlDatabase &database) const
{
    sqlite3 *handle = handleOf(database);
    if (!handle)
        return State::Disconnected;
    // SQLite can roll a transaction back by itself after some errors, such as a full disk. Its
    // autocommit flag shows that, where counting BEGIN and COMMIT would not.
    return sqlite3_get_autocommit(handle) ? State::Idle : State::InTransaction;
}

// For example, SQLITE_BUSY_SNAPSHOT is 517, and 517 & 0xff = 5, which is SQLITE_BUSY.
bool SqliteEngine::isLockTimeout(const QSqlError &error) const
{
    // The extended codes of a busy database keep SQLITE_BUSY in their low byte.
    return (error.nativeErrorCode().toInt() & 0xff) == SQLITE_BUSY;
}

int SqliteEngine::maxBoundValues(const QSqlDatabase &database) const
{
    // Each connection has its own; builds before 3.32 start at 999.
    sqlite3 *handle = handleOf(database);
    // A new limit of -1 changes nothing and only returns the current one.
    return handle ? sqlite3_limit(handle, SQLITE_LIMIT_VARIABLE_NUMBER, -1) : 999;
}

QString SqliteEngine::beginStatement() const
{
    // A deferred transaction that has read cannot wait for the write lock any more.
    return "BEGIN IMMEDIATE";
}

bool SqliteEngine::callProcedure(Connection &connection, const QString &name,
                                 const QStringList &arguments) const
{
    QList<QStringList> steps;
    if (!connection.select(
            "SELECT PARAMETERS, STATEMENT FROM stored_procedure WHERE NAME = ? ORDER BY STEP",
            {name}, steps))
        return false;
    if (steps.isEmpty())
        return connection.reportError(Tr::tr("存储过程 %1 不存在").arg(name));

    // createProcedure() stores the same parameter list with each step, so the first row speaks for
    // all.
    const QStringList parameters = steps.first().first().split(',');
    if (parameters.size() != arguments.size())
        return connection.reportError(Tr::tr("存储过程 %1 的参数个数不符").arg(name));
    // Stops at the first step that fails. The steps before it are not undone here; that is left to
    // the caller's transaction.
    return std::all_of(steps.cbegin(), steps.cend(), [&](const QStringList &step) {
        return runStep(connection, step.last(), parameters, arguments);
    });
}

QString SqliteEngine::tablesQuery() const
{
    return "SELECT name FROM sqlite_master WHERE type = 'table'";
}

bool SqliteEngine::exclusively(Connection &connection, const std::function<bool()> &setUp) const
{
    return connection.execute("PRAGMA journal_mode = WAL") && connection.atomically(setUp);
}

QString SqliteEngine::ownScript() const
{
    return "sqlite.sql";
}

QStringList SqliteEngine::createTable(const TableDefinition &definition) const
{
    const Identifier table{definition.table.toLower()};
    // A table WITHOUT ROWID is stored in the order of its primary key, and SQLite rejects one that
    // has none.
    QStringList statements{createTableStatement(definition) + " WITHOUT ROWID"};
    for (const QStringList &columns : definition.indexes) {
        // Index names share one namespace across the database, so the table's name is part of
        // them: table T with columns A and B gives "t_by_a_b ON t (A, B)".
        statements.append(sql("CREATE INDEX %1_by_%2 ON %1 (%3)", table,
                              Identifier{columns.join('_').toLower()},
                              SqlFragment{columns.join(", ")}));
    }
    return statements;
}

QString SqliteEngine::createTrigger(const SqlStatement &trigger) const
{
    const QString when = trigger.condition.isEmpty() ? "" : " WHEN " + trigger.condition;
    return trigger.head + when + " BEGIN " + joinBody(trigger.body) + " END";
}

// Steps are numbered from 0 by the statements collected so far, and callProcedure() sorts by that
// number. The parameters are joined without spaces because they are split at the bare comma and
// then matched exactly. SQLite knows no PERFORM, so such a step is stored as a SELECT.
QStringList SqliteEngine::createProcedure(const QString &name, const QStringList &parameters,
                                          const QStringList &body) const
{
    static const QRegularExpression perform("^PERFORM ");
    QStringList statements;
    for (QString step : body) {
        statements.append(sql("INSERT INTO stored_procedure VALUES ('%1', %2, '%3', '%4')", name,
                              statements.size(), parameters.join(','),
                              step.replace(perform, "SELECT ")));
    }
    return statements;
}
