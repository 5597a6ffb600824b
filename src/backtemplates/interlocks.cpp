/*
 * Checks whether a point template can have an interlock output, and creates one from a form row.
 * create puts the filled inputs into a scratch table, through which they reach the database
 * procedure createOptLock, and passes the output's own values as arguments. The table is shared
 * state: it has to be emptied with clearStagedInputs before create, or old inputs would mix with
 * the new.
 */
#include "interlocks.h"

#include "data/sqltext.h"
#include "data/tezdbdesign.h"
#include "data/teztabledatamgr.h"
#include "data/teztablemodel.h"
#include "pointkinds.h"
#include "tr.h"

namespace {

const QString scratchTable = "export_seq";
constexpr int inputCount = 20;

} // namespace

namespace Interlocks {

QString checkControlPoint(const PointTemp &point, QString &subsystem)
{
    const PointGroupInfo &info = groupInfo(point.group);
    if (info.controlTable.isEmpty())
        return Tr::tr("累计量无闭锁出口");

    QStringList subsystems;
    QStringList isControl;
    const bool read = TezDbDesign().getTwoColumnResult(
        sql("SELECT d.SUB_SYSTEM, p.IS_CONTROL FROM %1 p, dev_temp_def d "
            "WHERE p.TAG_NAME = '%2' AND p.DEV_TP_NAME = d.TAG_NAME;",
            Identifier{info.templateTable}, point.tag),
        subsystems, isControl);
    // A query without rows is reported like a failed read; the check also keeps first() off an
    // empty list.
    if (!read || subsystems.isEmpty())
        return Tr::tr("数据库链接错误");
    if (isControl.first().toInt() == 0)
        return Tr::tr("此测点非控制点,无法生成闭锁出口");
    subsystem = subsystems.first();
    return {};
}

bool clearStagedInputs()
{
    return TezTableDataMgr::getInstance()->truncateTable(scratchTable);
}

bool create(const PointTemp &point, const TezTableModel *form, const QStringList &row)
{
    const ColMgrDataList &columns = form->getHeadCols();
    QStringList inputs;
    // An input keeps its own number, not its place in the list: with only inputs 1 and 3 filled,
    // the rows carry 1 and 3.
    for (int number = 1; number <= inputCount; ++number) {
        const QString input = columns.valueIn(row, "INTERLOCK_IN_TAG" + QString::number(number));
        if (!input.isEmpty())
            inputs.append(sql("('%1','%2')", input, number));
    }

    TezTableDataMgr *db = TezTableDataMgr::getInstance();
    return db->addBathRow(scratchTable, {"DEV_TAG", "NO"}, inputs)
           && db->callProcedure("createOptLock", {groupInfo(point.group).pointTable, point.tag,
                                                  columns.valueIn(row, "INTERLOCK_TAG"),
                                                  columns.valueIn(row, "INTERLOCK_NUM")});
}

} // namespace Interlocks
