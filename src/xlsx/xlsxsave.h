#pragma once

#include "xlsxworksheet.h"

#include <list>

namespace QXlsx {

/// Replaces the file at \a path by a whole workbook, or returns the reason why it did not.
QString saveSheets(const std::list<Worksheet> &sheets, const QString &path);

} // namespace QXlsx
