#include "data/teztabledatamgr.h"
#include "data/teztablemodel.h"
#include "workbook/tablesheet.h"

QString TezTableModel::exportExcel(QXlsx::Document &document, const QString &sheetName, bool reload)
{
    if (reload && !load(true))
        return tr("无法读取%1: %2").arg(title(), TezTableDataMgr::getInstance()->lastError());

    QList<QStringList> rows;
    for (int row = 0; row < rowCount(); ++row)
        rows.append(getRowData(row));
    return TableSheet::append(document, sheetName, getHeadCols(), rows);
}
