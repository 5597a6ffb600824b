#pragma once

#include "xlsxdocument.h"

#include <QCoreApplication>

class TezTableModel;

/// Works on the sheets that TezTableModel::exportExcel() writes (see "workbook/tablesheet.h").
///
/// Columns go by their database names. Blank rows are skipped and stay blank. A call that returns
/// a QString returns the reason of its failure. No call changes which sheet is current.
class TezModelExcelFun
{
    Q_DECLARE_TR_FUNCTIONS(TezModelExcelFun)

public:
    /// The column's number on the current sheet; negative when it has no such column.
    static int findXlsxColumn(const QXlsx::Document &document, const QString &column);
    /// The column's value in each data row; none when the sheet or the column is missing.
    static QStringList readColumns(QXlsx::Document &document, const QString &sheetName,
                                   const QString &column);

    /// Inserts all data rows of a sheet into the model's table, or none; the loaded rows stay as
    /// they are. Missing columns and empty number cells get their defaults, and unknown columns are
    /// ignored. A null model and a sheet without any key column are failures.
    static QString directImportExcel(QXlsx::Document &document, const QString &sheetName,
                                     TezTableModel *model);
    /// The same for the sheet that has the name of the model's table.
    static QString directImportExcel(QXlsx::Document &document, TezTableModel *model);

    /// Writes \a value into each data row of a column that the sheet has.
    static QString writeColumSameVlue(QXlsx::Document &document, const QString &sheetName,
                                      const QString &column, const QString &value);
    /// The same, but a column that the sheet lacks is appended under \a title.
    static QString addColumnSameValue(QXlsx::Document &document, const QString &sheetName,
                                      const QString &column, const QString &title,
                                      const QString &value);
    static QString removeSheetColumn(QXlsx::Document &document, const QString &sheetName,
                                     const QString &column);

    /// Cuts each value of a column to what follows its last dot.
    static QString removeColumnLastDot(QXlsx::Document &document, const QString &sheetName,
                                       const QString &column);
    /// Puts \a prefix and a dot before each value from \a firstRow on. An empty cell stays empty.
    static QString addColumnLastDot(QXlsx::Document &document, const QString &sheetName,
                                    const QString &column, const QString &prefix, int firstRow);
};
