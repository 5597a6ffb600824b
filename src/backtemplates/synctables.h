#pragma once

#include <QStringList>

/// The tables of device points whose column of the same name takes the value of a point template's
/// \a column; none for a column that is not carried to devices. The table is named in any case.
QStringList getSyncTables(const QString &templateTable, const QString &column);
