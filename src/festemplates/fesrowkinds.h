#pragma once

#include <QString>

/// The nine kinds of rows of a front-end template, as its page and its workbook number them.
namespace FesRowKinds {

/// The code of a point kind is its Common::FesPtTempType plus 1.
enum Code : int { Acc = 1, Ana, Dig, Mix, AnaCtrl, DigCtrl, MixCtrl, DataBlock, Const };

/// Each is empty for any other code.
QString getTabName(int code);
/// The definition file that the kind's tab shows.
QString getPointViewXml(int code);
/// The POINT_TYPE of the kind's rows; data blocks and settings have none.
QString getPointTempType(int code);

/// Sheet 1 holds the template's record, and each further one the kind whose code is one less.
constexpr int recordSheet = 1;
constexpr int sheetOf(int code)
{
    return code + 1;
}
QString getSheetName(int sheet);

/// The condition that selects a template's rows of one kind. Their definitions give the order.
QString rowsOf(int code, const QString &templateTag);

} // namespace FesRowKinds
