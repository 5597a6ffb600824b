#pragma once

#include "data/colmgrdata.h"
#include "xlsxdocument.h"

/// The layout of a sheet that holds the rows of a table.
namespace TableSheet {

constexpr int nameRow = 1;
constexpr int titleRow = 2;
constexpr int firstDataRow = 3;

/// Appends a sheet of \a rows, which are in stored form. Returns the reason of a failure.
QString append(QXlsx::Document &document, const QString &sheetName, const ColMgrDataList &columns,
               const QList<QStringList> &rows);

/// Writes the texts in bold, from column 1 on.
bool writeHeader(QXlsx::Worksheet &sheet, int row, const QStringList &texts);
/// The columns that \a text heads in row 1, whatever its case and the blanks around it.
QVector<int> findColumns(const QXlsx::Worksheet &sheet, const QString &text);

/// For a workbook that could not be loaded, the text goes on to say why.
QString missingSheetText(const QXlsx::Document &document, const QString &sheetName);
QString missingColumnText(const QXlsx::Worksheet &sheet, const QString &column);
QString unusableNameText(const QString &sheetName);
QString unwritableRowText(const QXlsx::Worksheet &sheet, int row);

} // namespace TableSheet
