/*
 * Adds templates to the current kit and removes them, keeping two map tables and the kit tree in
 * step. Top-level tree rows are back templates and their children are front templates, each level
 * having its own table. A change is made to the table inside a transaction first, and the tree
 * model follows only when that succeeded, so a failure leaves the tree as it was.
 */
#include "temppluginwidget.h"

#include "data/teztabledatamgr.h"
#include "data/teztablemodel.h"
#include "kittables.h"
#include "listitems.h"
#include "myplugintreemodel.h"
#include "mytemplistwidget.h"
#include "transaction.h"
#include "widgets/messages.h"

#include <QTreeView>

namespace {

TezTableModel *backMapModel()
{
    return TezTableDataMgr::getInstance()->createModel("TEMP_PLUGIN_DEV_MAP.xml");
}

TezTableModel *fesMapModel()
{
    return TezTableDataMgr::getInstance()->createModel("TEMP_PLUGIN_FES_DEV_MAP.xml");
}

TezTableModel::Match mapKey(const QString &kitTag, const QString &templateTag)
{
    return {{"PLUGIN_NAME", kitTag}, {"TEMP_NAME", templateTag}};
}

TezTableModel::Match mapKey(const QString &kitTag, const QString &templateTag,
                            const QString &fesTemplateTag)
{
    TezTableModel::Match key = mapKey(kitTag, templateTag);
    key.insert("FES_TEMP_NAME", fesTemplateTag);
    return key;
}

// The depth of the row decides the key: a child needs its parent's tag as well as its own. A row F
// under B in kit K gives PLUGIN_NAME=K, TEMP_NAME=B, FES_TEMP_NAME=F, while B itself gives only
// the first two.
TezTableModel::Match mapKeyOfRow(const QString &kitTag, const QModelIndex &row)
{
    return row.parent().isValid() ? mapKey(kitTag, tagOf(row.parent()), tagOf(row))
                                  : mapKey(kitTag, tagOf(row));
}

} // namespace

void TempPluginWidget::onAddTempToPlugin()
{
    if (!requireKitToAddTo() || !isKitStored({}))
        return;
    const QList<QListWidgetItem *> items = m_pluginTempList->selectedItems();
    // One template that the kit already has turns down the whole selection, before any row is
    // written.
    for (const QListWidgetItem *item : items) {
        if (m_kitTreeModel->hasChildTag({}, tagOf(item)))
            return onMsg(tr("套件中已存在 %1 模板").arg(item->text()));
    }
    TezTableModel *model = backMapModel();
    if (items.isEmpty() || !model)
        return;

    // all_of() stops at the first row that cannot be added, and its false result makes the
    // transaction fail as a whole.
    const bool added = inTransaction(this, [&] {
        return std::all_of(items.begin(), items.end(), [&](const QListWidgetItem *item) {
            return model->addRow(model->createRow(mapKey(currentKit().tag, tagOf(item))), false);
        });
    });
    if (!added)
        return onMsg(tr("添加后台模板到套件不成功!"));
    for (const QListWidgetItem *item : items)
        m_kitTreeModel->appendEntry(entryOf(item), {});
}

void TempPluginWidget::onAddFesTempToPlugin(const QModelIndex &indexPos)
{
    // It lapses if the tree has to be loaded anew.
    const QPersistentModelIndex target = MyPluginTreeModel::memberIndex(indexPos);
    // The target is tested twice because requireKitToAddTo() shows the current kit, which may
    // reload the tree and so invalidate the persistent index.
    if (!target.isValid() || !requireKitToAddTo() || !target.isValid()
        || !isKitStored({m_kitTreeModel->member(target)}))
        return;
    const QList<QListWidgetItem *> items = m_pluginFesTempList->selectedItems();
    if (items.size() != 1)
        return onMsg(items.isEmpty() ? tr("添加失败") : tr("只能选择一个前置模板"));

    const QString kitTag = currentKit().tag;
    const Entry fesTemplate = entryOf(items.first());
    // An empty string means that the template fits; otherwise it is the reason to show.
    if (const QString refusal = checkFesTemplateFits(kitTag, fesTemplate.tag); !refusal.isEmpty())
        return onMsg(refusal);
    TezTableModel *model = fesMapModel();
    if (!model)
        return;

    const TezTableModel::Match key = mapKey(kitTag, tagOf(target), fesTemplate.tag);
    if (!inTransaction(this, [&] { return model->addRow(model->createRow(key), false); }))
        return onMsg(tr("添加失败"));
    m_kitTreeModel->appendEntry(fesTemplate, target);
    m_kitTree->expand(target);
}

void TempPluginWidget::onAddFesTempToAll()
{
    // value(0) yields null for an empty selection, where first() would not be allowed.
    const QListWidgetItem *item = m_pluginFesTempList->selectedItems().value(0);
    if (!item)
        return onMsg(tr("请选中要添加的前置模板"));
    if (!requireKitToAddTo())
        return;

    // Each member gets its own call and thus its own transaction, so a refusal for one does not
    // undo the others. Members that already have the template are passed over without a message.
    for (int row = 0; row < m_kitTreeModel->rowCount(); ++row) {
        const QModelIndex member = m_kitTreeModel->index(row, 0);
        if (!m_kitTreeModel->hasChildTag(member, tagOf(item)))
            onAddFesTempToPlugin(member);
    }
}

void TempPluginWidget::onRemovePluginOfTemp()
{
    removeSelectedRows(TreeLevel::BackTemplates);
}

void TempPluginWidget::onRemovePluginOfFesTemp()
{
    removeSelectedRows(TreeLevel::FesTemplates);
}

void TempPluginWidget::onRemovePluginTree()
{
    if (!Messages::confirm(this, tr("是否删除套件中的模板？")))
        return;
    // Children go first, while they are still in the tree. Removing a parent row takes its
    // children out of the tree, and their selection with them.
    onRemovePluginOfFesTemp();
    onRemovePluginOfTemp();
}

bool TempPluginWidget::requireKitToAddTo()
{
    if (!m_kitList->currentItem()) {
        onMsg(tr("请先选中要添加的套件"));
        return false;
    }
    showCurrentKit();
    return true;
}

void TempPluginWidget::removeSelectedRows(TreeLevel level)
{
    if (!showCurrentKit())
        return;
    const bool children = level == TreeLevel::FesTemplates;
    // The selection may mix both levels, so only rows of the requested one are kept. These are
    // plain indexes, valid only while the tree is unchanged, hence the single removal from the
    // model at the end.
    QModelIndexList rows;
    for (const QModelIndex &row : m_kitTree->selectionModel()->selectedRows()) {
        if (row.parent().isValid() == children)
            rows.append(row);
    }
    TezTableModel *model = children ? fesMapModel() : backMapModel();
    if (rows.isEmpty() || !model)
        return;

    // Settled before the transaction, because removing templates also removes or empties point-map
    // rows.
    settlePointMapEdits();
    const bool removed = inTransaction(this, [&] {
        return std::all_of(rows.begin(), rows.end(), [&](const QModelIndex &row) {
            return model->removeTableRows(mapKeyOfRow(currentKit().tag, row));
        });
    });
    if (!removed)
        return onMsg(tr("操作失败!"));
    m_kitTreeModel->removeTreeIndexes(rows);
    // The database has removed or emptied the point-map rows of what left the kit.
    clearPointMap();
}
