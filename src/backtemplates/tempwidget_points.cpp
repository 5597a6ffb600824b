/*
 * Adds, copies, removes and saves the points of a back-end template, and keeps the point list and
 * the property panel in step with the database. A new point starts as an unsaved row in the panel
 * that savePoint() writes later, whereas copies and removals are written at once. Those writes run
 * through inTransaction(), and the list normally changes only once the result counts as success.
 * After a removal that began but did not succeed, the database is asked which points are left. An
 * existing point is merged with its stored row before it is saved, so that changes made elsewhere
 * survive.
 */
#include "tempwidget.h"

#include "data/tezcheckrole.h"
#include "data/tezdbdesign.h"
#include "data/teztabledatamgr.h"
#include "data/teztablemodel.h"
#include "limitorder.h"
#include "listitems.h"
#include "pointkinds.h"
#include "tezgeneratetempwizard.h"
#include "tezpointfromtextdlg.h"
#include "transaction.h"
#include "widgets/messages.h"
#include "widgets/tezpropertypanel.h"

#include <QCheckBox>
#include <QScopedValueRollback>

using namespace PointTemplates;

namespace {

// Returns the first finding as text, or an empty string if the row may be stored. The limits are
// checked first, so a finding there hides whatever the role check would say. \a oldValues matters
// only for a row that exists already.
QString checkPoint(const TezTableModel *model, bool isNew, const QStringList &oldValues,
                   const QStringList &values)
{
    if (const QString finding = checkLimitOrder(model, values); !finding.isEmpty())
        return finding;
    return isNew ? TezCheckRole::checkTBLAppendRow(model, values)
                 : TezCheckRole::checkTBLModifyRow(model, oldValues, values);
}

} // namespace

void TempWidget::onAddAccPointTemp()
{
    addPointTemp(Common::GroupAcc);
}

void TempWidget::onAddAnaPointTemp()
{
    addPointTemp(Common::GroupAna);
}

void TempWidget::onAddDigPointTemp()
{
    addPointTemp(Common::GroupDig);
}

void TempWidget::onAddMixPointTemp()
{
    addPointTemp(Common::GroupMix);
}

void TempWidget::onAddPointFromText()
{
    QString tag;
    if (!currentDevTemp(tag))
        return onMsg(tr("未选中设备模板！"));
    if (TezPointFromTextDlg(tag).exec() == QDialog::Accepted)
        finishAddingPoints(tag);
}

void TempWidget::onAddPointFromFesTemp()
{
    QString tag;
    if (!currentDevTemp(tag))
        return onMsg(tr("未选中设备模板！"));
    // The flag means something only if the query itself worked, so a failed query and a missing
    // template get different messages. The wizard opens only for a template that was found.
    bool exists = false;
    if (!TezDbDesign().isExistTag("dev_temp_def", tag, exists))
        return onMsg(tr("查询数据库失败"));
    if (!exists)
        return onMsg(tr("查询设备信息失败"));

    if (TezGenerateTempWizard(tag).exec() == QDialog::Accepted)
        finishAddingPoints(tag);
}

void TempWidget::onCopyPointTemp()
{
    if (!m_pointTempList->currentItem())
        return onMsg(tr("未选中模板点"));
    const PointTemp source = pointOf(m_pointTempList->currentItem());
    TezTableModel *model = createPointTempModel(source);
    if (!model)
        return;
    // Row 0 is copied below, so anything but exactly one row ends the copy here.
    if (model->rowCount() != 1)
        return onMsg(tr("模板点信息有误,请重新打开软件"));
    const std::optional<qint64> max = getMaxSeqNo(model->getTableName(), source.devTemp());
    if (!max)
        return onMsg(tr("复制失败"));

    // The copy gets the number after the highest one of the source's template: 13 if that is 12.
    const QStringList copy = copiedRow(model, model->getRowData(0), *max + 1);
    const TransactionResult copied = inTransaction(this, [&] { return model->addRow(copy, true); });
    if (copied.workFailed)
        onMsg(tr("复制点失败!"));
    if (copied)
        addPointTempItem(model->getHeadCols().valueIn(copy, "DESCRIPTION"),
                         pointInRow(model, copy));
}

void TempWidget::onRemovePointTemp()
{
    const QVector<PointTemp> points = selectedPoints();
    if (points.isEmpty() || !Messages::confirm(this, tr("是否删除后台模板测点？")))
        return;

    // While this is set, tellRemovedUnderPanel() drops the edits of a deleted point without a
    // message, as the user has just asked for the deletion. The flag returns to its former value
    // on every way out of the method.
    const QScopedValueRollback<bool> removing(m_removing, true);
    const TransactionResult removed =
        inTransaction(this, [&] { return PointTemplates::remove(points); });
    if (removed.workFailed)
        onMsg(tr("删除点失败!"));
    // A removal that began but did not succeed may leave some of the points deleted, so the
    // selected items are compared with the database. One that never started has changed nothing,
    // and the list stays as it is.
    if (removed)
        finishRemovingPoints();
    else if (removed.started())
        removeGonePointItems();
}

bool TempWidget::onSave()
{
    // Nothing has to be written besides the point itself, so the callback simply agrees.
    return savePoint([] { return true; }, true);
}

void TempWidget::onNeedSave()
{
    if (!m_propertyPanel->propertyIsChanged())
        return;
    // This comes before the question: for a deleted point it gives its own message and clears the
    // changed flag, and offering to save would be pointless.
    if (tellRemovedUnderPanel())
        return;
    if (Messages::confirm(this, tr("测点属性已经修改,是否保存?"), tr("提示")))
        onSave();
}

void TempWidget::onCheckBoxTrigger(bool check)
{
    // The box can be checked only while the panel shows a model. The blocker keeps setChecked()
    // from emitting signals while the box is being corrected.
    const bool show = check && m_propertyPanel->currentModel();
    const QSignalBlocker silence(m_checkChangeBox);
    m_checkChangeBox->setChecked(show);
    m_propertyPanel->showCheckBox(show);
}

void TempWidget::addPointTemp(Common::TezGroup group)
{
    showNewPoint(group);
    setAddIcon(group);
}

void TempWidget::showNewPoint(Common::TezGroup group)
{
    QString tag;
    if (!currentDevTemp(tag))
        return onMsg(tr("未选中设备模板！"));
    showPointTemp(nullptr);
    // After saving, showSavedPoint() appends the new item to whichever list is shown, so that list
    // must already belong to the template the point is made for.
    if (tag != m_listedDevTemp)
        loadPointTemps(tag);

    TezTableModel *model = createPointTempModel({{}, group});
    if (!model)
        return;
    const std::optional<qint64> max = getMaxSeqNo(model->getTableName(), tag);
    if (!max)
        return onMsg(tr("添加失败"));

    // The index after the last row stands for a new row: with 4 rows it is 4. The presets below go
    // into the row shown here, so they have to follow this call.
    m_propertyPanel->setDisplayRow(model, model->rowCount());
    m_propertyPanel->setDotStringPrefix("TAG_NAME", tag);
    m_propertyPanel->setPropertyValue("DEV_TP_NAME", tag);
    // The template stays fixed because SEQ_NO is counted within it, and because
    // removedUnderPanel() looks it up by this value.
    m_propertyPanel->setPropertyEditable("DEV_TP_NAME", false);
    m_propertyPanel->setPropertyValue("POINT_TYPE", Common::groupToPtType(group));
    m_propertyPanel->setPropertyValue("SEQ_NO", QString::number(*max + 1));
    m_propertyPanel->focusProperty("TAG_NAME");
}

void TempWidget::finishAddingPoints(const QString &devTpTag)
{
    // The dialogs only tell that they were accepted, not which points were added, so the whole
    // list is read again.
    loadPointTemps(devTpTag);
    showPointTemp(nullptr);
    showNotice(tr("添加成功!"));
}

void TempWidget::finishRemovingPoints()
{
    removeListItems(m_pointTempList, m_pointTempList->selectedItems());
    showPointTemp(nullptr);
    showNotice(tr("删除点成功!"));
}

/// After a removal that stopped part-way, the list keeps those of the selected points that are
/// still stored.
void TempWidget::removeGonePointItems()
{
    // A selection can span several groups, each with its own template table. Two points of
    // GroupAna and one of GroupDig make two calls of removeGoneItems(), each against the table of
    // its group.
    QMap<Common::TezGroup, QList<QListWidgetItem *>> byGroup;
    for (QListWidgetItem *item : m_pointTempList->selectedItems())
        byGroup[pointOf(item).group].append(item);
    for (auto each = byGroup.cbegin(); each != byGroup.cend(); ++each)
        removeGoneItems(m_pointTempList, each.value(), groupInfo(each.key()).templateTable);
    // The panel is emptied only if what it shows is known to be gone. Otherwise its edits stay.
    if (m_propertyPanel->currentModel() && !removedUnderPanel().isEmpty())
        showPointTemp(nullptr);
}

/// Stores the panel's row together with what \a updateDevices writes, or neither. A notice tells
/// of the success if \a showSaveNotice.
bool TempWidget::savePoint(const std::function<bool()> &updateDevices, bool showSaveNotice)
{
    TezTableModel *model = m_propertyPanel->currentModel();
    if (!model)
        return false;
    const bool isNew = m_propertyPanel->isAppendAct();
    // The merge comes before the panel is read, so that the checks and the write below see the
    // stored values of untouched properties. A new row has nothing stored to merge with.
    if (!isNew && !catchUpWithStoredPoint()) {
        onMsg(tr("保存失败:") + TezTableDataMgr::getInstance()->lastError());
        return false;
    }
    const int row = m_propertyPanel->currentRow();
    const QStringList oldValues = model->getRowData(row);
    const QStringList values = model->unwrapData(m_propertyPanel->getPropertyData());
    if (const QString finding = checkPoint(model, isNew, oldValues, values); !finding.isEmpty()) {
        onMsg(tr("保存失败:") + finding);
        return false;
    }

    // Tells a refusal by \a updateDevices from a row that could not be written. Both make the work
    // fail, but only the second may mean that the point has been deleted, and the messages differ.
    bool devicesRefused = false;
    const auto write = [&] {
        if (!(isNew ? model->addRow(values, true) : model->modifyRow(row, values, true)))
            return false;
        devicesRefused = !updateDevices();
        return !devicesRefused;
    };
    if (!inTransaction(this, [&] { return TezTableDataMgr::getInstance()->atomically(write); })) {
        // If the row could not be written because its point or template is gone,
        // tellRemovedUnderPanel() has already said so, and the general message is left out.
        if (devicesRefused || !tellRemovedUnderPanel())
            onMsg(devicesRefused ? tr("更新失败!") : tr("保存失败"));
        return false;
    }

    // The list still knows the point by its old tag, which the user may just have changed.
    showSavedPoint(pointInRow(model, oldValues).tag, values);
    if (showSaveNotice)
        showNotice(tr("保存成功!"));
    return true;
}

/// Someone else removed what the panel shows: its edits cannot be stored, and must not vanish
/// without a word. Returns whether that is so.
bool TempWidget::tellRemovedUnderPanel()
{
    const QString gone = removedUnderPanel();
    if (gone.isEmpty())
        return false;
    // Without this, onNeedSave() would ask again about edits that can no longer be stored.
    m_propertyPanel->clearModifayFlag();
    if (m_removing)
        return true;
    onMsg(tr("保存失败:") + tr("记录 %1 已不存在").arg(gone));
    if (QListWidgetItem *item = findListItem(m_pointTempList, gone))
        removeListItems(m_pointTempList, {item});
    return true;
}

/// The tag of the panel's point if it has been deleted or, for a new one, of its template if that
/// has. Empty while it is stored, and when the database cannot tell.
QString TempWidget::removedUnderPanel() const
{
    const TezTableModel *model = m_propertyPanel->currentModel();
    const auto gone = [](const QString &table, const QString &tag) {
        // Only a query that worked and found nothing counts as gone. A failed query gives an empty
        // string, so a database error is not taken for a deletion.
        bool exists = false;
        return TezDbDesign().isExistTag(table, tag, exists) && !exists ? tag : QString();
    };
    if (!model)
        return {};
    // A new row is not in the model yet, so the template's tag is read from the panel's data.
    if (m_propertyPanel->isAppendAct()) {
        return gone("dev_temp_def", model->getHeadCols().valueIn(m_propertyPanel->getPropertyData(),
                                                                 "DEV_TP_NAME"));
    }
    // The tag comes from the model's row and not from the panel, where the user may have typed one
    // that is not stored yet.
    return gone(model->getTableName(),
                pointInRow(model, model->getRowData(m_propertyPanel->currentRow())).tag);
}

/// The panel keeps its row while table mode, or a colleague, changes the same point. Saving must
/// not put the old values back, so the properties that the user left alone take the stored ones.
/// False when the stored point cannot be read.
bool TempWidget::catchUpWithStoredPoint()
{
    TezTableModel *model = m_propertyPanel->currentModel();
    const QStringList known = model->getRowData(m_propertyPanel->currentRow());
    const std::optional<QStringList> stored = readRow(model, pointInRow(model, known).tag);
    if (!stored)
        return false;
    const QStringList edited = model->unwrapData(m_propertyPanel->getPropertyData());
    // Compares three states of each column: known from loading, edited in the panel and stored in
    // the database. With known 5, stored 7 and edited 5 the panel takes the 7; with edited 6 it
    // keeps the 6, which then replaces the 7.
    for (int column = 0; column < stored->size(); ++column) {
        if (edited[column] == known[column] && stored->at(column) != known[column])
            m_propertyPanel->setPropertyValue(model->getHeadCols()[column].name,
                                              stored->at(column));
    }
    return true;
}

/// \a oldTag is empty for a new point.
void TempWidget::showSavedPoint(const QString &oldTag, const QStringList &values)
{
    const TezTableModel *model = m_propertyPanel->currentModel();
    const PointTemp point = pointInRow(model, values);
    const QString description = model->getHeadCols().valueIn(values, "DESCRIPTION");
    // Cleared first, so that nothing below mistakes the saved values for pending edits.
    m_propertyPanel->clearModifayFlag();

    if (oldTag.isEmpty()) {
        addPointTempItem(description, point);
        showPointTemp(nullptr);
    } else if (QListWidgetItem *item = findListItem(m_pointTempList, oldTag)) {
        setEntry(item, {point.tag, description});
        item->setToolTip(point.tag);
    }
    if (!isDetailMode())
        onTableTabChanged();
}
