/*
 * Drives the dialog that makes devices from the TRANSFORMER template, one at a time or as a batch,
 * and compares the messages shown and the rows stored. Each test sets up a project, then the page,
 * and registers a dialog handler before it calls onInstDevTemp, because the dialog is worked while
 * that call runs. Reading told() also empties it, so each check sees only the messages since the
 * last one.
 */
#include "backpagefixture.h"

#include "tezbatchinstancedlg.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QScreen>
#include <QSpinBox>

namespace {

// Sorting by tag keeps the comparison of several rows stable. A fresh project has no such devices,
// so an empty result means that nothing was made.
const QString newDevices = "SELECT TAG_NAME, DESCRIPTION, DEV_TYPE, GROUP_TAG_NAME FROM dev_info "
                           "WHERE DEV_TP_NAME = 'TRANSFORMER' ORDER BY 1";

// Switches the dialog to batch mode, fills it in and presses OK. In the description only %1
// becomes the number: start 1 gives "#1主变%2".
void startBatch(QDialog &dialog, const QString &namePattern, int start, int count)
{
    clickButton(dialog, "批量实例设备");
    dialog.findChild<QSpinBox *>("count")->setValue(count);
    dialog.findChild<QSpinBox *>("startNumber")->setValue(start);
    dialog.findChild<QLineEdit *>("namePattern")->setText(namePattern);
    dialog.findChild<QLineEdit *>("descriptionPattern")->setText("#%1主变%2");
    clickButton(dialog, QDialogButtonBox::Ok);
}

/// A user who leaves the box of this text open: the test user never sees it.
class UnreadBox : public QObject
{
public:
    explicit UnreadBox(const QString &text)
        : m_text(text)
    {
        qApp->installEventFilter(this);
    }

    // Turns null once the box is destroyed, which tells a deleted box from a hidden one.
    QPointer<QMessageBox> box;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto shown = qobject_cast<QMessageBox *>(watched);
        if (event->type() != QEvent::Show || !shown || shown->text() != m_text)
            return false;
        box = shown;
        // Stops the event here, so filters installed earlier do not get it; Qt asks the newest
        // filter first.
        return true;
    }

private:
    QString m_text;
};

} // namespace

class BackInstancesTest : public QObject
{
    Q_OBJECT

private slots:
    void makesOneDevice()
    {
        TestProject project;
        BackPage back("TRANSFORMER");
        back.user.handles<TezBatchInstanceDlg>([&](QDialog &dialog) {
            clickButton(dialog, QDialogButtonBox::Ok);
            QVERIFY(back.user.told().join(';').startsWith("标签名(TAG_NAME)"));

            setProperties(&dialog, {{"TAG_NAME", "FEEDER"}, {"GROUP_TAG_NAME", "STA.F2"}});
            clickButton(dialog, QDialogButtonBox::Ok);
            QCOMPARE(back.user.told(), QStringList{"实例化失败！"});

            // The group typed before is still there, so the tag becomes STA.F2_T1.
            setProperties(&dialog, {{"TAG_NAME", "T1"}, {"DESCRIPTION", "1号主变"}});
            clickButton(dialog, QDialogButtonBox::Ok);
        });
        back.page.onInstDevTemp();

        QCOMPARE(back.user.told(), QStringList{"实例化成功！"});
        QCOMPARE(Db::value(newDevices), "STA.F2_T1|1号主变|3|STA.F2");
        QCOMPARE(Db::count("analog WHERE DEVICE = 'STA.F2_T1'"), 3);
        QCOMPARE(back.listedPoints(), "");
    }

    void makesABatchAndStaysOpenMeanwhile()
    {
        TestProject project;
        BackPage back("TRANSFORMER");
        back.user.handles<TezBatchInstanceDlg>([&](QDialog &dialog) {
            Edit::setProperty(&dialog, "LOCATION_ID", "2");
            // "A%10" must be read as %1 followed by a 0, not as marker ten: the first tag ends in
            // A21474836470. The start is the largest int, so the second number, 2147483648, must
            // not wrap.
            startBatch(dialog, "A%10", 2147483647, 2);

            // The result is queued, so for the dialog the batch runs until the next event.
            QCOMPARE(dialog.findChild<QProgressBar *>()->maximum(), 12);
            QVERIFY(!dialog.isEnabled());
            // Both ways out are refused, but the user is told so just once.
            dialog.reject();
            QVERIFY(dialog.isVisible());
            QVERIFY(!dialog.close());
            // Waiting here runs the event loop, which delivers the queued result and lets the
            // dialog close itself.
            QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), 60'000);
        });
        back.page.onInstDevTemp();

        QCOMPARE(back.user.told(), QStringList({"批量处理未完成", "批量实例化成功,共添加2个设备"}));
        QCOMPARE(Db::value(newDevices), "STB.A21474836470|#2147483647主变%2|3|;"
                                        "STB.A21474836480|#2147483648主变%2|3|");
        QCOMPARE(Db::count("digital WHERE LOCATION_ID = 2"), 4);
    }

    void theRefusedCloseEndsWithTheBatch()
    {
        TestProject project;
        BackPage back("TRANSFORMER");
        bool refusalOutlived = false;
        back.user.handles<TezBatchInstanceDlg>([&](QDialog &dialog) {
            startBatch(dialog, "B%1", 1, 2);
            UnreadBox refusal("批量处理未完成");
            // Looks at the very moment the dialog finishes, then closes a box that is still open
            // so that it does not linger after a failure.
            connect(&dialog, &QDialog::finished, [&] {
                refusalOutlived = refusal.box && refusal.box->isVisible();
                if (refusal.box)
                    refusal.box->reject();
            });
            QVERIFY(!dialog.close());
            QVERIFY(refusal.box);
            QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), 60'000);
            QTRY_VERIFY(!refusal.box);
        });
        back.page.onInstDevTemp();

        QVERIFY(!refusalOutlived);
        // The refusal is absent because the filter kept it from the test user.
        QCOMPARE(back.user.told(), QStringList{"批量实例化成功,共添加2个设备"});
        QCOMPARE(Db::count("dev_info WHERE DEV_TP_NAME = 'TRANSFORMER'"), 2);
    }

    void staysOnTheScreenWhenItGrows()
    {
        TestProject project;
        BackPage back("TRANSFORMER");
        back.user.handles<TezBatchInstanceDlg>([&](QDialog &dialog) {
            const QRect room = dialog.screen()->availableGeometry();
            // bottom() is the last row inside the rectangle, hence the + 1: with rows 0 to 999 and
            // a frame of 300 the dialog starts at 700 and ends at 999.
            dialog.move(dialog.x(), room.bottom() - dialog.frameGeometry().height() + 1);
            const int heightBefore = dialog.frameGeometry().height();

            clickButton(dialog, "批量实例设备");
            QVERIFY(dialog.frameGeometry().height() > heightBefore);
            // As far up as it needs, but not past the top.
            const int grownHeight = dialog.frameGeometry().height();
            QCOMPARE(dialog.frameGeometry().top(),
                     qMax(room.top(), room.bottom() + 1 - grownHeight));
        });
        back.page.onInstDevTemp();
    }

    void aBadPatternStartsNothing()
    {
        TestProject project;
        BackPage back("TRANSFORMER");
        back.user.handles<TezBatchInstanceDlg>([](QDialog &dialog) {
            // Without %1 both devices would get the same tag.
            startBatch(dialog, "T", 1, 2);
            QVERIFY(dialog.isEnabled());
        });
        back.page.onInstDevTemp();
        QCOMPARE(back.user.told(), QStringList{"批量标签名格式中没有包含占位符%1"});
        QCOMPARE(Db::value(newDevices), "");
    }
};

QTEST_MAIN(BackInstancesTest)
#include "tst_backinstances.moc"
