#pragma once

#include <QString>

namespace QXlsx {

/// A number as a spreadsheet shows it: rounded to 15 digits, in plain decimal.
QString numberText(double number);

/// Between a text and its form in a workbook, where "_x000D_" stands for a character that XML
/// cannot carry.
QString escapeText(const QString &text);
QString unescapeText(const QString &text);

} // namespace QXlsx
