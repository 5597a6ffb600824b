/*
 * Converts numbers and texts between their values and the form that a workbook stores. Escaping
 * and unescaping share one recognizer, so that text which merely looks like an escape survives the
 * round trip.
 */
#include "xlsxcelltext.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace QXlsx {

namespace {

constexpr int escapeLength = 7;

bool isHexDigit(QChar character)
{
    return QLatin1String("0123456789ABCDEFabcdef").contains(character);
}

/// "_x" and four hexadecimal digits.
bool opensEscape(const QString &text, int position)
{
    if (position + escapeLength > text.size() || text[position] != '_' || text[position + 1] != 'x')
        return false;
    const auto digits = text.begin() + position + 2;
    return std::all_of(digits, digits + 4, isHexDigit);
}

// A carriage return is refused because XML parsers turn it into a line feed.
bool fitsXml(QChar character)
{
    const ushort code = character.unicode();
    return code == '\t' || code == '\n' || (code >= ' ' && code < 0xFFFE);
}

} // namespace

QString numberText(double number)
{
    // Whole numbers skip the rounding. Others lose binary noise: 0.30000000000000004 becomes
    // "0.3".
    if (std::abs(number) < 1e15 && number == std::trunc(number))
        return QString::number(qint64(number));
    const double rounded = QString::number(number, 'g', 15).toDouble();
    return QString::number(rounded, 'f', QLocale::FloatingPointShortest);
}

QString escapeText(const QString &text)
{
    QString escaped = text;
    // Runs backwards, as each replacement shifts only positions already visited.
    for (int position = text.size() - 1; position >= 0; --position) {
        if (fitsXml(text[position]) && !opensEscape(text, position))
            continue;
        escaped.replace(position, 1, QString::asprintf("_x%04X_", text[position].unicode()));
    }
    return escaped;
}

QString unescapeText(const QString &text)
{
    if (!text.contains(QLatin1String("_x")))
        return text;

    QString plain;
    for (int position = 0; position < text.size();) {
        if (opensEscape(text, position) && text[position + escapeLength - 1] == '_') {
            // The decoded character is not examined again, so "_x005F_x000D_" yields the literal
            // "_x000D_".
            plain.append(QChar(text.midRef(position + 2, 4).toUShort(nullptr, 16)));
            position += escapeLength;
        } else {
            plain.append(text[position++]);
        }
    }
    return plain;
}

} // namespace QXlsx
