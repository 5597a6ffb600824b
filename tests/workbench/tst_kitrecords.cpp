/*
 * Works the kit list's menu entries for adding, modifying, copying and removing kits, and the
 * Delete key, against a sample of two kits, K1 and K'2. Database failures are provoked with
 * Db::refuse and lifted with Db::allowAll, so one test can follow a failed attempt with a
 * successful one on the same page. The messages are then compared along with the stored kits, the
 * list or the tree.
 */
#include "workbenchfixture.h"

#include "editing.h"
#include "listitems.h"
#include "widgets/tezpropertydlg.h"

#include <QTest>

namespace {

const QString storedKits = "SELECT TAG_NAME, DESCRIPTION FROM temp_plugin ORDER BY 1";

// Opens the entry and fills in its dialog. The title is compared first, and as QCOMPARE returns
// from the handler on a mismatch, a wrong dialog is neither filled in nor confirmed.
void useRecordDialog(Workbench &bench, const QString &entry, const QString &tag,
                     const QString &description)
{
    bench.useMenu(bench.kits, entry, [&] {
        bench.user.handles<TezPropertyDlg>([=](TezPropertyDlg &dialog) {
            QCOMPARE(dialog.windowTitle(), entry);
            Edit::setProperty(&dialog, "TAG_NAME", tag);
            Edit::setProperty(&dialog, "DESCRIPTION", description);
            clickButton(dialog, QDialogButtonBox::Ok);
        });
    });
}

} // namespace

class KitRecordsTest : public QObject
{
    Q_OBJECT

private slots:
    void addsAKit()
    {
        KitProject project;
        Workbench bench;
        bench.pickKit("K1");
        bench.useMenu(bench.kits, "添加套件",
                      [&] { bench.user.handles<QDialog>([](QDialog &) {}); });
        QCOMPARE(bench.user.told(), QStringList());
        QCOMPARE(bench.kits->count(), 2);

        // The tag ends in a single backslash and holds %2, which careless escaping or the filling
        // of placeholders would alter; it must come back as typed.
        useRecordDialog(bench, "添加套件", "K3%2\\", "主变");
        QCOMPARE(bench.user.told(), QStringList{notice("添加成功!")});
        QCOMPARE(Db::value(storedKits), "K'2|备用;K1|馈线;K3%2\\|主变");
        QCOMPARE(tagOf(bench.kits->item(2)), "K3%2\\");
        QCOMPARE(bench.treeText(), "");

        // The kit is still selected, so the click changes no selection.
        bench.pickKit("K1");
        QCOMPARE(bench.treeText(), "断路器(保护装置)");
    }

    void modifiesAKit()
    {
        KitProject project;
        Workbench bench;
        bench.widget.onModifyPlugin();
        QCOMPARE(bench.user.told(), QStringList{"请选中要修改的套件"});

        bench.pickKit("K1");
        // K1 becomes K9 and its member still shows in the tree, so the rows that name the kit
        // follow the new tag.
        useRecordDialog(bench, "修改套件", "K9", "新馈线");
        QCOMPARE(bench.user.told(), QStringList{notice("修改成功!")});
        QCOMPARE(Db::value(storedKits), "K'2|备用;K9|新馈线");
        bench.pickKit("K9");
        QCOMPARE(bench.kits->currentItem()->text(), "新馈线");
        QCOMPARE(bench.treeText(), "断路器(保护装置)");

        // The list still has K9 selected, but its record is gone.
        Db::exec("DELETE FROM temp_plugin");
        bench.widget.onModifyPlugin();
        QCOMPARE(bench.user.told(), QStringList{"模板有错,请重新打开软件"});
    }

    void copiesAKit()
    {
        KitProject project;
        Workbench bench;
        bench.pickKit("K1");
        useRecordDialog(bench, "复制套件", "K'2", "副本");
        QCOMPARE(bench.user.told(), QStringList{"标签名已存在,请修改"});

        // The copy fails at the front-end templates, and the count of 2 shows that no half-made K3
        // is left.
        Db::refuse("INSERT", "temp_plugin_fes_dev_map");
        useRecordDialog(bench, "复制套件", "K3", "副本");
        QCOMPARE(bench.user.told(), QStringList{"复制失败!"});
        QCOMPARE(Db::count("temp_plugin"), 2);
        QCOMPARE(bench.kits->count(), 2);

        Db::allowAll();
        useRecordDialog(bench, "复制套件", "K3", "副本");
        QCOMPARE(bench.user.told(), QStringList{notice("复制成功!")});
        bench.pickKit("K3");
        QCOMPARE(bench.treeText(), "断路器(保护装置)");
    }

    void removesTheSelectedKits()
    {
        KitProject project;
        Workbench bench;
        bench.pickKit("K1");
        bench.pick(bench.kits, "K'2", Qt::ControlModifier);
        bench.user.answers(QMessageBox::No);
        bench.pressDelete(bench.kits);
        QCOMPARE(bench.user.told(), QStringList{"是否删除套件？"});
        QCOMPARE(Db::count("temp_plugin"), 2);

        // The condition stops just the row of K'2. K1 is removed all the same, so a failure at one
        // kit does not bring back another.
        Db::refuse("DELETE", "temp_plugin", "OLD.DESCRIPTION = '备用'");
        bench.user.answers(QMessageBox::Yes);
        bench.pressDelete(bench.kits);
        QCOMPARE(bench.user.told(), QStringList({"是否删除套件？", "删除套件失败!"}));
        QCOMPARE(Db::value(storedKits), "K'2|备用");
        QCOMPARE(shownTexts(bench.kits), QStringList{"备用"});

        Db::allowAll();
        bench.useMenu(bench.kits, "删除套件", [&] { bench.user.answers(QMessageBox::Yes); });
        QCOMPARE(bench.user.told(), QStringList({"是否删除套件？", notice("删除套件成功!")}));
        QCOMPARE(Db::count("temp_plugin"), 0);
        QCOMPARE(bench.kits->count(), 0);
    }
};

QTEST_MAIN(KitRecordsTest)
#include "tst_kitrecords.moc"
