/*
 * Runs a batch of devices on a background thread and reports the outcome through
 * completeBatchDev(). begingBatchDev() captures its arguments by value, and the thread passes them
 * to storeBatch(), which wraps addDevices() in a single transaction. The text that addDevices()
 * returns steers everything after it: empty means every device was added, anything else becomes
 * the reason shown to the user. Each thread is a child of the Control, which is how
 * abortBatchDev() finds it.
 */
#include "workers/control.h"

#include "common.h"
#include "data/teztabledatamgr.h"
#include "data/teztablemodel.h"
#include "namepattern.h"

#include <QThread>

namespace {

/// Returns the reason why it stopped before the last device.
QString addDevices(TezTableModel *model, QStringList device, const QStringList &parameters)
{
    const ColMgrDataList &columns = model->getHeadCols();
    const QString location = Common::getBeforeLastDot(parameters[Control::FirstTag]);
    const qint64 start = parameters[Control::StartNumber].toInt();
    // The end is exclusive: start 5 and count 3 give the numbers 5, 6 and 7. The 64-bit type keeps
    // the sum from overflowing when both texts are large ints.
    const qint64 end = start + parameters[Control::Count].toInt();

    for (qint64 number = start; number < end; ++number) {
        // Asked before each device, so an abort waits for one addRow() at most. The text returned
        // makes the function in storeBatch() report failure.
        if (QThread::currentThread()->isInterruptionRequested())
            return Control::tr("批量处理已中止");
        const QString tag = location + '.' + numberedName(parameters[Control::NamePattern], number);
        columns.setValueIn(device, "TAG_NAME", tag);
        columns.setValueIn(device, "DESCRIPTION",
                           numberedName(parameters[Control::DescriptionPattern], number));
        if (!model->addRow(device, false))
            return Control::tr("设备%1: %2").arg(tag, TezTableDataMgr::getInstance()->lastError());
    }
    return {};
}

/// Returns the reason why nothing is stored.
QString storeBatch(const QStringList &device, const QStringList &parameters)
{
    // The list must reach up to Reserved, that is, hold at least six texts. A Count that is no
    // number converts to 0 and is refused here too.
    if (parameters.size() <= Control::Reserved || parameters[Control::Count].toInt() < 1)
        return Control::tr("批量参数有误");
    TezTableDataMgr *db = TezTableDataMgr::getInstance();
    TezTableModel *model = db->createModel("DEV_INFO.xml");
    if (!model)
        return db->lastError();

    QString error;
    db->beginBatch();
    const bool stored = db->atomically([&] {
        error = addDevices(model, device, parameters);
        return error.isEmpty();
    });
    db->endBatch();
    // A reason from addDevices() comes first; if there is none and still nothing is stored, the
    // transaction itself failed.
    return stored || !error.isEmpty() ? error : Control::tr("事务失败: %1").arg(db->lastError());
}

} // namespace

Control::~Control()
{
    // The threads use this object and are its children, so they must end before QObject's
    // destructor deletes them.
    abortBatchDev();
}

void Control::begingBatchDev(const QStringList &device, const QStringList &parameters,
                             bool withFesDevices)
{
    QThread *thread = QThread::create([this, device, parameters, withFesDevices] {
        const QString error =
            withFesDevices ? tr("不能同时实例化前置设备") : storeBatch(device, parameters);
        emit completeBatchDev(error.isEmpty()
                                  ? tr("批量实例化成功,共添加%1个设备").arg(parameters[Count])
                                  : tr("批量实例化失败,未添加任何设备\n失败原因:%1").arg(error));
    });
    thread->setParent(this);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    connect(qApp, &QCoreApplication::aboutToQuit, thread, [this] { abortBatchDev(); });
    thread->start();
}

void Control::abortBatchDev()
{
    for (QThread *thread : findChildren<QThread *>()) {
        // For a finished thread that still awaits deletion, wait() returns at once.
        thread->requestInterruption();
        thread->wait();
    }
}
