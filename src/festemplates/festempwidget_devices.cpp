/*
 * Carries the rows selected in the template's table over to devices, and makes new devices from a
 * template. The three slots that change existing devices share one path: settle which rows or
 * column are meant, let chooseDevices() ask for the devices, build a FesPointSync from the table's
 * model and those devices, then call it once per row. chooseDevices() refuses while the table
 * shows something other than the current template, so rows can't reach the devices of another one.
 */
#include "festempwidget.h"

#include "columnsync.h"
#include "data/sqltext.h"
#include "data/tezdbdesign.h"
#include "data/teztabledatamgr.h"
#include "data/teztablemodel.h"
#include "fespointsync.h"
#include "listitems.h"
#include "tezbatchfesdevdlg.h"
#include "tezfesdevlistdlg.h"
#include "transaction.h"
#include "widgets/tezpropertypanel.h"
#include "widgets/teztable.h"

#include <QMenu>

namespace {

/// Applies the rows in one transaction, up to the first that fails.
bool applyRows(TezWidget *page, const QList<int> &rows, const std::function<bool(int)> &apply)
{
    // all_of stops at the first false. With rows 3, 5 and 8, a failure on 5 means that 8 is never
    // tried.
    return inBatchTransaction(page, [&] { return std::all_of(rows.begin(), rows.end(), apply); });
}

} // namespace

void FesTempWidget::onInstDev()
{
    TezTableModel *model = TezTableDataMgr::getInstance()->createModel("FES_DEV_INFO_FOR_ADD.xml");
    if (!model)
        return;
    const QString tag = currentTag(m_tempList);
    if (tag.isEmpty())
        return onMsg(tr("请选择要实例化的前置模板"));

    const QString select =
        sql("SELECT TAG_NAME,DEV_TYPE_ID FROM fes_dev_temp_def WHERE TAG_NAME = '%1';", tag);
    QStringList tags;
    QStringList deviceTypes;
    if (!TezDbDesign().getTwoColumnResult(select, tags, deviceTypes))
        return onMsg(tr("获取模板信息失败!"));
    // The tag has to match exactly one record, because its device type is taken below with
    // first(), which must not be called on an empty list.
    if (tags.size() != 1)
        return onMsg(tr("模板信息错误"));

    TezBatchFesDevDlg dialog;
    // Rows count from 0, so rowCount() is one past the last row and the panel shows a new device,
    // not a stored one.
    dialog.panel()->setDisplayRow(model, model->rowCount());
    dialog.panel()->setPropertyValue("DEV_TP_NAME", tag);
    dialog.panel()->setPropertyValue("DEV_TYPE_ID", deviceTypes.first());
    if (dialog.exec() == QDialog::Accepted)
        onMsg(tr("实例化成功！"));
}

void FesTempWidget::onShowApplyOpMenu()
{
    m_applyMenu->exec(QCursor::pos());
}

void FesTempWidget::onApplyAddToDev()
{
    const QList<int> rows = rowsToApply();
    if (rows.isEmpty())
        return;
    const std::optional<QStringList> devices = chooseDevices(tr("选中要添加的设备"));
    // No list and an empty list both end here, before a transaction is started.
    if (!devices || devices->isEmpty())
        return;

    const FesPointSync sync(*m_table->tableModel(), *devices);
    if (!applyRows(this, rows, [&](int row) { return sync.add(row); }))
        return onMsg(tr("添加点失败!"));
    onMsg(tr("添加成功"));
    showNotice(tr("添加成功!"));
}

void FesTempWidget::onApplyRemoveToDev()
{
    const QList<int> rows = rowsToApply();
    if (rows.isEmpty())
        return;
    const std::optional<QStringList> devices = chooseDevices(tr("选中要删除的设备"));
    if (!devices)
        return;

    const FesPointSync sync(*m_table->tableModel(), *devices);
    const bool removed = applyRows(this, rows, [&](int row) { return sync.remove(row); });
    // After a failure too: the rows before it are gone.
    m_table->reFresh();
    if (!removed)
        return onMsg(tr("删除点失败!"));
    onMsg(tr("删除点成功"));
    showNotice(tr("删除点成功!"));
}

void FesTempWidget::onBatchModifyProperty()
{
    if (!checkColumnToSync(this, m_table))
        return;
    // Read before the chooser opens, so the column stays the one that was just checked.
    const int column = m_table->currentIndex().column();
    const std::optional<QStringList> devices = chooseDevices(tr("选中要修改的设备"));
    if (!devices || devices->isEmpty())
        return;

    const FesPointSync sync(*m_table->tableModel(), *devices);
    // The column is the same for all rows, so one test here spares a failure on each of them.
    if (!sync.canPush(column))
        return onMsg(tr("当前属性无法同步"));
    syncSelectedRows(this, m_table, [&](int row) { return sync.push(row, {column}); });
}

/// The selected rows. The user is told when a table that shows a template has none.
QList<int> FesTempWidget::rowsToApply()
{
    const QList<int> rows = selectedRows(m_table);
    if (rows.isEmpty() && m_table->tableModel())
        onMsg(tr("未选中模板点"));
    return rows;
}

/// The devices that the table's rows are to reach. Nothing when the user cancels, or when the rows
/// are not those of the current template.
std::optional<QStringList> FesTempWidget::chooseDevices(const QString &title)
{
    if (showsCurrentTemplate())
        return TezFesDevListDlg(m_shownTemplate).choose(title);
    onMsg(tr("请选中要修改的模板"));
    return {};
}
