#pragma once

#include <QMap>
#include <QStringList>

struct TableDefinition;

/// The statements that write single rows of a table, with bound values. Rows are in stored form and
/// have been checked.
namespace RowWriter {

/// \a row as the database will give it back.
QStringList normalized(const TableDefinition &definition, QStringList row);

bool insert(const TableDefinition &definition, const QStringList &row);
/// Inserts the rows with as few statements as the connection takes bound values for, and at most
/// \a rowsPerStatement in each: a statement costs SQLite more than its rows when triggers write
/// many of them. Not atomic by itself.
bool insertAll(const TableDefinition &definition, const QList<QStringList> &rows,
               int rowsPerStatement);
/// Fails when no row has \a key.
bool update(const TableDefinition &definition, const QMap<QString, QString> &key,
            const QStringList &row);
/// Deletes the rows that have all the given values, of which there must be at least one.
bool remove(const TableDefinition &definition, const QMap<QString, QString> &match);

} // namespace RowWriter
