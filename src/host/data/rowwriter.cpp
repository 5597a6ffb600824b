/*
 * Turns rows and key maps into INSERT, UPDATE and DELETE statements with a ? for each value, and
 * runs them on Connection::current(). Table and column names go into the text, while values pass
 * through boundRow() or condition() into a list whose order must equal that of the marks. No
 * function here begins a transaction itself, so a caller whose writes must stand or fall together
 * has to hold one.
 */
#include "data/rowwriter.h"

#include "data/connection.h"
#include "data/sqltext.h"
#include "data/tabledefinition.h"
#include "data/values.h"
#include "tr.h"

namespace RowWriter {

namespace {

// Cells pair with columns by position, so a row must not have more cells than the definition has
// columns. An empty cell becomes NULL in a nullable column; other cells go through boundText().
QVariantList boundRow(const TableDefinition &definition, const QStringList &row)
{
    QVariantList values;
    values.reserve(row.size());
    for (int column = 0; column < row.size(); ++column) {
        const bool isNull = definition.columns[column].nullable && row[column].isEmpty();
        values.append(isNull ? QVariant(QVariant::String) : boundText(row[column]));
    }
    return values;
}

/// The condition for \a match; its values are appended to \a values.
SqlFragment condition(const QMap<QString, QString> &match, QVariantList &values)
{
    for (const QString &value : match)
        values.append(boundText(value));
    // QMap yields values and keys in the same key order, so the marks line up with the values
    // appended above: keys A and B give "A = ? AND B = ?".
    return {match.keys().join(" = ? AND ") + " = ?"};
}

} // namespace

QStringList normalized(const TableDefinition &definition, QStringList row)
{
    for (int index = 0; index < row.size(); ++index) {
        const ColMgrData &column = definition.columns[index];
        if (column.isNumber())
            row[index] = plainNumber(column.type, row.at(index)).value_or(row.at(index));
    }
    return row;
}

bool insert(const TableDefinition &definition, const QStringList &row)
{
    const QString marks = QString("?,").repeated(row.size()).chopped(1);
    return Connection::current().execute(
        sql("INSERT INTO %1 (%2) VALUES (%3)", Identifier{definition.table},
            SqlFragment{definition.columns.names().join(',')}, SqlFragment{marks}),
        boundRow(definition, row));
}

bool insertAll(const TableDefinition &definition, const QList<QStringList> &rows,
               int rowsPerStatement)
{
    Connection &connection = Connection::current();
    const int columns = definition.columns.size();
    // With 999 bound values and 20 columns, 999 / 20 = 49 rows fit, so a rowsPerStatement of 100
    // is cut to 49. The lower bound of 1 keeps the loop advancing even when a row alone exceeds
    // the connection's limit.
    const int rowsAtOnce =
        qBound(1, connection.maxBoundValues() / qMax(1, columns), rowsPerStatement);
    const QString marks = '(' + QString("?,").repeated(columns).chopped(1) + ')';
    for (int first = 0; first < rows.size(); first += rowsAtOnce) {
        const QList<QStringList> some = rows.mid(first, rowsAtOnce);
        QVariantList values;
        for (const QStringList &row : some)
            values += boundRow(definition, row);
        const QString statement = sql("INSERT INTO %1 (%2) VALUES %3", Identifier{definition.table},
                                      SqlFragment{definition.columns.names().join(',')},
                                      SqlFragment{(marks + ',').repeated(some.size()).chopped(1)});
        if (!connection.execute(statement, values))
            return false;
    }
    return true;
}

bool update(const TableDefinition &definition, const QMap<QString, QString> &key,
            const QStringList &row)
{
    QVariantList values = boundRow(definition, row);
    // condition() appends the key's values behind the row's while the text is built, just as the
    // marks of WHERE follow those of SET. The list is complete only after this statement.
    const QString statement =
        sql("UPDATE %1 SET %2 = ? WHERE %3", Identifier{definition.table},
            SqlFragment{definition.columns.names().join(" = ?, ")}, condition(key, values));
    Connection &connection = Connection::current();
    int matchedRows = 0;
    if (!connection.execute(statement, values, &matchedRows))
        return false;
    return matchedRows > 0
           || connection.reportError(Tr::tr("记录 %1 已不存在").arg(key.values().join(", ")));
}

bool remove(const TableDefinition &definition, const QMap<QString, QString> &match)
{
    Connection &connection = Connection::current();
    if (match.isEmpty())
        return connection.refuse(Tr::tr("未指定要删除的记录"));
    // Column names enter the text as they stand and cannot be bound, so a name the table lacks is
    // refused before the statement is built.
    for (const QString &column : match.keys()) {
        if (definition.columns.findCol(column) < 0)
            return connection.refuse(Tr::tr("没有列 %1").arg(column));
    }

    QVariantList values;
    const QString statement =
        sql("DELETE FROM %1 WHERE %2", Identifier{definition.table}, condition(match, values));
    return connection.execute(statement, values);
}

} // namespace RowWriter
