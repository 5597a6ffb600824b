/*
 * Creates devices from the row in the property panel, either one by a direct insert or a numbered
 * series through Control. A single device is checked, tagged and stored in a transaction before
 * onOk() returns. A batch is handed to begingBatchDev(), and the dialog then stays disabled until
 * completeBatchDev reaches onComplete(). setRunning() switches between the two states, and
 * reject() and closeEvent() consult its m_done. The progress bar follows a timer and not the real
 * state of the batch.
 */
#include "tezbatchinstancedlg.h"

#include "batchsettingsgroup.h"
#include "common.h"
#include "data/tezdbdesign.h"
#include "data/teztablemodel.h"
#include "transaction.h"
#include "widgets/messages.h"
#include "widgets/tezpropertypanel.h"
#include "workers/tezcontrolmgr.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QMessageBox>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>

namespace {

constexpr int progressIntervalMs = 1000;
// Sets the scale of the progress bar. Ten devices give a range of 60, and at one step per interval
// the bar needs about a minute.
constexpr int progressStepsPerDevice = 6;

/// Tags the device with its location's tag, a dot and \a name. False for an unknown location.
bool tagDevice(const ColMgrDataList &columns, QStringList &device, const QString &name)
{
    QString description;
    QString location;
    // The short circuit leaves the device's tag untouched if the lookup fails. Location "L1" and
    // name "G_P1" give "L1.G_P1".
    return TezDbDesign().getLoactionTagName(columns.valueIn(device, "LOCATION_ID"), description,
                                            location)
           && columns.setValueIn(device, "TAG_NAME", location + '.' + name);
}

} // namespace

TezBatchInstanceDlg::TezBatchInstanceDlg(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("批量实例化"));
    initUi();
    initBatchControl();
}

// The Cancel button and the Esc key lead here, and neither has an effect while a batch runs.
void TezBatchInstanceDlg::reject()
{
    if (m_done)
        QDialog::reject();
}

void TezBatchInstanceDlg::closeEvent(QCloseEvent *event)
{
    if (m_done)
        return QDialog::closeEvent(event);
    event->ignore();
    showUnfinished();
}

/// Says that the batch still runs, without waiting for the user: the box must go when the batch
/// ends, whether the user has read it or not.
void TezBatchInstanceDlg::showUnfinished()
{
    // The box deletes itself when closed, and the QPointer then becomes null. Further attempts to
    // close the dialog thus reuse an open box, and make a new one after the user has dismissed it.
    if (!m_unfinished) {
        m_unfinished = new QMessageBox(QMessageBox::Information, tr("消息"), tr("批量处理未完成"),
                                       QMessageBox::Ok, this);
        m_unfinished->setTextFormat(Qt::PlainText);
        m_unfinished->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_unfinished->open();
}

void TezBatchInstanceDlg::initUi()
{
    m_panel = new TezPropertyPanel;
    m_panel->setMinimumSize(400, 400);
    m_batchBox = new QCheckBox(tr("批量实例设备"));
    auto buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    m_progress = new QProgressBar;

    auto fesBox = new QCheckBox(tr("同时在前置中实例化对应设备"));
    fesBox->setEnabled(false);
    m_batchSettings = new BatchSettingsGroup(tr("后台设备批量设置"));
    m_batchSettings->addRow(fesBox);

    auto layout = new QGridLayout(this);
    layout->addWidget(m_panel, 0, 0, 1, 2);
    layout->addWidget(m_batchBox, 1, 0);
    layout->addWidget(buttons, 1, 1);
    layout->addWidget(m_progress, 2, 0, 1, 2);
    layout->addWidget(m_batchSettings, 3, 0, 1, 2);
    m_progress->hide();
    m_batchSettings->hide();

    // OK goes to onOk() and not to accept(), so the dialog closes only after the devices have been
    // made.
    connect(buttons, &QDialogButtonBox::accepted, this, &TezBatchInstanceDlg::onOk);
    // The function is virtual, so this call reaches the override and its test of m_done.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_batchBox, &QCheckBox::toggled, this, &TezBatchInstanceDlg::onCheckBatchInst);
}

void TezBatchInstanceDlg::initBatchControl()
{
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &TezBatchInstanceDlg::onUpdateProgress);
    connect(TezControlMgr::getInstance()->control(), &Control::completeBatchDev, this,
            &TezBatchInstanceDlg::onComplete);
}

void TezBatchInstanceDlg::onOk()
{
    if (m_batchBox->isChecked())
        instBatch();
    else
        instSingle();
}

void TezBatchInstanceDlg::onComplete(const QString &result)
{
    // The notice that the batch still runs is no longer true, so it is closed before the result is
    // shown.
    if (m_unfinished)
        m_unfinished->done(QMessageBox::Ok);
    // Must come before the message and accept(): it stops the timer and enables the dialog again.
    setRunning(false);
    onMsg(result);
    accept();
}

void TezBatchInstanceDlg::onUpdateProgress()
{
    // The bar stops one step short of its maximum, so it cannot look finished before onComplete().
    // For two devices the maximum is 12 and the bar waits at 11.
    m_progress->setValue(qMin(m_progress->value() + 1, m_progress->maximum() - 1));
}

void TezBatchInstanceDlg::onCheckBatchInst(bool check)
{
    m_batchSettings->setVisible(check);
    keepOnScreen();
}

void TezBatchInstanceDlg::onMsg(const QString &msg)
{
    Messages::inform(this, msg);
}

void TezBatchInstanceDlg::instSingle()
{
    QStringList device;
    if (!readDevice(device))
        return;

    TezTableModel *model = m_panel->currentModel();
    const ColMgrDataList &columns = model->getHeadCols();
    // Only the last part of either tag is used: group "S1.PUMPS" and tag "XX.P1" give "PUMPS_P1".
    // tagDevice() then puts the location in front.
    const QString name = Common::getAfterLastDot(columns.valueIn(device, "GROUP_TAG_NAME")) + '_'
                         + Common::getAfterLastDot(columns.valueIn(device, "TAG_NAME"));
    // An unknown location and a refused insert both end up as workFailed. After any failure the
    // dialog stays open, so the user can correct the row and try again.
    const TransactionResult added = inTransaction(
        [&] { return tagDevice(columns, device, name) && model->addRow(device, false); });
    if (!added.started())
        onMsg(added.startError);
    if (added.workFailed)
        onMsg(tr("实例化失败！"));
    if (added.commitFailed)
        onMsg(tr("提交事务失败,已回滚"));
    if (!added)
        return;
    onMsg(tr("实例化成功！"));
    accept();
}

void TezBatchInstanceDlg::instBatch()
{
    const BatchSettingsGroup &batch = *m_batchSettings;
    if (const QString finding = batch.checkBatchFormat(); !finding.isEmpty())
        return onMsg(finding);
    // The first name and description of the series go into the panel before it is read, so that
    // its check covers the values that will be sent.
    m_panel->setPropertyValue("TAG_NAME", batch.nameAt(0));
    m_panel->setPropertyValue("DESCRIPTION", batch.descriptionAt(0));
    QStringList device;
    if (!readDevice(device))
        return;
    const ColMgrDataList &columns = m_panel->currentModel()->getHeadCols();
    if (!tagDevice(columns, device, batch.nameAt(0)))
        return onMsg(tr("实例化失败！"));

    m_progress->setRange(0, batch.count() * progressStepsPerDevice);
    m_progress->setValue(0);
    // The dialog is locked before the batch starts. If the order were reversed, a completion that
    // arrived at once would be followed by a lock that nothing ends.
    setRunning(true);
    TezControlMgr::getInstance()->control()->begingBatchDev(
        device,
        {columns.valueIn(device, "TAG_NAME"), QString::number(batch.count()),
         QString::number(batch.startNumber()), batch.namePattern(), batch.descriptionPattern(), ""},
        false);
}

/// The panel's row in stored form. False, and the user is told, if it cannot be used.
bool TezBatchInstanceDlg::readDevice(QStringList &device)
{
    if (!m_panel->currentModel())
        return false;
    if (const QString finding = m_panel->check(); !finding.isEmpty()) {
        onMsg(finding);
        return false;
    }
    device = m_panel->currentModel()->unwrapData(m_panel->getPropertyData());
    return true;
}

/// The dialog grows downwards when it shows more; it moves up so as not to grow off the screen.
void TezBatchInstanceDlg::keepOnScreen()
{
    if (!isVisible())
        return;
    // Applies the pending layout now. Otherwise the frame could still have its old height below.
    layout()->activate();
    const QRect room = screen()->availableGeometry();
    // A frame that ends at 1100 on a screen area ending at 1040 is 60 too low and moves up by 60,
    // though not beyond the top of the area.
    const int over = frameGeometry().bottom() - room.bottom();
    if (over > 0)
        move(x(), qMax(room.top(), y() - over));
}

void TezBatchInstanceDlg::setRunning(bool running)
{
    m_done = !running;
    // This covers the panel and the buttons, so neither the row can be changed nor a second batch
    // started in the meantime.
    setEnabled(!running);
    m_progress->setVisible(running);
    keepOnScreen();
    if (running)
        m_timer->start(progressIntervalMs);
    else
        m_timer->stop();
}
