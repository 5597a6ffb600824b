/*
 * Looks up the columns of tables through their definitions, works out which values a new device
 * row inherits, and checks that a template row still exists.
 */
#include "instancecolumns.h"

#include "data/tezdbdesign.h"
#include "data/teztabledatamgr.h"
#include "data/teztablemodel.h"
#include "pointkinds.h"
#include "tr.h"

ColMgrDataList columnsOf(const QString &table)
{
    const TezTableModel *model = TezTableDataMgr::getInstance()->createModel(definitionFile(table));
    return model ? model->getHeadCols() : ColMgrDataList();
}

QMap<QString, QString> inheritedValues(const QString &instanceTable, const QString &templateTable,
                                       const QString &deviceTable)
{
    const ColMgrDataList ofTemplate = columnsOf(templateTable);
    const ColMgrDataList ofDevice = columnsOf(deviceTable);
    // With one definition missing, the map would lack columns or take them from the wrong side.
    if (ofTemplate.isEmpty() || ofDevice.isEmpty())
        return {};

    QMap<QString, QString> values;
    for (const QString &column : columnsOf(instanceTable).names()) {
        // The template wins: a column that both have gives "t." and its name. One that neither has
        // is left out.
        if (ofTemplate.findCol(column) >= 0)
            values[column] = "t." + column;
        else if (ofDevice.findCol(column) >= 0)
            values[column] = "d." + column;
    }
    return values;
}

bool requireTemplateRow(const QString &templateTable, const QString &tag)
{
    bool exists = false;
    // Reported only after a query that succeeded; a failed one proves nothing about the row.
    if (TezDbDesign().isExistTag(templateTable, tag, exists) && !exists)
        TezTableDataMgr::getInstance()->reportError(Tr::tr("记录 %1 已不存在").arg(tag));
    return exists;
}
