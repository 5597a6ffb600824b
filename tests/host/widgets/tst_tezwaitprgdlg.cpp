/*
 * Runs a TezWaitPrgDlg whose job blocks on a semaphore, tries to close the dialog meanwhile, and
 * checks that it ends only with the job.
 */
#include "widgets/tezwaitprgdlg.h"

#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <QTimer>

class TezWaitPrgDlgTest : public QObject
{
    Q_OBJECT

private slots:
    void staysOpenUntilItsJobReturns()
    {
        QSemaphore mayReturn;
        bool ranOffGuiThread = false;
        TezWaitPrgDlg dialog([&] {
            mayReturn.acquire();
            ranOffGuiThread = QThread::currentThread() != qApp->thread();
        });
        dialog.setRange(0, 2);

        bool stayedOpen = false;
        // The timer fires inside exec(). Escape, close() and reaching the maximum of 2 must all
        // fail before the job is released.
        QTimer::singleShot(0, this, [&] {
            QTest::keyClick(&dialog, Qt::Key_Escape);
            dialog.close();
            dialog.setValue(2);
            stayedOpen = dialog.isVisible();
            mayReturn.release();
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QVERIFY(stayedOpen);
        QVERIFY(ranOffGuiThread);
    }
};

QTEST_MAIN(TezWaitPrgDlgTest)
#include "tst_tezwaitprgdlg.moc"
