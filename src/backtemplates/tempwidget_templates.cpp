/*
 * Adds, changes, copies, deletes, instantiates, exports and imports device templates, mostly
 * working on the selection in m_tempList. A slot typically makes sure of its selection and model,
 * lets a dialog collect the input, and updates the list and page only after the work has
 * succeeded. Cancelling a dialog ends the slot without a message. currentDevTempModel() supplies
 * the view of one record that changing, copying and instantiating share. Instantiating and
 * importing call onRefresh() instead of editing single list items.
 */
#include "tempwidget.h"

#include "backworkbook.h"
#include "data/tezdbdesign.h"
#include "data/teztabledatamgr.h"
#include "data/teztablemodel.h"
#include "exchangefiles.h"
#include "listitems.h"
#include "records.h"
#include "tezbatchinstancedlg.h"
#include "widgets/messages.h"
#include "widgets/tezpropertydlg.h"
#include "widgets/tezpropertypanel.h"

#include <QFileDialog>
#include <QScopedValueRollback>

namespace {

const QString devTempDefinition = "DEV_TEMP_DEF.xml";

// Unlike createDevTempModel(), this is not narrowed to one tag. It serves where a record is added,
// where several are removed, and where a new name is entered.
TezTableModel *allDevTempsModel()
{
    return TezTableDataMgr::getInstance()->createModel(devTempDefinition);
}

TezTableModel *createDevTempModel(const QString &tag)
{
    return createRecordModel(devTempDefinition, tag);
}

} // namespace

void TempWidget::onAddDevTemp()
{
    TezTableModel *model = allDevTempsModel();
    if (!model)
        return;
    // The index after the last row asks for a new record. onModifyDevTemp() passes 0 instead, the
    // only row of its model.
    const std::optional<Entry> record =
        editRecord(this, tr("添加设备模板"), model, model->rowCount());
    if (!record)
        return;

    addDevTempItem(*record);
    resetPage();
    showNotice(tr("添加成功!"));
}

void TempWidget::onModifyDevTemp()
{
    QListWidgetItem *item = m_tempList->currentItem();
    if (!item)
        return onMsg(tr("请选中要修改的设备模板"));
    TezTableModel *model = currentDevTempModel(tr("模板有错,请重新打开软件"));
    if (!model)
        return;
    // Under a new tag of its template the panel's point could no longer be saved.
    if (m_propertyPanel->propertyIsChanged())
        showPointTemp(nullptr);
    const std::optional<Entry> record = editRecord(this, tr("修改设备模板"), model, 0);
    if (!record)
        return;

    // The tag may have changed as well, and later lookups go by the tag that the item holds.
    setEntry(item, *record);
    resetPage();
    showNotice(tr("修改成功!"));
}

void TempWidget::onCopyDevTemp()
{
    QString sourceTag;
    if (!currentDevTemp(sourceTag))
        return;
    TezTableModel *model = currentDevTempModel(tr("模板信息有误,请重新打开软件"));
    if (!model)
        return;

    TezPropertyDlg dialog(false, this);
    TezPropertyPanel *panel = dialog.panel();
    panel->setDisplayRow(model, 0);
    // Only these three may differ from the source, and the check rule is set to match. Tag and
    // description are emptied, so the user has to give the copy its own.
    panel->setPropertyEditableOnly({"TAG_NAME", "DESCRIPTION", "DEV_TEMP_GRP"}, true);
    panel->setCheckRule(TezPropertyPanel::CheckEditable);
    panel->setPropertyValue("TAG_NAME", "");
    panel->setPropertyValue("DESCRIPTION", "");
    const std::optional<Entry> copy = askForRecord(dialog, tr("复制设备模板"));
    if (!copy)
        return;
    // A tag already in use is found before the transaction starts, so it gets a message of its own
    // and nothing has been written by then. The flag counts only if the query worked.
    bool taken = false;
    if (!TezDbDesign().isExistDevTemp(copy->tag, taken))
        return onMsg(tr("复制失败!\n%1").arg(TezTableDataMgr::getInstance()->lastError()));
    if (taken)
        return onMsg(tr("标签名已存在,请修改"));

    const TransactionResult copied = copyRecord(this, "copyDevTemp", sourceTag, *copy);
    if (copied.workFailed)
        onMsg(tr("复制失败!"));
    if (!copied)
        return;
    addDevTempItem(*copy);
    resetPage();
    showNotice(tr("复制成功!"));
}

void TempWidget::onRemoveDevTemp()
{
    if (!Messages::confirm(this, tr("是否删除后台模板？")))
        return;
    TezTableModel *model = allDevTempsModel();
    if (!model)
        return;
    const QList<QListWidgetItem *> items = m_tempList->selectedItems();
    if (items.isEmpty())
        return onMsg(tr("请选中设备模板"));
    if (!confirmForcedRemoval(items))
        return;
    // The points go with their templates, and the panel may show one of them. The flag keeps
    // tellRemovedUnderPanel() quiet about that, and it is set only after the user has agreed to
    // everything.
    const QScopedValueRollback<bool> removing(m_removing, true);
    // A failure may come part-way: if the second of three templates fails, the first is already
    // gone. The page stays as it is if the template whose points are listed is still there.
    if (!removeSelectedRecords(this, model, m_tempList, tr("删除设备模板失败!"))) {
        // Those before the failure are gone, and their points with them.
        if (!m_listedDevTemp.isEmpty() && !findListItem(m_tempList, m_listedDevTemp))
            resetPage();
        return;
    }
    resetPage();
    showNotice(tr("删除设备模板成功!"));
}

void TempWidget::onInstDevTemp()
{
    QString tag;
    if (!currentDevTemp(tag))
        return onMsg(tr("请选中模板"));
    TezTableModel *devices = TezTableDataMgr::getInstance()->createModel("DEV_INFO.xml");
    if (!devices)
        return;
    const TezTableModel *model = currentDevTempModel(tr("模板信息有误,请重新打开软件"));
    if (!model)
        return;

    TezBatchInstanceDlg dialog;
    TezPropertyPanel *panel = dialog.panel();
    // The dialog gets a new device row with the template and its device type filled in. Both are
    // then locked, so that the device cannot disagree with its template.
    panel->setDisplayRow(devices, devices->rowCount());
    panel->setPropertyValue("DEV_TP_NAME", tag);
    panel->setPropertyValue("DEV_TYPE",
                            model->getHeadCols().valueIn(model->getRowData(0), "DEV_TYPE_ID"));
    panel->setPropertyEditable(QStringList{"DEV_TP_NAME", "DEV_TYPE"}, false);
    // The prefix only fills the place of the location. For a single device the dialog keeps what
    // follows the last dot, so "XX.P1" counts as "P1", and puts the location's tag in front.
    panel->setDotStringPrefix("TAG_NAME", "XX");
    if (dialog.exec() != QDialog::Accepted)
        return;
    onRefresh();
    resetPage();
}

void TempWidget::onExportTemp()
{
    Entry record;
    if (!currentDevTemp(record.tag) || !currentDevTempText(record.description))
        return onMsg(tr("请选中需要导出的设备模板"));

    // The description and the tag make up the proposed name: "Pump" and "T1" give "Pump_T1".
    const QString proposal =
        proposedWorkbook(ExchangeFolder::BackTemplates, record.description + '_' + record.tag);
    const QString path = QFileDialog::getSaveFileName(this, tr("保存模板"), proposal, "*.xlsx");
    if (path.isEmpty())
        return;

    if (const QString error = BackWorkbook::exportTempFile(record.tag, path); !error.isEmpty())
        return onMsg(exportFailedText(record.description, error));
    showNotice(exportDoneText(path));
}

void TempWidget::onImportTemp()
{
    const QString path = QFileDialog::getOpenFileName(
        this, tr("模板导入"), exchangeFolder(ExchangeFolder::BackTemplates), "EXCEL (*.xlsx)");
    if (path.isEmpty())
        return;

    // The callback lets the import ask for another tag. The result is empty on success and
    // otherwise holds the text to show.
    const QString error =
        BackWorkbook::importTempFile(path, [this](Entry &record) { return askForFreeTag(record); });
    if (!error.isEmpty())
        return onMsg(importFailedText(path, error));
    onRefresh();
    resetPage();
    showNotice(tr("导入成功!"));
}

/// A view of the current template's one record, or null.
TezTableModel *TempWidget::currentDevTempModel(const QString &textIfGone)
{
    // Null has two causes. Without a model nothing is said here, while a record count other than
    // one is reported with \a textIfGone. Callers therefore just return on null.
    TezTableModel *model = createDevTempModel(currentTag(m_tempList));
    if (!model || model->rowCount() == 1)
        return model;
    onMsg(textIfGone);
    return nullptr;
}

// Asks separately about each template that has devices: with two such among three selected, there
// are up to two questions. A single refusal keeps all of them, since the caller removes nothing
// unless this returns true. A failed query counts as a refusal too, because devices might exist.
bool TempWidget::confirmForcedRemoval(const QList<QListWidgetItem *> &items)
{
    const QString question = tr("该模板 %1 存在已实例化的设备 \n 是否强制删除此模板?");
    for (const QListWidgetItem *item : items) {
        bool hasDevices = false;
        if (!TezDbDesign().isExistDevTempInDevInfo(tagOf(item), hasDevices)) {
            onMsg(tr("删除设备模板失败!\n%1").arg(TezTableDataMgr::getInstance()->lastError()));
            return false;
        }
        if (hasDevices && !Messages::confirm(this, question.arg(item->text())))
            return false;
    }
    return true;
}

// Returns an empty string once \a record holds the new tag and description, or else the reason why
// the import cannot go on. The record is changed only after the user has agreed and entered a
// name.
QString TempWidget::askForFreeTag(Entry &record)
{
    const QString refusal = tr("存在同名模板%1,无法导入").arg(record.tag);
    if (!Messages::confirm(this, tr("存在同名模板%1,是否修改模板标签名?").arg(record.tag)))
        return refusal;
    TezTableModel *model = allDevTempsModel();
    if (!model)
        return tr("缺失模板xml配置");

    const std::optional<Entry> renamed = askForName(this, tr("请输入新的模板名称和描述"), model);
    if (!renamed)
        return refusal;
    record = *renamed;
    return {};
}
