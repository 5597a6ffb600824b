#pragma once

#include <QStringList>

/// A table or column name of the program's own; it enters a statement as it stands.
struct Identifier
{
    QString name;
};

/// A piece of a statement that sql() has built already; it enters a statement as it stands.
struct SqlFragment
{
    QString text;
};

namespace SqlText {

QString argument(const QString &text);
QString argument(const QStringList &texts);
QString argument(qint64 number);
QString argument(const Identifier &identifier);
QString argument(const SqlFragment &fragment);
QString fill(const QString &format, const QStringList &arguments);

} // namespace SqlText

/// Fills %1 to %9 of \a format in one pass, so that no value is ever read as a marker.
/// A text gets its quotes doubled and belongs between quotes in the format: "TAG_NAME = '%1'".
/// A list becomes quoted literals, '' when it is empty: "DEVICE IN (%1)".
template<typename... Arguments>
QString sql(const QString &format, const Arguments &...arguments)
{
    static_assert(sizeof...(Arguments) <= 9, "markers have one digit");
    return SqlText::fill(format, {SqlText::argument(arguments)...});
}

/// The condition that \a column holds \a value.
QString sqlEquals(const QString &column, const QString &value);
