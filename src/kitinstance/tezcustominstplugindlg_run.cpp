/*
 * Carries out the dialog's two jobs, creating what the ticked rows describe and updating the point
 * relations of existing groups. Both start from readInput, which turns the table into plain data.
 * Creation makes channels, RTUs and device groups directly, one step after the other, and then
 * leaves the devices to a job behind a wait dialog, which reports back through the dialog's two
 * signals.
 */
#include "tezcustominstplugindlg.h"

#include "instancecheck.h"
#include "instancerun.h"
#include "relationupdate.h"
#include "widgets/tezwaitprgdlg.h"

#include <QTableWidget>

#include <boost/bind/bind.hpp>

using namespace InstanceTable;

void tezCustomInstPluginDlg::accept()
{
    InstanceInput input = readInput();
    if (const QString finding = checkInstInput(input); !finding.isEmpty())
        return showMessage(finding);

    InstanceRun run(input);
    if (!createChannelsRtusAndGroups(run))
        return;
    // From here on the dialog closes even if an error is shown.
    const QString error = createDevices(run);
    showMessage(error.isEmpty() ? tr("实例化成功") : error);
    QDialog::accept();
}

// Unlike in accept, a failed run leaves the dialog open, so the user can try again.
void tezCustomInstPluginDlg::onUpdatePointRelate()
{
    RelationUpdate update;
    if (const QString finding = update.prepareRelateData(readInput()); !finding.isEmpty())
        return showMessage(finding);
    if (!update.run())
        return showMessage(tr("更新失败"));

    showMessage(tr("更新成功"));
    QDialog::accept();
}

// Takes over the ticked rows only. The last value is the position in the table, not among the
// ticked rows: with rows 0 and 2 ticked it is 0 and 2. The tag is empty if the Kit cell holds no
// known kit.
InstanceInput tezCustomInstPluginDlg::readInput() const
{
    InstanceInput input;
    input.locationId = locationId();
    input.subsystemId = subsystemId();
    input.tableIsEmpty = m_table->rowCount() == 0;
    input.columnTitles = m_headerLabels;
    for (int row = 0; row < m_table->rowCount(); ++row) {
        if (!isChecked(row))
            continue;
        const auto text = [&](Column column) { return cellText(row, column); };
        input.checkedRows.append(
            {m_table->item(row, Kit)->data(Qt::UserRole).toString(), text(Kit), text(GroupName),
             text(GroupDescription), text(DeviceName), text(DeviceDescription), text(ChannelName),
             text(ChannelDescription), text(RtuName), text(RtuDescription), row});
    }
    return input;
}

bool tezCustomInstPluginDlg::createChannelsRtusAndGroups(InstanceRun &run)
{
    // Shows the step's own message first, if there is one, and then the general one. It returns
    // false so that the caller can return it directly.
    const auto fail = [&](const QString &text) {
        if (!run.stepMessage().isEmpty())
            showMessage(run.stepMessage());
        showMessage(text);
        return false;
    };
    if (!run.createChannels())
        return fail(tr("创建通道失败！"));
    if (!run.createRtus())
        return fail(tr("创建RTU失败！"));
    if (!run.createDevGroups())
        return fail(tr("创建设备组失败！"));
    return true;
}

QString tezCustomInstPluginDlg::createDevices(const InstanceRun &run)
{
    // The location is read here, on the GUI thread, and bound by value, as the job must not touch
    // the combo. The run is bound by reference and has to outlive the job.
    TezWaitPrgDlg waitDialog(
        boost::bind(&tezCustomInstPluginDlg::instDevByFesDev, this, locationId(), boost::cref(run)),
        this);
    waitDialog.setRange(0, run.kitCount() + 1);

    QString error;
    // Blocking connections make the job wait until the GUI thread has run the slot, so error is
    // written there without a lock. Emitting from the GUI thread itself would deadlock. The
    // connections end with waitDialog.
    connect(this, &tezCustomInstPluginDlg::sigInstDevProcess, &waitDialog, &TezWaitPrgDlg::setValue,
            Qt::BlockingQueuedConnection);
    connect(
        this, &tezCustomInstPluginDlg::sigInstDevResult, &waitDialog,
        [&error](const QString &result) { error = result; }, Qt::BlockingQueuedConnection);
    waitDialog.exec();
    return error;
}

/// The job. It runs off the GUI thread and touches no widget.
void tezCustomInstPluginDlg::instDevByFesDev(const QString &locationId, const InstanceRun &run)
{
    QString error = checkLocation(locationId);
    if (error.isEmpty())
        error = run.createDevices([this](int position) { emit sigInstDevProcess(position); });
    // Success emits nothing, which leaves the text in createDevices empty.
    if (!error.isEmpty())
        emit sigInstDevResult(error);
}
