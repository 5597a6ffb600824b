#pragma once

#include "workers/conversionfile.h"
#include "workers/csvfile.h"
#include "xlsxdocument.h"

#include <QHash>

/// Takes a forwarding-data export, which has a record for each point of each device, apart into
/// the list of its devices and a CSV file for each device model.
class ForwardingConversion
{
    Q_DECLARE_TR_FUNCTIONS(ForwardingConversion)

public:
    explicit ForwardingConversion(const QString &conversionPath);

    QString read(const QString &csvPath);
    QString write(QXlsx::Document &workbook, const QString &folder) const;
    QString workbookName() const { return "devices"; }

private:
    /// What the records say about one kind of thing, each thing once.
    struct Listing
    {
        QList<QStringList> rows;
        /// By key, the row and the line that first gave it.
        QHash<QStringList, CsvFile::Record> first;
    };

    QString readRecord(const CsvFile::Record &record);
    QString list(Listing &listing, const CsvFile::Record &record, const QStringList &keyTitles,
                 const QStringList &titles) const;

    ConversionFile m_rules;
    /// By column of the device sheet, the title of a CSV column.
    ConversionFile::TextMap m_deviceColumns;
    QStringList m_deviceKey;
    QStringList m_modelColumns;
    QStringList m_pointKey;

    CsvFile m_csv;
    Listing m_devices;
    QMap<QString, Listing> m_pointsOfModel;
};
