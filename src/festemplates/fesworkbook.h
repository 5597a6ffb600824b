#pragma once

#include <QString>

/// The workbook of a front-end template: its record and a sheet for each kind of its rows. Only the
/// record names the template. Each call returns its failure in words for the user.
namespace FesWorkbook {

/// A failure leaves an existing file as it was.
QString exportTempFile(const QString &templateTag, const QString &path);

/// Creates the workbook's template with all its rows, in a transaction of its own, or nothing.
/// \a templateTag, if given, receives the tag of the new template.
QString importTempFile(const QString &path, QString *templateTag = nullptr);

} // namespace FesWorkbook
