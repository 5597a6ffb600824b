/*
 * Turns the device shown in the panel into one stored device or a series of them. OK first runs
 * takeRtu(), which copies the RTU's values into the panel, then instSingle() or instBatch(). Both
 * pass their work to store(), which checks the panel, runs the work in one transaction and closes
 * the dialog on success. The panel's tag is only a placeholder; addDevice() builds the real one
 * for each device.
 */
#include "tezbatchfesdevdlg.h"

#include "batchsettingsgroup.h"
#include "data/tezdbdesign.h"
#include "data/teztablemodel.h"
#include "transaction.h"
#include "widgets/messages.h"
#include "widgets/tezpropertypanel.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>

namespace {

/// Stores \a row as a device of that name. The database gives it its template's rows.
bool addDevice(TezTableModel &model, QStringList row, const QString &name,
               const QString &description)
{
    // The row came by value, so these changes stay with this device. RTU tag R1 and name D2 give
    // the tag R1.D2.
    const ColMgrDataList &columns = model.getHeadCols();
    columns.setValueIn(row, "TAG_NAME", columns.valueIn(row, "RTU_TAG") + '.' + name);
    columns.setValueIn(row, "DEV_NAME", name);
    columns.setValueIn(row, "DEV_DESC", description);
    return model.addRow(row, false);
}

} // namespace

TezBatchFesDevDlg::TezBatchFesDevDlg(QWidget *parent)
    : QDialog(parent)
    , m_panel(new TezPropertyPanel(this))
    , m_batchMode(new QCheckBox(tr("批量实例设备"), this))
    , m_batch(new BatchSettingsGroup(tr("批量设置"), this))
{
    setWindowTitle(tr("批量实例化"));
    m_panel->setMinimumSize(400, 400);
    // Matches the unchecked box. toggled() fires only on a change, so nothing else would hide the
    // group at the start.
    m_batch->hide();

    auto buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    auto grid = new QGridLayout(this);
    grid->addWidget(m_panel, 0, 0, 1, 2);
    grid->addWidget(m_batchMode, 1, 0);
    grid->addWidget(buttons, 1, 1);
    grid->addWidget(m_batch, 2, 0, 1, 2);

    connect(buttons, &QDialogButtonBox::accepted, this, &TezBatchFesDevDlg::onOk);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_batchMode, &QCheckBox::toggled, this, &TezBatchFesDevDlg::onCheckBatchInst);
}

void TezBatchFesDevDlg::onOk()
{
    // The model is tested first because takeRtu() reads through value(), which dereferences it.
    if (!m_panel->currentModel() || !takeRtu())
        return;
    if (m_batchMode->isChecked())
        instBatch();
    else
        instSingle();
}

void TezBatchFesDevDlg::onCheckBatchInst(bool check)
{
    m_batch->setVisible(check);
}

void TezBatchFesDevDlg::onMsg(const QString &msg)
{
    Messages::inform(this, msg);
}

/// Puts what a device has from the chosen RTU into the panel.
bool TezBatchFesDevDlg::takeRtu()
{
    const QString rtuTag = value("RTU_TAG");
    // A value of -1 counts as no RTU, just like an empty one.
    if (rtuTag.isEmpty() || rtuTag == "-1") {
        onMsg(tr("请先选择RTU"));
        return false;
    }
    QString description;
    QString number;
    QString location;
    QString subsystem;
    if (!TezDbDesign().getRtuDesc(rtuTag, description, number, location, subsystem)) {
        onMsg(tr("查询RTU信息失败!"));
        return false;
    }

    // These overwrite what the panel held, so choosing another RTU and pressing OK again replaces
    // the values of the earlier one.
    m_panel->setPropertyValue("RTU_NO", number);
    m_panel->setPropertyValue("LOCATION_ID", location);
    m_panel->setPropertyValue("SUB_SYSTEM", subsystem);
    // A stand-in that passes the panel's check; each device gets its own tag as it is stored.
    m_panel->setDotStringPrefix("TAG_NAME", rtuTag);
    m_panel->setPropertyValue("TAG_NAME", "XX");
    return true;
}

void TezBatchFesDevDlg::instSingle()
{
    store([this] {
        return addDevice(*m_panel->currentModel(), m_panel->getPropertyData(), value("DEV_NAME"),
                         value("DEV_DESC"));
    });
}

void TezBatchFesDevDlg::instBatch()
{
    if (const QString error = m_batch->checkBatchFormat(); !error.isEmpty())
        return onMsg(error);
    // The first device stands in for the batch, so that the panel's check in store() sees a name
    // and a description.
    m_panel->setPropertyValue("DEV_NAME", m_batch->nameAt(0));
    m_panel->setPropertyValue("DEV_DESC", m_batch->descriptionAt(0));

    store([this] {
        // Read once, inside the transaction's work, and shared by all devices. In a batch of
        // three, a failure at index 1 returns false and index 2 is not tried.
        const QStringList row = m_panel->getPropertyData();
        for (int index = 0; index < m_batch->count(); ++index) {
            if (!addDevice(*m_panel->currentModel(), row, m_batch->nameAt(index),
                           m_batch->descriptionAt(index)))
                return false;
        }
        return true;
    });
}

void TezBatchFesDevDlg::store(const std::function<bool()> &addDevices)
{
    // Runs before the transaction starts, so incomplete input costs no database work. It relies on
    // takeRtu() having filled in the tag.
    if (const QString error = m_panel->check(); !error.isEmpty())
        return onMsg(error);

    // The result tells three failures apart: not started, work failed, commit failed. Each has its
    // own message, and only full success accepts the dialog.
    const TransactionResult stored = inBatchTransaction(addDevices);
    if (!stored.started())
        onMsg(stored.startError);
    if (stored.workFailed)
        onMsg(tr("实例化失败！"));
    if (stored.commitFailed)
        onMsg(tr("提交事务失败,已回滚"));
    if (stored)
        accept();
}

QString TezBatchFesDevDlg::value(const QString &column) const
{
    // Reads what the panel holds now, not what the model stores, so unsaved choices count. It
    // needs a current model.
    const TezTableModel *model = m_panel->currentModel();
    return model->getHeadCols().valueIn(model->unwrapData(m_panel->getPropertyData()), column);
}
