#pragma once

#include <QString>

/// Converts the CSV data of the external system into workbooks (see docs/csv-import.md).
///
/// Each conversion writes into a new folder of its own below the home's data/, so no file of an
/// earlier one lies beside its result. It returns the reason of a failure, which names the file and
/// the line, and then leaves no file and an empty \a workbookPath.
class TezCSVReader
{
public:
    /// Makes a front-end template workbook of one device model's CSV file. The template's tag
    /// stands in row 3 of its first sheet.
    QString convertToFesTemp(const QString &conversionPath, const QString &csvPath,
                             const QString &subsystem, const QString &deviceTypeId,
                             QString &workbookPath) const;

    /// Makes the device workbook of a forwarding-data export and, beside it, "<model>.csv" for each
    /// device model, which convertToFesTemp() takes.
    QString convertHlv4200Data(const QString &conversionPath, const QString &exportPath,
                               QString &workbookPath) const;
};
