/*
 * Supports changing one column in all selected rows at once. checkColumnToSync tells whether the
 * current column may be changed, and syncSelectedRows then runs the caller's function for each row
 * inside one batch transaction and reports the outcome.
 */
#include "columnsync.h"

#include "data/teztablemodel.h"
#include "logger.h"
#include "tr.h"
#include "transaction.h"
#include "widgets/teztable.h"
#include "widgets/tezwidget.h"

QList<int> selectedRows(const TezTable *table)
{
    QList<int> rows;
    for (const QModelIndex &index : table->selectionModel()->selectedRows())
        rows.append(index.row());
    return rows;
}

// The current cell decides the column, the selection the rows. If either is lacking, the refusal
// is silent; the others are explained to the user.
bool checkColumnToSync(TezWidget *page, TezTable *table)
{
    const auto refuse = [page](const QString &reason) {
        page->onMsg(reason);
        return false;
    };
    if (!table->tableModel() || !table->currentIndex().isValid())
        return false;
    if (table->needSave())
        return refuse(Tr::tr("请先保存修改"));
    if (selectedRows(table).isEmpty())
        return false;

    const ColMgrData &column = table->tableModel()->getHeadCols()[table->currentIndex().column()];
    if (!column.editable)
        return refuse(Tr::tr("该列不可编辑"));
    if (column.key)
        return refuse(Tr::tr("该列是主键,不可编辑"));
    return true;
}

void syncSelectedRows(TezWidget *page, const TezTable *table, const std::function<bool(int)> &sync)
{
    const QList<int> rows = selectedRows(table);
    tez_public::log(log4cplus::DEBUG_LOG_LEVEL, "开始执行批量菜单");
    // The first row that fails ends the loop, and the rows after it are not tried. An empty
    // selection would count as success.
    const bool synced =
        inBatchTransaction(page, [&] { return std::all_of(rows.begin(), rows.end(), sync); });
    tez_public::log(log4cplus::DEBUG_LOG_LEVEL, "结束执行批量菜单");
    if (!synced)
        return page->onMsg(Tr::tr("修改失败"));
    page->onMsg(Tr::tr("修改成功"));
    page->showNotice(Tr::tr("修改成功"));
}
