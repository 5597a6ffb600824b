#include "temppluginwidget.h"

#include "common.h"
#include "data/sqltext.h"
#include "data/teztabledatamgr.h"
#include "data/teztablemodel.h"
#include "exchangefiles.h"
#include "festempwidget.h"
#include "kittables.h"
#include "kitworkbook.h"
#include "listitems.h"
#include "tempwidget.h"
#include "transaction.h"
#include "widgets/messages.h"
#include "widgets/tezmsgcontrl.h"
#include "widgets/tezpropertydlg.h"
#include "widgets/tezpropertypanel.h"

#include <QAction>
#include <QFileDialog>

#include <optional>

namespace {

const QString kitDefinition = "TEMP_PLUGIN.xml";

TezTableModel *allKitsModel()
{
    return TezTableDataMgr::getInstance()->createModel(kitDefinition);
}

TezTableModel *pluginModel(const QString &tag)
{
    return TezTableDataMgr::getInstance()->createModel(
        Common::createViewName(kitDefinition, sqlEquals("TAG_NAME", tag)));
}

/// Shows a row of the kit table in the record dialog. Nothing when the user cancels.
std::optional<Entry> askForKit(QWidget *parent, const QString &title, TezTableModel *model, int row,
                               bool saveOnAccept)
{
    TezPropertyDlg dialog(saveOnAccept, parent);
    dialog.setWindowTitle(title);
    dialog.panel()->setDisplayRow(model, row);
    if (dialog.exec() != QDialog::Accepted)
        return {};

    const QStringList values = model->unwrapData(dialog.panel()->getPropertyData());
    const ColMgrDataList &columns = model->getHeadCols();
    return Entry{columns.valueIn(values, "TAG_NAME"), columns.valueIn(values, "DESCRIPTION")};
}

/// Lets the user edit and store a row of the kit table. Nothing unless it is stored.
std::optional<Entry> editKit(TezWidget *page, const QString &title, TezTableModel *model, int row)
{
    std::optional<Entry> kit;
    const bool stored = inTransaction(page, [&] {
        kit = askForKit(page, title, model, row, true);
        return kit.has_value();
    });
    return stored ? kit : std::nullopt;
}

} // namespace

void TempPluginWidget::onAddPlugin()
{
    TezTableModel *model = allKitsModel();
    if (!model)
        return;

    if (const std::optional<Entry> kit = editKit(this, tr("添加套件"), model, model->rowCount())) {
        addListItem(m_kitList, kit->description, kit->tag);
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
    if (model->rowCount() != 1)
        return onMsg(tr("模板有错,请重新打开软件"));

    settlePointMapEdits();
    if (const std::optional<Entry> kit = editKit(this, tr("修改套件"), model, 0)) {
        item->setText(kit->description);
        item->setData(TagRole, kit->tag);
        finishKitOperation(tr("修改成功!"));
    }
}

void TempPluginWidget::onCopyPlugin()
{
    if (!m_kitList->currentItem())
        return onMsg(tr("请选中要复制的套件"));
    const QString sourceTag = currentKit().tag;
    TezTableModel *model = allKitsModel();
    if (!model)
        return;

    settlePointMapEdits();
    const std::optional<Entry> copy =
        askForKit(this, tr("复制套件"), model, model->rowCount(), false);
    if (!copy)
        return;
    bool taken = false;
    if (!findKit(copy->tag, taken))
        return onMsg(tr("数据库链接错误"));
    if (taken)
        return onMsg(tr("标签名已存在,请修改"));

    const bool copied = inTransaction(this, [&] {
        return TezTableDataMgr::getInstance()->callProcedure(
            "copyPlugin", {sourceTag, copy->tag, copy->description});
    });
    if (!copied)
        return onMsg(tr("复制失败!"));
    addListItem(m_kitList, copy->description, copy->tag);
    finishKitOperation(tr("复制成功!"));
}

void TempPluginWidget::onRemovePlugin()
{
    if (!Messages::confirm(this, tr("是否删除套件？")))
        return;
    TezTableModel *model = allKitsModel();
    if (!model)
        return;
    const QList<QListWidgetItem *> items = m_kitList->selectedItems();
    if (items.isEmpty())
        return onMsg(tr("请选中套件"));

    settlePointMapEdits();
    const TransactionResult removed = inTransaction(this, [&] {
        return std::all_of(items.begin(), items.end(), [model](const QListWidgetItem *item) {
            return model->removeTableRows(TezTableModel::Match{{"TAG_NAME", tagOf(item)}});
        });
    });
    if (removed.workFailed)
        onMsg(tr("删除套件失败!"));
    if (!removed)
        return;
    removeListItems(m_kitList, items);
    finishKitOperation(tr("删除套件成功!"));
}

void TempPluginWidget::onExportPlugin()
{
    if (!m_kitList->currentItem())
        return onMsg(tr("请选中需要导出的套件"));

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
    TezMsgContrl::getInstance()->showMsg(exportDoneText(path), this);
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
    const auto action = qobject_cast<QAction *>(sender());
    if (action && !action->data().toString().isEmpty())
        importKits({action->data().toString()});
}

void TempPluginWidget::finishKitOperation(const QString &notice)
{
    clearKitPage();
    TezMsgContrl::getInstance()->showMsg(notice, this);
}

void TempPluginWidget::importKits(const QStringList &paths)
{
    for (const QString &path : paths) {
        if (const QString error = importPluginFile(path); !error.isEmpty()) {
            onMsg(importFailedText(path, error));
            onRefreshplugin();
            return;
        }
    }
    onRefreshplugin();
    m_fesTempPage->onRefresh();
    m_tempPage->onRefresh();
    TezMsgContrl::getInstance()->showMsg(tr("导入成功"), this);
}
