/*
 * Carries changes of template points over to the devices of the template, and creates interlock
 * outputs from a point. The slots that reach devices check what is selected, let the user tick
 * devices through chooseDevices, run the PointSync work and tell the outcome. Saving the panel's
 * own edits comes first in onApplyModifyToInst, so that the devices are given what the template
 * holds. A missing device list means that the slot must stop, while an empty one is a choice
 * without devices, which some slots still act on.
 */
#include "tempwidget.h"

#include "columnsync.h"
#include "data/teztabledatamgr.h"
#include "data/teztablemodel.h"
#include "interlocks.h"
#include "pointsync.h"
#include "tezdevlistdlg.h"
#include "transaction.h"
#include "widgets/tezpropertydlg.h"
#include "widgets/tezpropertypanel.h"
#include "widgets/teztableproperty.h"

#include <QCheckBox>
#include <QListWidget>
#include <QScopedValueRollback>

namespace {

/// The point as it is stored, whatever the user has typed since.
PointTemp storedPoint(const TezTableModel *model, int row)
{
    return PointTemplates::pointInRow(model, model->getRowData(row));
}

QStringList tickedColumns(const TezPropertyPanel *panel)
{
    QStringList columns;
    // The ticks are column positions in the panel's current model, so a model must be set before
    // this is called.
    for (const int index : panel->getCheckPropertyIndex())
        columns.append(panel->currentModel()->getHeadCols()[index].name);
    return columns;
}

} // namespace

void TempWidget::onApplyModifyToInst()
{
    if (!m_tempList->currentItem())
        return onMsg(tr("请选中要修改的设备模板"));
    // A point still being added has no stored row from which storedPoint could take the old tag.
    if (m_propertyPanel->isAppendAct())
        return onMsg(tr("请先保存添加的测点"));
    const TezTableModel *model = m_propertyPanel->currentModel();
    if (!model)
        return onMsg(tr("请选中要修改的模板点"));
    const QStringList columns = tickedColumns(m_propertyPanel);
    if (columns.isEmpty())
        return onMsg(tr("未勾选任何属性"));

    // Both points are taken before savePoint runs. Once the panel's row is stored, the old tag
    // could no longer be read from the model, and the devices' references are renamed from it.
    const PointTemp before = storedPoint(model, m_propertyPanel->currentRow());
    const PointTemp after = PointTemplates::pointInRow(model, m_propertyPanel->getPropertyData());
    const std::optional<QStringList> devices = chooseDevices({before}, tr("选中要修改的设备"));
    if (!devices)
        return;
    // A new tag counts as a change of devices even when its column is not ticked. With no devices
    // chosen there is nothing to rename, and the template alone takes the new tag.
    const bool renames = after.tag != before.tag && !devices->isEmpty();
    const bool changesDevices =
        renames || PointSync::reachesDevices(model->getTableName(), columns);

    // A template that kept its new tag after a failed rename would not know the old one for a
    // retry.
    const auto rename = [&] {
        return !renames || PointSync::renamePointRefs(after, before.tag, *devices);
    };
    // The devices' outcome is the one to tell.
    if (!savePoint(rename, !changesDevices) || (changesDevices && devices->isEmpty()))
        return;

    // Runs after the template has been saved, in a transaction of its own, so a failed copy leaves
    // the template with its new values.
    const auto copy = [&] {
        return PointSync::copyProperties(model, m_propertyPanel->currentRow(), columns, *devices);
    };
    // If neither the tag nor a ticked column concerns devices, the copy is skipped and saving the
    // template was the whole job.
    if (changesDevices && !inTransaction(this, copy))
        return onMsg(tr("更新失败!"));
    m_checkChangeBox->setChecked(false);
    onMsg(tr("更新成功!"));
}

void TempWidget::onApplyAddToInst()
{
    const std::optional<QStringList> devices = chooseDevicesForSelection(tr("选中要添加的设备"));
    if (!devices || devices->isEmpty())
        return;

    if (!inTransaction(this, [&] { return PointSync::addPoints(selectedPoints(), *devices); }))
        return onMsg(tr("添加点失败!"));
    onMsg(tr("添加成功"));
    showNotice(tr("添加成功!"));
}

void TempWidget::onApplyRemoveToInst()
{
    const std::optional<QStringList> devices = chooseDevicesForSelection(tr("选中要删除的设备"));
    // Only a missing choice stops here. Unlike in onApplyAddToInst, an empty list of devices goes
    // on to removePoints.
    if (!devices)
        return;

    // Stays set through finishRemovingPoints and removeGonePointItems as well, and gets its former
    // value back on each way out.
    const QScopedValueRollback<bool> removing(m_removing, true);
    const TransactionResult removed =
        inTransaction(this, [&] { return PointSync::removePoints(selectedPoints(), *devices); });
    if (removed)
        return finishRemovingPoints();
    onMsg(tr("删除点失败!"));
    // A transaction that never started cannot have changed the points, so the list is left alone.
    // After one that did start, the list is checked for points that are gone.
    if (removed.started())
        removeGonePointItems();
}

void TempWidget::onBatchModifyProperty()
{
    TezTable *table = m_tableProperty->getTable();
    if (!checkColumnToSync(this, table))
        return;
    const TezTableModel *model = table->tableModel();
    // Relies on checkColumnToSync having passed, since the model and the current cell are used
    // without further tests.
    const QString column = model->getHeadCols()[table->currentIndex().column()].name;

    // All rows of the table belong to one template.
    const std::optional<QStringList> devices =
        chooseDevices({storedPoint(model, 0)}, tr("选中要修改的设备"));
    if (!devices || devices->isEmpty()
        || !PointSync::reachesDevices(model->getTableName(), {column}))
        return;
    syncSelectedRows(this, table, [&](int row) {
        return PointSync::copyProperties(model, row, {column}, *devices);
    });
}

void TempWidget::onGenerateOptLockByPointTemp()
{
    TezTableModel *form =
        TezTableDataMgr::getInstance()->createModel("OPT_INTERLOCK_PARA_FOR_SELECT.xml");
    if (!form)
        return;
    if (!m_pointTempList->currentItem())
        return onMsg(tr("请选中要生成出口的测点模板"));
    const PointTemp point = pointOf(m_pointTempList->currentItem());
    QString subsystem;
    // The call does two jobs: a text that is not empty is the reason for refusing, and subsystem
    // is filled in for the form below.
    if (const QString refusal = Interlocks::checkControlPoint(point, subsystem); !refusal.isEmpty())
        return onMsg(refusal);

    TezPropertyDlg dialog(false, this);
    dialog.setWindowTitle(tr("批量生成闭锁出口"));
    // Row rowCount() is one past the last, which makes the panel start a new row instead of
    // editing an existing one.
    dialog.panel()->setDisplayRow(form, form->rowCount());
    dialog.panel()->setPropertyValue("SUB_SYSTEM", subsystem);
    if (dialog.exec() != QDialog::Accepted)
        return;

    const QStringList row = form->unwrapData(dialog.panel()->getPropertyData());
    // Leftovers of an earlier run must not mix with this one, so a failure to clear them ends the
    // action. Both this clearing and the one after create lie outside the transaction, so rolling
    // back create does not undo them.
    if (!Interlocks::clearStagedInputs())
        return onMsg(tr(" 数据库出错"));
    const bool created = inTransaction(this, [&] { return Interlocks::create(point, form, row); });
    // Done whether or not create succeeded. Its result is not looked at, as the message to the
    // user depends on created alone.
    Interlocks::clearStagedInputs();
    if (!created)
        return onMsg(tr("添加闭锁出口失败"));
    showNotice(tr("添加闭锁出口成功!"));
}

/// Lets the user tick devices of the current template. Nothing when the user cancels, or when the
/// \a points on show are those of another template, whose changes must not reach these devices.
std::optional<QStringList> TempWidget::chooseDevices(const QVector<PointTemp> &points,
                                                     const QString &title)
{
    QString tag;
    const auto isForeign = [&](const PointTemp &point) { return point.devTemp() != tag; };
    // currentDevTemp has to be evaluated first, because it fills the tag that isForeign compares
    // with. A point "T1.P5" is foreign while T2 is the current template.
    if (!currentDevTemp(tag) || std::any_of(points.begin(), points.end(), isForeign)) {
        onMsg(tr("请选中设备模板"));
        return {};
    }
    return TezDevListDlg(tag, this).choose(title);
}

std::optional<QStringList> TempWidget::chooseDevicesForSelection(const QString &title)
{
    const QVector<PointTemp> points = selectedPoints();
    if (!points.isEmpty())
        return chooseDevices(points, title);
    onMsg(tr("未选中模板点"));
    return {};
}
