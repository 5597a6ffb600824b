#pragma once

#include "workbooksteps.h"

/// The workbook of a back-end template: a sheet with its record, then one for the points of each
/// group. Both calls return the reason of a failure, in words for the user.
namespace BackWorkbook {

/// Gives a template whose tag is taken another tag and description, or returns why it cannot be
/// imported.
using ClashResolver = std::function<QString(Entry &record)>;

/// A failure leaves an existing file as it was.
QString exportTempFile(const QString &templateTag, const QString &fileName);

/// Stores the template with all its points, or nothing.
QString importTempFile(const QString &fileName, const ClashResolver &resolveClash);

} // namespace BackWorkbook
