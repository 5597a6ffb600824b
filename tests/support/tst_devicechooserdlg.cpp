/*
 * Fills the device tables of an empty project, builds the chooser on them and looks at its tree
 * model and at the devices it reports as selected. The first test covers which devices, groups and
 * locations appear under each pruning mode, the second how a tick on one item changes its parents
 * and children. Ticks are set on the model items directly, so no view or mouse is involved.
 */
#include "devicechooserdlg.h"

#include "common.h"
#include "testproject.h"

#include <QStandardItemModel>
#include <QTest>

namespace {

// Gives the tests access to the Pruning type and the model, and fixes the template to T', whose
// quote would break any SQL that pastes it in unescaped.
class Chooser : public DeviceChooserDlg
{
public:
    Chooser(const QString &treeFile, Pruning pruning)
        : DeviceChooserDlg(treeFile, pruning, "T'", nullptr)
    {}
    using DeviceChooserDlg::Pruning;

    QStandardItemModel *model() const { return findChild<QStandardItemModel *>(); }
    QStandardItem *item(const QString &id) const
    {
        // The search goes through all levels and stops at the first hit. Without a hit, value(0)
        // is an invalid index and the result is null, which the tests use to show that an item is
        // absent.
        const QModelIndexList found = model()->match(model()->index(0, 0), Common::IdRole, id, 1,
                                                     Qt::MatchExactly | Qt::MatchRecursive);
        return model()->itemFromIndex(found.value(0));
    }
};

/// Two devices in the group G, one in a group that does not exist, one in none, and one of another
/// template at a location of its own.
void addDevices(const QString &table, const QString &groupColumn)
{
    Db::exec("INSERT INTO " + table + " (TAG_NAME, DEV_TP_NAME, LOCATION_ID, " + groupColumn
             + ") VALUES ('a', 'T''', 1, 'G'), ('b', 'T''', 1, 'G'), ('c', 'T''', 1, 'GONE'), "
               "('d', 'T''', 77, '-1'), ('other', 'T', 88, 'H')");
}

} // namespace

class DeviceChooserDlgTest : public QObject
{
    Q_OBJECT

private slots:
    void offersEveryDeviceOfTheTemplate()
    {
        TestProject project(TestProject::Empty);
        Db::exec("INSERT INTO dev_group (TAG_NAME, DESCRIPTION) VALUES ('G', '一号间隔')");
        addDevices("dev_info", "GROUP_TAG_NAME");
        addDevices("fes_dev_info", "RTU_TAG");

        const Chooser back("devInstListTree.xml", Chooser::Pruning::WithoutDevices);
        // Nothing has been ticked yet, so this also shows that the devices start out selected.
        QCOMPARE(back.getSelectedDevs(), QStringList({"a", "b", "c", "d"}));
        QCOMPARE(back.item("G")->text(), "一号间隔");
        // No dev_group row exists for GONE, so its tag stands in for the description.
        QCOMPARE(back.item("GONE")->text(), "GONE");
        QVERIFY(!back.item("88"));

        const Chooser fes("fesDevInstListTree.xml", Chooser::Pruning::WithoutChildren);
        QCOMPARE(fes.getSelectedDevs(), QStringList({"a", "b", "c", "d"}));
        // In this mode location 88 stays, although its group H, without a device of the template,
        // is dropped.
        QVERIFY(fes.item("88") && !fes.item("H"));

        QCOMPARE(Chooser("missing.xml", {}).model()->rowCount(), 0);
    }

    void ticksSpreadDownAndUp()
    {
        TestProject project(TestProject::Empty);
        addDevices("dev_info", "GROUP_TAG_NAME");
        const Chooser chooser("devInstListTree.xml", Chooser::Pruning::WithoutDevices);
        QStandardItem *location = chooser.model()->item(0);

        chooser.item("a")->setCheckState(Qt::Unchecked);
        QCOMPARE(location->checkState(), Qt::PartiallyChecked);
        QCOMPARE(chooser.getSelectedDevs(), QStringList({"b", "c", "d"}));
        chooser.item("a")->setCheckState(Qt::Checked);
        QCOMPARE(location->checkState(), Qt::Checked);

        location->setCheckState(Qt::Unchecked);
        chooser.item("G")->setCheckState(Qt::Checked);
        // Clearing the location left d alone, which is at location 77. Ticking G brings back a and
        // b, but not c, which sits in GONE.
        QCOMPARE(chooser.getSelectedDevs(), QStringList({"a", "b", "d"}));
    }
};

QTEST_MAIN(DeviceChooserDlgTest)
#include "tst_devicechooserdlg.moc"
