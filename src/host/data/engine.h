#pragma once

#include <QSqlDatabase>
#include <QStringList>

#include <functional>
#include <memory>

class Connection;
class QSqlError;
struct SqlStatement;
struct TableDefinition;

/// What differs between the database systems, and the address of one database. An engine does not
/// change, so all threads share it.
class Engine
{
public:
    enum class State { Idle, InTransaction, Disconnected };

    /// The engine for a --database URL, or for \a sqliteFile if there is none. Null, and the reason
    /// in \a error, for a URL that is not understood.
    static std::shared_ptr<const Engine> create(const QString &url, const QString &sqliteFile,
                                                QString &error);
    virtual ~Engine() = default;

    /// Names the database for the user. It never holds a password.
    virtual QString description() const = 0;
    virtual QString driver() const = 0;
    /// Opens \a database, ready for the program's SQL. Returns the reason of a failure.
    virtual QString open(QSqlDatabase &database) const = 0;
    /// Asked after an error, which may have ended the transaction or the connection.
    virtual State state(const QSqlDatabase &database) const = 0;
    /// Whether \a error ended a wait for a lock that another session holds: the same work would
    /// wait as long again.
    virtual bool isLockTimeout(const QSqlError &error) const = 0;
    /// How many values one statement of \a database may bind.
    virtual int maxBoundValues(const QSqlDatabase &database) const = 0;
    /// The statement that starts a transaction which is going to write.
    virtual QString beginStatement() const = 0;
    virtual bool callProcedure(Connection &connection, const QString &name,
                               const QStringList &arguments) const = 0;

    /// Selects the names of the database's tables.
    virtual QString tablesQuery() const = 0;
    /// Runs \a setUp while no other program sets this database up.
    virtual bool exclusively(Connection &connection, const std::function<bool()> &setUp) const = 0;
    /// The script of database/ with what only this engine needs.
    virtual QString ownScript() const = 0;
    /// The statements that create a table and its indexes.
    virtual QStringList createTable(const TableDefinition &definition) const = 0;
    /// This engine's statements for one statement of a script.
    QStringList translate(const SqlStatement &statement) const;

protected:
    virtual QString createTrigger(const SqlStatement &trigger) const = 0;
    /// In \a body, ":name" stands for a parameter and "PERFORM f(…)" calls a function for its
    /// effect.
    virtual QStringList createProcedure(const QString &name, const QStringList &parameters,
                                        const QStringList &body) const = 0;

    /// "CREATE TABLE name (columns, key, \a moreParts)", which both engines understand.
    static QString createTableStatement(const TableDefinition &definition,
                                        const QStringList &moreParts = {});
    static QString joinBody(const QStringList &body);
};
