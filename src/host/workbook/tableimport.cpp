#include "workbook/tableimport.h"

#include "data/teztabledatamgr.h"
#include "data/teztablemodel.h"
#include "workbook/tablesheet.h"

TableImport::TableImport(const QXlsx::Worksheet &sheet, TezTableModel &model)
    : m_sheet(sheet)
    , m_model(model)
{}

QString TableImport::run()
{
    QString error = matchColumns();
    if (!error.isEmpty())
        return error;

    TezTableDataMgr *db = TezTableDataMgr::getInstance();
    const bool stored = db->atomically([&] {
        db->beginBatch();
        error = addRows();
        db->endBatch();
        return error.isEmpty();
    });
    if (!stored && error.isEmpty())
        return tr("表格%1: %2").arg(m_sheet.sheetName(), db->lastError());
    return error;
}

QString TableImport::matchColumns()
{
    const ColMgrDataList &columns = m_model.getHeadCols();
    QStringList keys;
    bool hasKey = false;
    for (int index = 0; index < columns.size(); ++index) {
        const ColMgrData &column = columns[index];
        const QVector<int> found = TableSheet::findColumns(m_sheet, column.name);
        if (found.size() > 1)
            return tr("表格%1中有多个%2列").arg(m_sheet.sheetName(), column.name);
        if (!found.isEmpty())
            m_matched.append({found.first(), index});
        if (column.key) {
            keys.append(column.name);
            hasKey = hasKey || !found.isEmpty();
        }
    }
    return hasKey ? QString() : TableSheet::missingColumnText(m_sheet, keys.join(','));
}

QString TableImport::addRows()
{
    const QStringList defaults = m_model.createDefaultValue(false);
    for (const int row : m_sheet.filledRows(TableSheet::firstDataRow)) {
        const QStringList values = valuesOf(row, defaults);
        if (values.isEmpty() || m_model.addRow(values, false))
            continue;
        return tr("表格%1第%2行: %3")
            .arg(m_sheet.sheetName(), QString::number(row),
                 TezTableDataMgr::getInstance()->lastError());
    }
    return {};
}

QStringList TableImport::valuesOf(int row, const QStringList &defaults) const
{
    const ColMgrDataList &columns = m_model.getHeadCols();
    QStringList values = defaults;
    bool isBlank = true;
    for (const MatchedColumn &matched : m_matched) {
        const ColMgrData &column = columns[matched.inModel];
        const QString text = m_sheet.text(row, matched.inSheet);
        const QString trimmed = text.trimmed();
        isBlank = isBlank && trimmed.isEmpty();
        if (!column.isNumber())
            values[matched.inModel] = text;
        else if (!trimmed.isEmpty() || column.nullable)
            values[matched.inModel] = trimmed;
    }
    return isBlank ? QStringList() : values;
}
