/*
 * Carries out the operations on whole kits: add, modify, copy, remove, export and import. Those
 * that start from an existing kit first settle the point map's held edits. Add, modify, copy and
 * remove then bring the kit list in line with the stored change and end in finishKitOperation(),
 * which empties the kit page. Imports refill the kit list instead and, when they succeed, both
 * template pages too.
 */
#include "temppluginwidget.h"

#include "data/teztabledatamgr.h"
#include "data/teztablemodel.h"
#include "exchangefiles.h"
#include "festempwidget.h"
#include "kittables.h"
#include "kitworkbook.h"
#include "listitems.h"
#include "records.h"
#include "tempwidget.h"
#include "widgets/messages.h"
#include "widgets/tezpropertydlg.h"
#include "widgets/tezpropertypanel.h"

#include <QAction>
#include <QFileDialog>

namespace {

const QString kitDefinition = "TEMP_PLUGIN.xml";

TezTableModel *allKitsModel()
{
    return TezTableDataMgr::getInstance()->createModel(kitDefinition);
}

TezTableModel *pluginModel(const QString &tag)
{
    return createRecordModel(kitDefinition, tag);
}

} // namespace

void TempPluginWidget::onAddPlugin()
{
    TezTableModel *model = allKitsModel();
    if (!model)
        return;

    if (const std::optional<Entry> kit =
            editRecord(this, tr("添加套件"), model, model->rowCount())) {
        addListItem(m_kitList, *kit);
        finishKitOperation(tr("添加成功!"));
    }
}

void TempPluginWidget::onModifyPlugin()
{
    QListWidgetItem *item = m_kitList->currentItem();
    if (!item)
        return onMsg(tr("请选中要修改的套件"));
    TezTableModel *model = pluginModel(tagOf(item));
    if (!model)
        return;
    // Row 0 is edited below, so the tag must match exactly one row. None means that the listed kit
    // is not in the table.
    if (model->rowCount() != 1)
        return onMsg(tr("模板有错,请重新打开软件"));

    // Done before the dialog, because a successful change ends in finishKitOperation(), which
    // takes the model off the table.
    settlePointMapEdits();
    if (const std::optional<Entry> kit = editRecord(this, tr("修改套件"), model, 0)) {
        setEntry(item, *kit);
        finishKitOperation(tr("修改成功!"));
    }
}

void TempPluginWidget::onCopyPlugin()
{
    if (!m_kitList->currentItem())
        return onMsg(tr("请选中要复制的套件"));
    // Taken before the edits are settled and the dialog opens, so the copy comes from the kit that
    // was current at the start.
    const QString sourceTag = currentKit().tag;
    TezTableModel *model = allKitsModel();
    if (!model)
        return;

    settlePointMapEdits();
    TezPropertyDlg dialog(false, this);
    dialog.panel()->setDisplayRow(model, model->rowCount());
    const std::optional<Entry> copy = askForRecord(dialog, tr("复制套件"));
    if (!copy)
        return;
    // findKit() returns whether the query worked and puts the answer into this variable, so a
    // database error is not mistaken for a free tag.
    bool taken = false;
    if (!findKit(copy->tag, taken))
        return onMsg(tr("数据库链接错误"));
    if (taken)
        return onMsg(tr("标签名已存在,请修改"));

    if (!copyRecord(this, "copyPlugin", sourceTag, *copy))
        return onMsg(tr("复制失败!"));
    addListItem(m_kitList, *copy);
    finishKitOperation(tr("复制成功!"));
}

void TempPluginWidget::onRemovePlugin()
{
    if (!Messages::confirm(this, tr("是否删除套件？")))
        return;
    TezTableModel *model = allKitsModel();
    if (!model)
        return;
    // Removal works on the selection, which may hold several kits, whereas modify, copy and export
    // use the current item.
    if (m_kitList->selectedItems().isEmpty())
        return onMsg(tr("请选中套件"));

    settlePointMapEdits();
    if (removeSelectedRecords(this, model, m_kitList, tr("删除套件失败!")))
        finishKitOperation(tr("删除套件成功!"));
}

void TempPluginWidget::onExportPlugin()
{
    if (!m_kitList->currentItem())
        return onMsg(tr("请选中需要导出的套件"));

    // The export gets only the kit's tag and a path, so edits still held in the table would be
    // missing from the workbook.
    settlePointMapEdits();
    const Entry kit = currentKit();
    const QString proposal =
        proposedWorkbook(ExchangeFolder::Kits, kit.description + '_' + kit.tag);
    const QString path = QFileDialog::getSaveFileName(this, tr("保存套件"), proposal, "*.xlsx");
    if (path.isEmpty())
        return;

    if (const QString error = exportPluginFile(kit.tag, path); !error.isEmpty())
        return onMsg(exportFailedText(kit.description, error));
    onMsg(exportDoneText(path));
    showNotice(exportDoneText(path));
}

void TempPluginWidget::onImportPlugin()
{
    const QStringList paths = QFileDialog::getOpenFileNames(
        this, tr("套件导入"), exchangeFolder(ExchangeFolder::Kits), "Excel (*.xlsx)");
    if (!paths.isEmpty())
        importKits(paths);
}

void TempPluginWidget::onImportPluginFromTitle()
{
    // The sending menu action carries the workbook's path as its data. With another sender, or
    // with an empty path, nothing is imported.
    const auto action = qobject_cast<QAction *>(sender());
    if (action && !action->data().toString().isEmpty())
        importKits({action->data().toString()});
}

void TempPluginWidget::finishKitOperation(const QString &notice)
{
    clearKitPage();
    showNotice(notice);
}

void TempPluginWidget::importKits(const QStringList &paths)
{
    if (const QString failure = importEach(paths, importPluginFile); !failure.isEmpty()) {
        onMsg(failure);
        // The list is refilled after a failure too, since some of the chosen files may already
        // have been imported.
        return onRefreshplugin();
    }
    onRefreshplugin();
    m_fesTempPage->onRefresh();
    m_tempPage->onRefresh();
    showNotice(tr("导入成功"));
}
