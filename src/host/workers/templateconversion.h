#pragma once

#include "data/teztablemodel.h"
#include "workers/conversionfile.h"
#include "workers/csvfile.h"
#include "xlsxdocument.h"

#include <QHash>

#include <memory>

/// Turns the CSV file of one device model into the sheets of a front-end template workbook.
///
/// It checks each value against its table definition, so that a finding names the line of the CSV
/// file and not a row of a workbook that the user never sees.
class TemplateConversion
{
    Q_DECLARE_TR_FUNCTIONS(TemplateConversion)

public:
    TemplateConversion(const QString &conversionPath, const QString &subsystem,
                       const QString &deviceTypeId);

    QString read(const QString &csvPath);
    QString write(QXlsx::Document &workbook, const QString &folder) const;
    QString workbookName() const { return m_tag; }

private:
    struct Sheet
    {
        QString name;
        std::shared_ptr<TezTableModel> model;
        /// By database column: the title of a CSV column, or the value itself.
        ConversionFile::TextMap sources;
        ConversionFile::TextMap constants;
        QList<QStringList> rows;
    };

    Sheet readSheetRules(const QJsonObject &rules);
    void readTypes(const QStringList &types, int sheet);

    QString readTemplate();
    QString checkSameTemplate(const CsvFile::Record &record) const;
    QString readPoint(const CsvFile::Record &record);
    QString claimName(const Sheet &sheet, const CsvFile::Record &record);
    QStringList rowOf(const Sheet &sheet, const CsvFile::Record &record) const;
    QString addRow(Sheet &sheet, const QStringList &row, int line);

    ConversionFile m_rules;
    Sheet m_template;
    QVector<Sheet> m_sheets;
    QString m_typeColumn;
    /// The index in m_sheets; negative for a type that is ignored.
    QHash<QString, int> m_sheetOfType;

    CsvFile m_csv;
    QString m_tag;
    /// By table and point name.
    QHash<QPair<QString, QString>, int> m_lineOfPoint;
};
