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
/// Fails when no row has \a key.
bool update(const TableDefinition &definition, const QMap<QString, QString> &key,
            const QStringList &row);
/// Deletes the rows that have all the given values, of which there must be at least one.
bool remove(const TableDefinition &definition, const QMap<QString, QString> &match);

} // namespace RowWriter
