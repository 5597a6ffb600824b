/*
 * Drives the dialog that turns template U into devices on an RTU, then checks the messages told
 * and the rows stored. Each test builds its own FesPage. Where a dialog is expected, its handler
 * is registered before onInstDev() opens it, and the handler does the typing and clicking. told()
 * hands over the messages since it was last asked, so the place of each call decides what the
 * comparison covers.
 */
#include "fespagefixture.h"
#include "tezbatchfesdevdlg.h"

#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

namespace {

void instantiate(FesPage &page, const std::function<void(TezBatchFesDevDlg &)> &act)
{
    page.show("U");
    page.user.handles<TezBatchFesDevDlg>(act);
    page.widget.onInstDev();
}

// Both patterns take the running number at %1. The children are found by object name, so renaming
// one in the dialog gives a null pointer here.
void confirmBatch(TezBatchFesDevDlg &dialog, int count, int start, const QString &namePattern)
{
    dialog.findChild<QSpinBox *>("count")->setValue(count);
    dialog.findChild<QSpinBox *>("startNumber")->setValue(start);
    dialog.findChild<QLineEdit *>("namePattern")->setText(namePattern);
    dialog.findChild<QLineEdit *>("descriptionPattern")->setText("#%1电表");
    clickButton(dialog, QDialogButtonBox::Ok);
}

QString devices(const QString &columns)
{
    return Db::value("SELECT " + columns + " FROM fes_dev_info WHERE DEV_TP_NAME = 'U' ORDER BY 1");
}

} // namespace

class TestFesInstantiation : public QObject
{
    Q_OBJECT

private slots:
    // One dialog stays open through four refusals: no RTU, the unknown R9, no DEV_NAME, and D1,
    // which R1 already has. R2 then succeeds, and RTU_NO 12, LOCATION_ID 2 and SUB_SYSTEM 5 are
    // those of R2, not of R1 chosen before.
    void aDeviceTakesItsPlaceFromTheRtuChosenLast()
    {
        FesPage page;
        instantiate(page, [&](TezBatchFesDevDlg &dialog) {
            QVERIFY(!Edit::isEditable(&dialog, "LOCATION_ID"));
            clickButton(dialog, QDialogButtonBox::Ok);
            Edit::setProperty(&dialog, "RTU_TAG", "R9");
            clickButton(dialog, QDialogButtonBox::Ok);
            QCOMPARE(page.user.told(), QStringList({"请先选择RTU", "查询RTU信息失败!"}));

            Edit::setProperty(&dialog, "RTU_TAG", "R1");
            clickButton(dialog, QDialogButtonBox::Ok);
            QVERIFY(page.user.told().join("").contains("DEV_NAME"));
            Edit::setProperty(&dialog, "DEV_NAME", "D1");
            Edit::setProperty(&dialog, "DEV_DESC", "电表:1");
            clickButton(dialog, QDialogButtonBox::Ok);
            QCOMPARE(page.user.told(), QStringList{"实例化失败！"});

            Edit::setProperty(&dialog, "RTU_TAG", "R2");
            clickButton(dialog, QDialogButtonBox::Ok);
        });
        QCOMPARE(page.user.told(), QStringList{"实例化成功！"});
        QCOMPARE(devices("TAG_NAME, DEV_NAME, DEV_DESC, RTU_TAG, RTU_NO, LOCATION_ID, SUB_SYSTEM, "
                         "DEV_TYPE_ID"),
                 "R2.D1|D1|电表:1|R2|12|2|5|2");
        // R2 already holds points R2.0 and R2.1, so the new one gets number 2.
        QCOMPARE(Db::value("SELECT TAG_NAME FROM fes_analog WHERE DEV_TAG = 'R2.D1'"), "R2.2");
    }

    // The start is the largest 32-bit int, so the second device needs 2147483648, which an int
    // counter could not hold.
    void aBatchCountsBeyond32Bits()
    {
        FesPage page;
        instantiate(page, [&](TezBatchFesDevDlg &dialog) {
            Edit::setProperty(&dialog, "RTU_TAG", "R1");
            clickButton(dialog, "批量实例设备");
            confirmBatch(dialog, 2, 2147483647, "M");
            QCOMPARE(page.user.told(), QStringList{"批量标签名格式中没有包含占位符%1"});
            confirmBatch(dialog, 2, 2147483647, "M%1");
        });
        QCOMPARE(page.user.told(), QStringList{"实例化成功！"});
        QCOMPARE(devices("TAG_NAME, DEV_NAME, DEV_DESC"),
                 "R1.M2147483647|M2147483647|#2147483647电表;"
                 "R1.M2147483648|M2147483648|#2147483648电表");
    }

    // Numbers 2 to 6 are asked for. D2 and D3 are stored, D4 is taken on R2, and the batch stops
    // there without D5 and D6.
    void aBatchEndsAtATakenNameAndKeepsTheDevicesBefore()
    {
        FesPage page;
        instantiate(page, [&](TezBatchFesDevDlg &dialog) {
            Edit::setProperty(&dialog, "RTU_TAG", "R2");
            clickButton(dialog, "批量实例设备");
            confirmBatch(dialog, 5, 2, "D%1");
            QVERIFY(dialog.isVisible());
        });
        QCOMPARE(page.user.told(), QStringList{"实例化失败！"});
        QCOMPARE(devices("TAG_NAME"), "R2.D2;R2.D3");
    }

    void aTemplateThatIsGoneMakesNoDevices()
    {
        FesPage page;
        page.show("U");
        // Deleted after show(), so that U is still current on the page when its definition is
        // gone.
        Db::exec("DELETE FROM fes_dev_temp_def WHERE TAG_NAME = 'U'");
        page.widget.onInstDev();
        QCOMPARE(page.user.told(), QStringList{"模板信息错误"});
    }
};

QTEST_MAIN(TestFesInstantiation)
#include "tst_fesinstantiation.moc"
