/*
 * Runs device batches through the shared Control object and checks that a batch leaves either all
 * of its devices in the database or none. It covers a row refused by the database, a project
 * closed midway and an application that quits midway. Batch starts the work in its constructor and
 * collects result texts, while outcome() processes events until the Control object has no thread
 * left as a child.
 */
#include "workers/tezcontrolmgr.h"

#include "data/teztabledatamgr.h"
#include "data/teztablemodel.h"
#include "project.h"
#include "testproject.h"

#include <QTest>
#include <QThread>
#include <QTimer>

namespace {

/// A batch of transformers named T1, T2, …, and the results that reach the test's thread.
struct Batch : QObject
{
    explicit Batch(int count)
    {
        const TezTableModel *model = TezTableDataMgr::getInstance()->createModel("DEV_INFO.xml");
        QStringList device = model->createDefaultValue(false);
        model->getHeadCols().setValueIn(device, "DEV_TP_NAME", "TRANSFORMER");

        Control *control = TezControlMgr::getInstance()->control();
        // Connected before the batch starts, so that no early result is missed.
        connect(control, &Control::completeBatchDev, this,
                [this](const QString &result) { results.append(result); });
        control->begingBatchDev(device, {"STA.T1", QString::number(count), "1", "T%1", "#%1", ""},
                                false);
    }

    /// Waits until the batch's thread is gone.
    QString outcome()
    {
        const auto ended = [] {
            return !TezControlMgr::getInstance()->control()->findChild<QThread *>();
        };
        // A batch that reports twice gives two texts joined by a semicolon, which then match no
        // expected text.
        return QTest::qWaitFor(ended, 60'000) ? results.join(';') : "still running";
    }

    QStringList results;
};

const QString transformers = "dev_info WHERE DEV_TP_NAME = 'TRANSFORMER'";
const QString taps = "mix WHERE POINT_TP_NAME = 'TRANSFORMER.TAP'";
const QString failure = "批量实例化失败,未添加任何设备\n失败原因:";

} // namespace

class ControlTest : public QObject
{
    Q_OBJECT

private slots:
    void makesAllDevicesOrNone()
    {
        TestProject project;
        // The refusal hits the last of three devices, so leftovers of T1 and T2 would show in the
        // counts.
        Db::refuse("INSERT", "mix", "NEW.DEVICE = 'STA.T3'");
        const QString refused = Batch(3).outcome();
        QVERIFY2(refused.startsWith(failure + "设备STA.T3: refused"), qUtf8Printable(refused));
        QCOMPARE(Db::count(transformers) + Db::count(taps), 0);

        Db::allowAll();
        QCOMPARE(Batch(3).outcome(), "批量实例化成功,共添加3个设备");
        QCOMPARE(Db::count(transformers), 3);
        QCOMPARE(Db::count(taps), 3);
    }

    void closingTheProjectTakesARunningBatchBack()
    {
        TestProject project;
        Batch batch(99999);
        QTest::qWait(100);
        closeProject();
        QCOMPARE(batch.outcome(), failure + "批量处理已中止");
        // The project must be open again before its tables can be counted.
        QCOMPARE(openProject({project.home(), project.databaseUrl()}), "");
        QCOMPARE(Db::count(transformers), 0);
    }

    /// Last, since no event loop runs after the program has quit.
    void quittingTakesARunningBatchBack()
    {
        TestProject project;
        Batch batch(99999);
        QTimer::singleShot(100, qApp, &QCoreApplication::quit);
        QCoreApplication::exec();
        const auto thread = TezControlMgr::getInstance()->control()->findChild<QThread *>();
        // The thread may already be deleted or may remain as a finished child; both mean that it
        // has ended.
        QVERIFY(!thread || thread->isFinished());
        QCOMPARE(Db::count(transformers), 0);
    }
};

QTEST_MAIN(ControlTest)
#include "tst_control.moc"
