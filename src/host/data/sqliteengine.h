/*
 * Declares the engine for a project kept in an SQLite file. The object stores just the path:
 * methods that work on a database receive it or a Connection as an argument, so open() prepares a
 * connection without keeping it. createProcedure() and callProcedure() form a pair and must agree
 * on the layout of stored_procedure.
 */
#pragma once

#include "data/engine.h"

/// A project in one file. Functions are registered on each connection; procedures are rows of the
/// table stored_procedure, run statement by statement.
class SqliteEngine final : public Engine
{
public:
    explicit SqliteEngine(const QString &file);

    QString description() const override;
    QString driver() const override;
    QString open(QSqlDatabase &database) const override;
    State state(const QSqlDatabase &database) const override;
    bool isLockTimeout(const QSqlError &error) const override;
    int maxBoundValues(const QSqlDatabase &database) const override;
    QString beginStatement() const override;
    bool callProcedure(Connection &connection, const QString &name,
                       const QStringList &arguments) const override;

    QString tablesQuery() const override;
    bool exclusively(Connection &connection, const std::function<bool()> &setUp) const override;
    QString ownScript() const override;
    QStringList createTable(const TableDefinition &definition) const override;

private:
    QString createTrigger(const SqlStatement &trigger) const override;
    QStringList createProcedure(const QString &name, const QStringList &parameters,
                                const QStringList &body) const override;

    // Serves as the database name in open() and as the text of description().
    QString m_file;
};
