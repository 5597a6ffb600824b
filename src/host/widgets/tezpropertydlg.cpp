/*
 * Wraps a property panel in a dialog whose OK must get past several gates: the row still exists,
 * the panel's check finds nothing and, with m_saveOnAccept, the write succeeds. Each gate yields
 * an error text, and an empty one lets the dialog close. The caller fills the panel between
 * construction and exec().
 */
#include "widgets/tezpropertydlg.h"

#include "data/teztabledatamgr.h"
#include "data/teztablemodel.h"
#include "widgets/messages.h"
#include "widgets/tezpropertypanel.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

TezPropertyDlg::TezPropertyDlg(bool saveOnAccept, QWidget *parent)
    : QDialog(parent)
    , m_saveOnAccept(saveOnAccept)
    , m_panel(new TezPropertyPanel(this))
{
    auto buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &TezPropertyDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TezPropertyDlg::reject);

    auto layout = new QVBoxLayout(this);
    layout->addWidget(m_panel, 1);
    layout->addWidget(buttons);
}

void TezPropertyDlg::accept()
{
    // The model can vanish while the dialog is open. check() would then return an empty text,
    // which reads as success.
    QString error = m_panel->currentModel() ? m_panel->check() : tr("记录已不存在");
    if (error.isEmpty() && m_saveOnAccept)
        error = storeRow();
    if (!error.isEmpty()) {
        Messages::warn(this, error);
        return;
    }
    QDialog::accept();
}

void TezPropertyDlg::showEvent(QShowEvent *event)
{
    const TezTableModel *model = m_panel->currentModel();
    // Done on show, since the constructor has no row yet to name. A title that the caller has set
    // stays.
    if (model && windowTitle().isEmpty())
        setWindowTitle((m_panel->isAppendAct() ? tr("添加%1") : tr("修改%1")).arg(model->title()));
    QDialog::showEvent(event);
}

QString TezPropertyDlg::storeRow()
{
    TezTableModel *model = m_panel->currentModel();
    const QStringList values = m_panel->getPropertyData();
    const bool stored = m_panel->isAppendAct()
                            ? model->addRow(values, true)
                            : model->modifyRow(m_panel->currentRow(), values, true);
    if (!stored)
        return tr("保存失败:%1").arg(TezTableDataMgr::getInstance()->lastError());
    // The stored values become the baseline, so propertyIsChanged() is false for a caller who asks
    // after exec().
    m_panel->clearModifayFlag();
    return {};
}
