/*
 * Forwards calls to the connection of the calling thread and hands out the table models that live
 * on it. The one shared object holds no state of its own: methods fetch Connection::current() at
 * each call, so threads do not meet each other's transaction, models or errors. A caller that
 * groups writes opens a transaction, makes them and ends with commit().
 */
#include "data/teztabledatamgr.h"

#include "common.h"
#include "data/connection.h"
#include "data/sqltext.h"
#include "data/tabledefinition.h"
#include "data/teztablemodel.h"

TezTableDataMgr *TezTableDataMgr::getInstance()
{
    static TezTableDataMgr instance;
    return &instance;
}

TezTableModel *TezTableDataMgr::createModel(const QString &name)
{
    Connection &connection = Connection::current();
    QString file;
    QString where;
    const bool isView = Common::splitViewName(name, file, where);

    QString error;
    const auto definition = TableDefinition::load(Common::getTablePath(file), error);
    if (!definition) {
        connection.reportError(error);
        return nullptr;
    }

    // The connection is the models' parent, so a search among its children keeps the threads
    // apart, and the models are deleted along with it.
    auto model = connection.findChild<TezTableModel *>(name, Qt::FindDirectChildrenOnly);
    if (!model) {
        model = new TezTableModel(definition, where, &connection);
        model->setObjectName(name);
    }
    // A view that fails to load stays a child of the connection, and the next call with its name
    // reads it again.
    if (isView)
        return model->load(true) ? model : nullptr;
    // The rows are left alone, but choices queried earlier may be out of date.
    model->forgetChoices();
    return model;
}

QString TezTableDataMgr::startTransaction()
{
    return Connection::current().begin() ? QString() : lastError();
}

void TezTableDataMgr::resetTransactionExe(bool keep)
{
    Connection::current().setRollbackOnly(!keep);
}

bool TezTableDataMgr::commit()
{
    return Connection::current().commit();
}

bool TezTableDataMgr::rollbackFailed() const
{
    return Connection::current().rollbackFailed();
}

bool TezTableDataMgr::beginBatch()
{
    Connection::current().beginBatch();
    return true;
}

bool TezTableDataMgr::endBatch()
{
    return Connection::current().endBatch();
}

bool TezTableDataMgr::atomically(const std::function<bool()> &work)
{
    return Connection::current().atomically(work);
}

bool TezTableDataMgr::atomicallyOrElse(const std::function<bool()> &work,
                                       const std::function<bool()> &instead)
{
    return Connection::current().atomicallyOrElse(work, instead);
}

bool TezTableDataMgr::executeOnly(const QString &statement)
{
    return Connection::current().execute(statement);
}

bool TezTableDataMgr::executeOnly(const QStringList &statements)
{
    const auto execute = [this](const QString &statement) { return executeOnly(statement); };
    // The first statement that fails ends the loop, and atomically() takes back those before it.
    return statements.isEmpty() || atomically([&] {
               return std::all_of(statements.begin(), statements.end(), execute);
           });
}

bool TezTableDataMgr::callProcedure(const QString &name, const QStringList &arguments)
{
    return Connection::current().callProcedure(name, arguments);
}

bool TezTableDataMgr::selectOnly(const QString &statement, QSqlQuery &query)
{
    return Connection::current().select(statement, query);
}

bool TezTableDataMgr::truncateTable(const QString &table)
{
    // Not TRUNCATE, which would commit the caller's transaction and skip the triggers.
    return executeOnly(sql("DELETE FROM %1", Identifier{table}));
}

bool TezTableDataMgr::addBathRow(const QString &table, const QStringList &columns,
                                 const QStringList &rows)
{
    // The rows become part of one statement as they stand, so the caller must have quoted and
    // escaped the values. Without rows nothing would follow VALUES, which is not valid SQL.
    return rows.isEmpty()
           || executeOnly(sql("INSERT INTO %1 (%2) VALUES %3", Identifier{table},
                              SqlFragment{columns.join(',')}, SqlFragment{rows.join(',')}));
}

void TezTableDataMgr::reportError(const QString &text)
{
    Connection::current().reportError(text);
}

QString TezTableDataMgr::lastError() const
{
    return Connection::current().lastError();
}
