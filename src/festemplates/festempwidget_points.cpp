/*
 * Adds, changes, copies and removes the rows of the template shown in the table. Adding starts
 * from the kind of the current tab, copying from the kind of the rows shown. modelToAddTo() and
 * modelToCopyIn() do the checks and return null when there is nothing to work on, so callers just
 * test the pointer. Additions, copies and removals are stored through the table's model within
 * inTransaction(); a modification is left to its own dialog.
 */
#include "festempwidget.h"

#include "columnsync.h"
#include "data/teztablemodel.h"
#include "fesrowkinds.h"
#include "listitems.h"
#include "tezfestemppointmodifydlg.h"
#include "transaction.h"
#include "widgets/messages.h"
#include "widgets/tezpropertydlg.h"
#include "widgets/tezpropertypanel.h"
#include "widgets/teztable.h"

void FesTempWidget::onAddTempPoint()
{
    // Data blocks and constants branch off before the presets, since they take neither POINT_TYPE
    // nor a first SEQ_NO from here.
    if (currentCode() == FesRowKinds::DataBlock)
        return onAddTempPointDataBlock();
    if (currentCode() == FesRowKinds::Const)
        return onAddTempPointConst();
    TezTableModel *model = modelToAddTo();
    if (!model)
        return;

    QMap<QString, QString> presets{{"POINT_TYPE", FesRowKinds::getPointTempType(currentCode())}};
    // Only the first row of an empty table is given a number, 0. With rows present, SEQ_NO is not
    // preset.
    if (model->rowCount() == 0)
        presets.insert("SEQ_NO", "0");
    if (addTempRow(model, presets))
        m_table->reFresh();
}

void FesTempWidget::onAddTempPointDataBlock()
{
    if (TezTableModel *model = modelToAddTo())
        addTempRow(model, {});
}

void FesTempWidget::onAddTempPointConst()
{
    if (TezTableModel *model = modelToAddTo())
        addTempRow(model, {});
}

void FesTempWidget::onModifyTempPoint()
{
    TezTableModel *model = m_table->tableModel();
    if (!model)
        return;
    if (!showsCurrentTemplate())
        return onMsg(tr("请选中要修改的模板"));
    if (!m_table->currentIndex().isValid())
        return onMsg(tr("请选中要修改的行"));

    // The dialog is built for m_shownTemplate, which showsCurrentTemplate() has just matched with
    // the list's current item.
    TezFesTempPointModifyDlg dialog(m_shownTemplate);
    dialog.panel()->setDisplayRow(model, m_table->currentIndex().row());
    dialog.panel()->setDotStringPrefix("TAG_NAME", m_shownTemplate);
    dialog.panel()->relayoutByEditable();
    if (dialog.exec() == QDialog::Accepted)
        m_table->reFresh();
}

void FesTempWidget::onCopyTempPoint()
{
    if (m_shownCode == FesRowKinds::DataBlock)
        return onCopyTempPointDataBlock();
    if (TezTableModel *model = modelToCopyIn())
        copyCurrentRow(model, qint64(model->getMaxValue("SEQ_NO")) + 1);
}

void FesTempWidget::onCopyTempPointDataBlock()
{
    if (TezTableModel *model = modelToCopyIn())
        copyCurrentRow(model, model->rowCount() + 1);
}

void FesTempWidget::onRemoveTempPoint()
{
    const QList<int> rows = selectedRows(m_table);
    if (rows.isEmpty())
        return Messages::inform(this, tr("请至少选择一条数据！"));
    TezTableModel *model = m_table->tableModel();
    if (!Messages::confirm(this, tr("是否删除前置测点？")) || !model)
        return;

    // The row numbers were collected before the question was asked, and all of them are removed by
    // one call in one transaction.
    const TransactionResult removed =
        inTransaction(this, [&] { return model->removeTableRows(rows); });
    if (removed.workFailed)
        onMsg(tr("删除失败!"));
    if (removed)
        showNotice(tr("删除成功"));
}

/// The table's model, if it holds the rows of the current template.
TezTableModel *FesTempWidget::modelToAddTo()
{
    TezTableModel *model = m_table->tableModel();
    // A missing model is refused with a message only if no template is current. Otherwise null is
    // returned silently.
    if (currentTag(m_tempList).isEmpty() || (model && !showsCurrentTemplate())) {
        onMsg(tr("请选中要添加测点的模板!"));
        return nullptr;
    }
    return model;
}

/// Lets the user fill in a new row of the shown template, and stores it. True if it is stored.
bool FesTempWidget::addTempRow(TezTableModel *model, const QMap<QString, QString> &presets)
{
    TezPropertyDlg dialog(false, this);
    TezPropertyPanel *panel = dialog.panel();
    panel->setDisplayRow(model, model->rowCount());
    panel->setDotStringPrefix("TAG_NAME", m_shownTemplate);
    panel->setPropertyValue("DEV_TP_NAME", m_shownTemplate);
    // Applied after the row and its template are set, so a preset wins over what the panel already
    // holds.
    for (auto preset = presets.begin(); preset != presets.end(); ++preset)
        panel->setPropertyValue(preset.key(), preset.value());
    if (dialog.exec() != QDialog::Accepted)
        return false;

    const bool added =
        inTransaction(this, [&] { return model->addRow(panel->getPropertyData(), true); });
    if (added)
        showNotice(tr("添加成功"));
    else
        onMsg(tr("添加失败"));
    return added;
}

/// The table's model, if it has a current row.
TezTableModel *FesTempWidget::modelToCopyIn()
{
    // Only the table's current row counts here, not the selection.
    if (m_table->currentIndex().isValid())
        return m_table->tableModel();
    onMsg(tr("请选中要复制的模板点"));
    return nullptr;
}

/// The copy's name ends in \a number, which is also its SEQ_NO if it has one.
void FesTempWidget::copyCurrentRow(TezTableModel *model, qint64 number)
{
    const ColMgrDataList &columns = model->getHeadCols();
    const QString suffix = QString::number(number);
    QStringList row = model->getRowData(m_table->currentIndex().row());
    // The number is appended to the whole name and replaces nothing: P7 copied with number 8
    // becomes P78. The row is a local copy, so the original keeps its name, and all columns not
    // set here carry over unchanged.
    columns.setValueIn(row, "TAG_NAME", columns.valueIn(row, "TAG_NAME") + suffix);
    columns.setValueIn(row, "SEQ_NO", suffix);

    if (inTransaction(this, [&] { return model->addRow(row, true); }).workFailed)
        onMsg(tr("复制点失败!"));
}
