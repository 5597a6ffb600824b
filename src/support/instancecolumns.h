#pragma once

#include "data/colmgrdata.h"

#include <QMap>

/// None when the table's definition cannot be read.
ColMgrDataList columnsOf(const QString &table);

/// What a device's new row takes from the columns of the same name, as SQL expressions by column:
/// from the template row t if that has the column, else from the device d. Empty when a definition
/// cannot be read.
QMap<QString, QString> inheritedValues(const QString &instanceTable, const QString &templateTable,
                                       const QString &deviceTable);

/// False, with the reason in the status bar, for a row that a colleague has removed. Without this
/// an INSERT … SELECT from it would succeed and add nothing.
bool requireTemplateRow(const QString &templateTable, const QString &tag);
