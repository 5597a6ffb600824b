#pragma once

#include "data/colmgrdata.h"

#include <optional>

class QVariant;

/// A value from the database as text: NULL is empty and a number is in plain decimal.
QString valueText(const QVariant &value);

/// \a text as the database will give it back from a number column ("+01.50" is "1.5"); nothing
/// when it is no number of that type.
std::optional<QString> plainNumber(ColMgrData::Type type, const QString &text);
