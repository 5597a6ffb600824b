/*
 * Renders each kind of argument of sql() as text and puts it into the format's markers. The
 * overload chosen by the argument's type decides the escaping: texts and lists get their quotes
 * doubled, while identifiers and fragments pass unchanged.
 */
#include "data/sqltext.h"

namespace SqlText {

QString argument(const QString &text)
{
    return QString(text).replace('\'', "''");
}

QString argument(const QStringList &texts)
{
    QStringList escaped;
    escaped.reserve(texts.size());
    for (const QString &text : texts)
        escaped.append(argument(text));
    return '\'' + escaped.join("','") + '\'';
}

QString argument(qint64 number)
{
    return QString::number(number);
}

QString argument(const Identifier &identifier)
{
    return identifier.name;
}

QString argument(const SqlFragment &fragment)
{
    return fragment.text;
}

QString fill(const QString &format, const QStringList &arguments)
{
    QString text;
    for (int at = 0; at < format.size(); ++at) {
        // A % without a matching argument stays as it is: with two arguments, "%3" and the % of
        // "LIKE '%x'" are copied.
        const bool mayBeMarker = format[at] == '%' && at + 1 < format.size();
        const int number = mayBeMarker ? format[at + 1].digitValue() : 0;
        if (number >= 1 && number <= arguments.size()) {
            text += arguments[number - 1];
            ++at;
        } else {
            text += format[at];
        }
    }
    return text;
}

} // namespace SqlText

QString sqlEquals(const QString &column, const QString &value)
{
    return sql("%1='%2'", Identifier{column}, value);
}
