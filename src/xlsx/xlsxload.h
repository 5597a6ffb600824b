#pragma once

#include "xlsxworksheet.h"

#include <list>

class QIODevice;

namespace QXlsx {

/// Appends the sheets of a workbook file. Returns the reason when it cannot be read whole.
QString loadSheets(QIODevice *device, std::list<Worksheet> &sheets);

} // namespace QXlsx
