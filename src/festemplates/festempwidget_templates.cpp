/*
 * Adds, edits, removes and copies the template records themselves, keeping the template list in
 * step with the database. A list entry is added or changed only once the record operation has
 * returned a result, so a cancelled or failed one leaves the list alone. Every success ends in
 * finishTemplateOperation(), which empties the table.
 */
#include "festempwidget.h"

#include "data/tezdbdesign.h"
#include "data/teztabledatamgr.h"
#include "data/teztablemodel.h"
#include "festemplaterecords.h"
#include "listitems.h"
#include "records.h"
#include "widgets/messages.h"
#include "widgets/teztable.h"

namespace {

TezTableModel *newTemplateModel()
{
    return TezTableDataMgr::getInstance()->createModel("FES_DEV_TEMP_DEF_FOR_ADD.xml");
}

} // namespace

void FesTempWidget::onAddDevTemp()
{
    TezTableModel *model = newTemplateModel();
    if (!model)
        return;

    if (const std::optional<Entry> record = editRecord(this, {}, model, model->rowCount())) {
        addListItem(m_tempList, *record);
        finishTemplateOperation(tr("添加成功！"));
    }
}

void FesTempWidget::onModifyDevTemp()
{
    const QString tag = currentTag(m_tempList);
    if (tag.isEmpty())
        return onMsg(tr("请选中要修改的模板"));
    TezTableModel *model = FesTemplateRecords::modelOf(tag);
    if (!model)
        return;
    // The editor below works on row 0, so the tag must lead to exactly one record.
    if (model->rowCount() != 1)
        return onMsg(tr("该模板在数据库中的数据不唯一"));

    const std::optional<Entry> record = editRecord(this, {}, model, 0);
    if (!record)
        return;
    // Looked up by the tag from before the edit, because the edited record may carry a different
    // one.
    if (QListWidgetItem *item = findListItem(m_tempList, tag))
        setEntry(item, *record);
    finishTemplateOperation(tr("修改成功！"));
}

void FesTempWidget::onRemoveDevTemp()
{
    if (!Messages::confirm(this, tr("是否删除前置模板？")))
        return;
    const QList<QListWidgetItem *> items = m_tempList->selectedItems();
    if (items.isEmpty())
        return;
    TezTableModel *model =
        TezTableDataMgr::getInstance()->createModel(FesTemplateRecords::definition);
    // The questions about devices in use come last, once there is something to remove and a model
    // to remove it with.
    if (!model || !confirmRemovalInUse(items))
        return;

    if (removeSelectedRecords(this, model, m_tempList, tr("删除失败")))
        finishTemplateOperation(tr("删除设备成功"));
}

void FesTempWidget::onCopyFesTemp()
{
    const QString sourceTag = currentTag(m_tempList);
    TezTableModel *model = newTemplateModel();
    if (sourceTag.isEmpty() || !model)
        return;

    const std::optional<Entry> copy = askForName(this, tr("复制前置设备模板"), model);
    if (!copy)
        return;
    bool taken = false;
    // The return value tells whether the query worked, and taken tells whether the tag exists.
    // Both are needed: after a failed query, taken says nothing.
    if (!FesTemplateRecords::find(copy->tag, taken))
        return onMsg(tr("数据库链接错误"));
    if (taken)
        return onMsg(tr("标签名已存在,请修改"));

    if (!copyRecord(this, "copyFesTemp", sourceTag, *copy))
        return onMsg(tr("复制失败!"));
    addListItem(m_tempList, *copy);
    finishTemplateOperation(tr("复制成功!"));
}

/// Asks about each of the templates that devices were made from. True if all may go.
bool FesTempWidget::confirmRemovalInUse(const QList<QListWidgetItem *> &items)
{
    // Both texts go into one arg() call, which replaces in a single pass, so a %2 inside a
    // template's name is not taken for a placeholder.
    const QString question = tr("有以下RTU引用了模板%1:\n%2 \n 是否强制删除此模板?");
    for (const QListWidgetItem *item : items) {
        QStringList rtus;
        if (!TezDbDesign().isExistFesDevByTemp(tagOf(item), rtus)) {
            onMsg(tr("链接数据库查询失败"));
            return false;
        }
        // A template without devices passes unasked. The first refusal, like a failed query, stops
        // the removal of the whole selection.
        if (!rtus.isEmpty()
            && !Messages::confirm(this, question.arg(item->text(), rtus.join('\n'))))
            return false;
    }
    return true;
}

void FesTempWidget::finishTemplateOperation(const QString &notice)
{
    m_table->setModel(nullptr);
    showNotice(notice);
}
