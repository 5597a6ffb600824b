#pragma once

#include <QStringList>

/// The real programs with which engineers edit our workbooks. A run that fails, fails the test.
namespace Spreadsheets {

/// Opens a workbook, saves it under a new name beside it and returns that path.
QString saveAgainWithLibreOffice(const QString &path);
/// The same; \a edit is Python code that may change the openpyxl workbook `book` in between.
QString saveAgainWithOpenpyxl(const QString &path, const QString &edit = {});

/// A copy beside the workbook in which the packed data of \a entry turns invalid halfway, as a
/// few changed bytes make it; the other entries stay whole.
QString damageEntry(const QString &path, const QString &entry);

/// The rows of a sheet as openpyxl sees them, each value as text.
QList<QStringList> readWithOpenpyxl(const QString &path, const QString &sheetName);

/// Runs Python code with sys and openpyxl imported, and returns what it prints.
QString runPython(const QString &code, const QStringList &arguments);

} // namespace Spreadsheets
