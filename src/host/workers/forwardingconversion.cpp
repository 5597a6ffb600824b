/*
 * Splits a CSV export into a list of devices and a list of points per device model, as a
 * conversion file directs. The constructor loads the rules, read() checks the columns and sorts
 * each record into the listings, and write() puts the listings out, so read() must succeed before
 * write() is called. Errors in the rules surface only in read().
 */
#include "workers/forwardingconversion.h"

#include "workbook/tablesheet.h"

namespace {

const QString deviceSheet = "设备";
const QString modelColumn = "DEV_MODEL";

} // namespace

ForwardingConversion::ForwardingConversion(const QString &conversionPath)
    : m_rules(conversionPath)
{
    const QJsonObject devices = m_rules.object(m_rules.root(), "devices");
    m_deviceKey = m_rules.texts(devices, "key");
    m_deviceColumns = m_rules.textMap(devices, "columns");
    // readRecord() takes the model, and with it the name of a CSV file, from this column, so the
    // rules must give its source.
    if (!m_deviceColumns.contains(modelColumn))
        m_rules.fail(tr("%1没有指定%2的来源").arg(deviceSheet, modelColumn));

    const QJsonObject models = m_rules.object(m_rules.root(), "models");
    m_pointKey = m_rules.texts(models, "key");
    m_modelColumns = m_rules.texts(models, "columns");
}

QString ForwardingConversion::read(const QString &csvPath)
{
    QString error = m_rules.error();
    if (error.isEmpty())
        error = m_csv.read(csvPath);
    if (error.isEmpty()) {
        // All titles are checked before the first record, because a missing one would read as an
        // empty text in each record.
        error = m_csv.checkColumns(m_deviceKey + m_deviceColumns.values() + m_pointKey
                                   + m_modelColumns);
    }
    for (const CsvFile::Record &record : m_csv.records()) {
        if (error.isEmpty())
            error = readRecord(record);
    }
    return error;
}

QString ForwardingConversion::write(QXlsx::Document &workbook, const QString &folder) const
{
    for (const QString &model : m_pointsOfModel.keys()) {
        // The titles go in as the first row; the rows below were collected in the same order.
        const QList<QStringList> rows =
            QList<QStringList>{m_modelColumns} + m_pointsOfModel[model].rows;
        const QString error = CsvFile::write(folder + '/' + model + ".csv", rows);
        if (!error.isEmpty())
            return error;
    }

    // The columns follow the sorted keys of the map. The device rows were filled from its
    // values(), which come in that same order, so titles and texts match.
    ColMgrDataList columns;
    for (const QString &name : m_deviceColumns.keys()) {
        ColMgrData column;
        column.name = name;
        column.title = m_deviceColumns[name];
        columns.append(column);
    }
    return TableSheet::append(workbook, deviceSheet, columns, m_devices.rows);
}

QString ForwardingConversion::readRecord(const CsvFile::Record &record)
{
    const QString modelTitle = m_deviceColumns.value(modelColumn);
    // The model becomes a file name in write(), hence this check before anything is listed.
    QString error = m_csv.checkFileName(record, modelTitle);
    if (error.isEmpty())
        error = list(m_devices, record, m_deviceKey, m_deviceColumns.values());
    if (!error.isEmpty())
        return error;
    // The index operator creates an empty listing when a model turns up for the first time.
    return list(m_pointsOfModel[m_csv.value(record, modelTitle)], record, m_pointKey,
                m_modelColumns);
}

/// Records of one key must agree: taking either of two would give some device a wrong point.
QString ForwardingConversion::list(Listing &listing, const CsvFile::Record &record,
                                   const QStringList &keyTitles, const QStringList &titles) const
{
    const QStringList key = m_csv.values(record, keyTitles);
    const QStringList row = m_csv.values(record, titles);
    const auto first = listing.first.constFind(key);
    if (first == listing.first.constEnd()) {
        listing.first.insert(key, {record.line, row});
        listing.rows.append(row);
        return {};
    }
    for (int index = 0; index < titles.size(); ++index) {
        if (row[index] == first->fields[index])
            continue;
        return m_csv.errorAt(record.line,
                             tr("“%1”的%2与第%3行不同")
                                 .arg(key.join(' '), titles[index], QString::number(first->line)));
    }
    return {};
}
