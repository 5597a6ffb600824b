/*
 * Checks how rows of template T and the device rows made from them are kept in step when rows are
 * added, changed, renamed or removed through the page. A device row points at its template row by
 * tag, in the link column of its kind, and the helpers read device rows through that link. A test
 * selects template rows, queues the devices to choose, runs a menu entry and compares messages and
 * tables. Devices left out of the choice must keep their old values and their old link.
 */
#include "data/sqltext.h"
#include "data/teztablemodel.h"
#include "fespagefixture.h"
#include "pointkinds.h"
#include "tezfesdevlistdlg.h"
#include "tezfestemppointmodifydlg.h"

#include <QTest>

namespace {

using ModifyDlg = TezFesTempPointModifyDlg;

// Kept in DEV_TAG order, because queries sorted by DEV_TAG are compared with this list joined by
// semicolons.
const QStringList allDevices{"R1.D1", "R1.D2", "R1.D3", "R2.D4"};
const QStringList allButD2{"R1.D1", "R1.D3", "R2.D4"};
const QString toDevices = "修改应用至前置设备";

// One data row per kind, shared by the tests for adding and for changing. Both lists are indexed
// by kind.code, so code 1 gives the tab 模拟量 and the tag T.P1. The tests look the kind up again
// with fesKinds()[code], so its position there has to equal its code.
void addKinds()
{
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<int>("code");

    const QStringList tabs{"累积量",     "模拟量",     "数字量",   "混合量", "模拟量控制",
                           "数字量控制", "混合量控制", "保护定值", "数据块"};
    const QStringList names{"P0", "P1", "P2", "P3", "P4", "P5", "P6", "C", "B"};
    for (const FesKindInfo &kind : fesKinds()) {
        QTest::newRow(qPrintable(kind.instanceTable))
            << tabs[kind.code] << "T." + names[kind.code] << kind.code;
    }
}

/// Some columns of the devices' rows that were made from the template row \a tag, by device.
QString instances(const FesKindInfo &kind, const QString &tag, const QString &columns = "DEV_TAG")
{
    // The tag is handed over as a value and not joined into the text, since one test uses a tag
    // with a quote, a percent mark and a backslash. Sorting by DEV_TAG first fixes the order of
    // the devices in the expected strings.
    return Db::value(sql("SELECT %1 FROM %2 WHERE %3 = '%4' ORDER BY DEV_TAG, TAG_NAME",
                         SqlFragment{columns}, Identifier{kind.instanceTable},
                         Identifier{kind.linkColumn}, tag));
}

QString analogs(const QString &tag, const QString &columns = "DEV_TAG")
{
    return instances(fesKindInfo(Common::FesAna), tag, columns);
}

// Entering a value does not tick it: a column that is in values but not in ticks changes the
// template and stays out of the push. The map is walked in key order, not in the order it was
// written.
void enterAndTick(ModifyDlg &dialog, const QMap<QString, QString> &values, const QStringList &ticks)
{
    for (auto value = values.begin(); value != values.end(); ++value)
        Edit::setProperty(&dialog, value.key(), value.value());
    clickButton(dialog, "勾选更改");
    for (const QString &column : ticks)
        Edit::tickProperty(&dialog, column);
}

/// Modifies the current row and applies it to \a devices.
void modify(FesPage &page, const QMap<QString, QString> &values, const QStringList &ticks,
            const QStringList &devices)
{
    // The handler and the devices are queued first, because use() opens the dialog that needs
    // them.
    page.user.handles<ModifyDlg>([&](ModifyDlg &dialog) {
        enterAndTick(dialog, values, ticks);
        clickButton(dialog, toDevices);
    });
    page.chooses(devices);
    page.use("修改");
}

/// Gives each column that a user can edit, but the tag, a value other than its default.
void fillTemplateRow(TezTableModel &model, int row)
{
    // A plain column gets 100 plus its index, so column 3 gets 103 and two swapped columns would
    // show up in a comparison. A choice column needs at least one choice, as last() is taken
    // unchecked. Key columns are skipped so that the row can still be found by its tag.
    QStringList values = model.getRowData(row);
    for (int index = 0; index < values.size(); ++index) {
        const ColMgrData &column = model.getHeadCols()[index];
        if (column.editable && !column.key) {
            values[index] = column.isChoice() ? model.choices(index, values).last().code
                                              : QString::number(100 + index);
        }
    }
    // A failure here returns from this helper only; the calling test runs on.
    QVERIFY(model.modifyRow(row, values, true));
}

} // namespace

class TestFesPointSync : public QObject
{
    Q_OBJECT

private slots:
    void anAddedRowReachesTheChosenDevices_data() { addKinds(); }

    // The row is added to three devices while R1.D2 keeps the row it had, so the result has to
    // show four devices. The template row is filled with unusual values first, which tells copied
    // values from defaults.
    void anAddedRowReachesTheChosenDevices()
    {
        QFETCH(QString, tab);
        QFETCH(QString, tag);
        QFETCH(int, code);
        const FesKindInfo &kind = fesKinds()[code];
        FesPage page;
        // R1 keeps one row, with a number whose successors sort wrongly as text.
        Db::exec("DELETE FROM " + kind.instanceTable
                 + " WHERE TAG_NAME NOT IN ('R1.0', 'R1.D2.B')");
        // With 8 as the highest number on R1, the next two must be 9 and 10. Compared as text,
        // R1.10 would sort before R1.8 and the numbering would go wrong. No WHERE is needed, as
        // one row is left.
        if (kind.isNumbered()) {
            Db::exec("UPDATE " + kind.instanceTable
                     + " SET TAG_NAME = 'R1.8', DOT_NO = 8, DEV_TAG = 'R1.D2'");
        }
        page.show("T", tab);
        page.select({tag});
        TezTableModel &model = *page.table->tableModel();
        fillTemplateRow(model, page.table->currentIndex().row());

        page.chooses(allButD2);
        page.use("添加应用至前置设备");
        QCOMPARE(page.user.told(), QStringList({"添加成功", notice("添加成功!")}));
        QCOMPARE(instances(kind, tag, "DEV_TAG, RTU_TAG, RTU_NO, LOCATION_ID, SUB_SYSTEM"),
                 "R1.D1|R1|11|1|4;R1.D2|R1|11|1|4;R1.D3|R1|11|1|4;R2.D4|R2|12|2|5");
        // Numbers run per RTU: R1.D1 gets 9, R1.D3 gets 10, and the emptied R2 starts at 0. A row
        // without a number is named after its device instead, so T.B becomes R1.D1.B on R1.D1.
        if (kind.isNumbered())
            QCOMPARE(instances(kind, tag, "TAG_NAME, DOT_NO"), "R1.9|9;R1.8|8;R1.10|10;R2.0|0");
        else
            QCOMPARE(instances(kind, tag, "TAG_NAME"), "R1.D1.B;R1.D2.B;R1.D3.B;R2.D4.B");

        // The columns left after this removal have the same name in both tables and must hold
        // equal values. TAG_NAME differs by design, and REVISE and RATIO arrive as BASE and COEFF.
        QStringList copied = model.getHeadCols().names();
        for (const char *column : {"TAG_NAME", "DEV_TP_NAME", "POINT_TYPE", "REVISE", "RATIO"})
            copied.removeAll(column);
        const QString select = "SELECT " + copied.join(',') + " FROM ";
        QCOMPARE(Db::value(select + kind.instanceTable + " WHERE DEV_TAG = 'R2.D4'"),
                 Db::value(select + kind.templateTable + " WHERE " + sqlEquals("TAG_NAME", tag)));
    }

    // R2 already has points 0 and 1, so the new ones get 2 and 3. They follow the order of
    // selection, T.IB before T.P1, although the table shows T.P1 first.
    void addedPointsAreNumberedInTurnAndStartUnscaled()
    {
        FesPage page;
        // Set before show() so that the page loads these values. The new points must still start
        // with BASE 0 and COEFF 1, not with 5 and 0.5.
        Db::exec("UPDATE fes_dev_pt_temp_def SET REVISE = 5, RATIO = 0.5");
        page.show("T");
        page.select({"T.IB", "T.P1"});
        page.chooses({"R2.D4"});
        page.use("添加应用至前置设备");
        QCOMPARE(page.user.told().size(), 2);

        QCOMPARE(Db::value("SELECT TAG_NAME, FES_POINT_TP_NAME FROM fes_analog "
                           "WHERE RTU_TAG = 'R2' ORDER BY DOT_NO"),
                 "R2.0|T.P1;R2.1|T.IB;R2.2|T.IB;R2.3|T.P1");
        QCOMPARE(Db::value("SELECT BASE, COEFF, MIN_RANGE, MAX_RANGE, IS_FILTER, PERCENT, "
                           "DEADBAND_TYPE, DEADBAND, ZEROBAND, APP_TAG_NAME FROM fes_analog "
                           "WHERE TAG_NAME = 'R2.3'"),
                 "0|1|0|65536|0|0|0|0|0|");
    }

    void aRowThatAColleagueHasRemovedIsNotAdded()
    {
        FesPage page;
        page.show("T");
        page.select({"T.IB"});
        // The page still shows the row, so the failure has to come from looking at the stored one.
        Db::exec("DELETE FROM fes_dev_pt_temp_def WHERE TAG_NAME = 'T.IB'");
        page.chooses({"R2.D4"});
        page.use("添加应用至前置设备");
        QCOMPARE(page.user.told(), QStringList{"添加点失败!"});
    }

    void changesReachTheChosenDevices_data() { addKinds(); }

    // Follows one row through synchronising, renaming and removal, for each kind in turn. The
    // quote, percent mark and backslash in the texts break any step that builds its SQL or
    // messages by plain substitution.
    void changesReachTheChosenDevices()
    {
        QFETCH(QString, tab);
        QFETCH(QString, tag);
        QFETCH(int, code);
        const FesKindInfo &kind = fesKinds()[code];
        const QString newTag = "T.新'%1\\";
        FesPage page;
        // Read before the rename, to compare the names of numbered rows with afterwards.
        const QString oldTags = instances(kind, tag, "TAG_NAME");
        const int rowsBefore = Db::count(kind.instanceTable);
        page.show("T", tab);

        page.select({tag});
        Edit::setCell(page.table, page.table->currentIndex().row(), "DESCRIPTION", "同步'%2");
        page.chooses({"R1.D2"});
        page.use("属性同步至实例设备");
        QCOMPARE(page.user.told(), QStringList({"修改成功", notice("修改成功")}));
        QCOMPARE(instances(kind, tag, "DESCRIPTION"), "旧;同步'%2;旧;旧");

        // The dialog takes the tag without its template prefix, so mid(2) cuts off "T.". R1.D2 is
        // left out and therefore keeps the old link and its earlier description.
        modify(page, {{"TAG_NAME", newTag.mid(2)}, {"DESCRIPTION", "改:1"}}, {"DESCRIPTION"},
               allButD2);
        QCOMPARE(page.user.told(), QStringList{notice("更新成功!")});
        QCOMPARE(instances(kind, newTag, "DEV_TAG, DESCRIPTION"),
                 "R1.D1|改:1;R1.D3|改:1;R2.D4|改:1");
        QCOMPARE(instances(kind, tag, "DEV_TAG, DESCRIPTION"), "R1.D2|同步'%2");
        // The first entry belongs to R1.D1. A numbered row keeps its own name when the template
        // row is renamed; a row named after its device takes over the new ending, here mid(1) with
        // the dot.
        QCOMPARE(instances(kind, newTag, "TAG_NAME").section(';', 0, 0),
                 kind.isNumbered() ? oldTags.section(';', 0, 0) : "R1.D1" + newTag.mid(1));

        page.select({newTag});
        page.chooses({"R1.D1", "R2.D4"});
        page.use("删除应用至前置设备");
        QCOMPARE(page.user.told(), QStringList({"删除点成功", notice("删除点成功!")}));
        // R1.D3 was not chosen, so its row outlives the template row it was made from. R1.D2 is
        // absent because it still links to the old tag.
        QCOMPARE(instances(kind, newTag), "R1.D3");
        QCOMPARE(Db::count(kind.instanceTable), rowsBefore - 2);
        QCOMPARE(Db::count(kind.templateTable + " WHERE " + sqlEquals("TAG_NAME", newTag)), 0);
        QVERIFY(!page.shownRows().contains(newTag));
    }

    void onlyTickedPropertiesArePushedUnderTheirInstanceNames()
    {
        FesPage page;
        page.show("T");
        page.select({"T.P1"});
        modify(page, {{"REVISE", "-40"}, {"RATIO", "0.10"}, {"DESCRIPTION", "改"}},
               {"REVISE", "RATIO"}, {"R1.D1"});
        QCOMPARE(page.user.told(), QStringList{notice("更新成功!")});
        // The values arrive in BASE and COEFF, with 0.10 stored as 0.1. DESCRIPTION was entered
        // but not ticked, so R1.D1 keeps 旧.
        QCOMPARE(analogs("T.P1", "BASE, COEFF, DESCRIPTION"), "-40|0.1|旧;0|1|旧;0|1|旧;0|1|旧");

        page.select({"T.P1", "T.IB"}, "RATIO");
        // The 7 marks untouched rows. Only R2.D4 may lose it, receiving 0.1 for T.P1 from the
        // change above and 1 for T.IB.
        Db::exec("UPDATE fes_analog SET COEFF = 7");
        page.chooses({"R2.D4"});
        page.use("属性同步至实例设备");
        QCOMPARE(page.user.told().size(), 2);
        QCOMPARE(analogs("T.P1", "COEFF"), "7;7;7;0.1");
        QCOMPARE(analogs("T.IB", "COEFF"), "7;7;7;1");
    }

    // Ticking the tag alone moves the link of the chosen devices to T.IA, while their own names
    // such as R1.4 stay. R1.D2 was not chosen and still links to T.P1.
    void aNewTagIsFollowedEvenIfNothingElseIsPushed()
    {
        FesPage page;
        page.show("T");
        page.select({"T.P1"});
        modify(page, {{"TAG_NAME", "IA"}}, {"TAG_NAME"}, allButD2);
        QCOMPARE(page.user.told(), QStringList{notice("更新成功!")});
        QCOMPARE(analogs("T.IA", "TAG_NAME"), "R1.0;R1.4;R2.0");
        QCOMPARE(analogs("T.P1"), "R1.D2");
    }

    void aFailedModificationCanBeRetried_data()
    {
        // The first column is the condition on which the database refuses an update of fes_analog.
        // The second is the tag that template and device rows carry after the failure: refusing
        // the rename leaves T.P1, refusing the push comes after the rename and leaves T.IA.
        QTest::addColumn<QString>("refused");
        QTest::addColumn<QString>("tagMeanwhile");

        QTest::newRow("the rename") << "NEW.FES_POINT_TP_NAME = 'T.IA'"
                                    << "T.P1";
        QTest::newRow("the push") << "NEW.DESCRIPTION = '改'"
                                  << "T.IA";
    }

    void aFailedModificationCanBeRetried()
    {
        QFETCH(QString, refused);
        QFETCH(QString, tagMeanwhile);
        FesPage page;
        page.show("T");
        page.select({"T.P1"});
        Db::refuse("UPDATE", "fes_analog", refused);

        // Both attempts run in the same open dialog. In the second case the retry starts from a
        // template row that already has its new tag, so the dialog must not look for the old one.
        page.user.handles<ModifyDlg>([&](ModifyDlg &dialog) {
            enterAndTick(dialog, {{"TAG_NAME", "IA"}, {"DESCRIPTION", "改"}}, {"DESCRIPTION"});
            page.chooses(allDevices);
            clickButton(dialog, toDevices);
            QCOMPARE(page.user.told(), QStringList{"更新失败!"});
            QCOMPARE(Db::count("fes_dev_pt_temp_def WHERE " + sqlEquals("TAG_NAME", tagMeanwhile)),
                     1);
            QCOMPARE(analogs(tagMeanwhile, "DESCRIPTION"), "旧;旧;旧;旧");

            Db::allowAll();
            page.chooses(allDevices);
            clickButton(dialog, toDevices);
        });
        page.use("修改");
        QCOMPARE(page.user.told(), QStringList{notice("更新成功!")});
        QCOMPARE(analogs("T.IA", "DESCRIPTION"), "改;改;改;改");
    }

    // Each step is refused for another reason, and the dialog has to stay usable until the last
    // one succeeds.
    void theDialogStoresNothingUntilItsInputIsGood()
    {
        FesPage page;
        page.show("T");
        page.select({"T.P1"});
        page.user.handles<ModifyDlg>([&](ModifyDlg &dialog) {
            Edit::setProperty(&dialog, "TAG_NAME", "");
            clickButton(dialog, "仅修改模板点");
            QVERIFY(page.user.told().join("").contains("TAG_NAME"));

            // T.IB exists, but pushing stops earlier because nothing is ticked. Changing the
            // template alone gets as far as the duplicate tag and fails there.
            Edit::setProperty(&dialog, "TAG_NAME", "IB");
            clickButton(dialog, toDevices);
            clickButton(dialog, "仅修改模板点");
            QCOMPARE(page.user.told(), QStringList({"未勾选任何属性", "修改失败"}));

            enterAndTick(dialog, {{"TAG_NAME", "IA"}}, {"TAG_NAME"});
            // The empty handler leaves the list of devices without choosing any. The template row
            // must then stay unchanged too, as the tag check below shows.
            page.user.handles<TezFesDevListDlg>([](TezFesDevListDlg &) {});
            clickButton(dialog, toDevices);
            QCOMPARE(page.shownRows(), "T.P1 T.IB");

            // Return changes the template only, so the devices keep their link to T.P1.
            QTest::keyClick(dialog.findChild<QWidget *>("TAG_NAME"), Qt::Key_Return);
        });
        page.use("修改");
        QCOMPARE(page.user.told(), QStringList{notice("修改成功")});
        QCOMPARE(page.shownRows(), "T.IA T.IB");
        QCOMPARE(analogs("T.P1"), allDevices.join(';'));
    }

    // Three columns with three different refusals: not editable, key, and editable but not to be
    // synchronised.
    void tagsNumbersAndLinksAreNotSynchronised()
    {
        FesPage page;
        page.show("T", "数据块");
        page.chooses(allDevices);
        for (const char *column : {"DEV_TP_NAME", "TAG_NAME", "BLOCK_ID"}) {
            page.select({"T.B"}, column);
            page.use("属性同步至实例设备");
        }
        QCOMPARE(page.user.told(),
                 QStringList({"该列不可编辑", "该列是主键,不可编辑", "当前属性无法同步"}));
    }

    // With an empty choice, adding and synchronising do nothing and say nothing. Removing still
    // deletes the template row, which is why it comes last in the loop.
    void withoutDevicesOnlyTheTemplateChanges()
    {
        FesPage page;
        const QString before = Db::value("SELECT * FROM fes_analog ORDER BY 1");
        page.show("T");
        page.select({"T.P1"}, "DESCRIPTION");
        modify(page, {{"DESCRIPTION", "改"}}, {"DESCRIPTION"}, {});
        page.select({"T.P1"}, "DESCRIPTION");
        for (const char *entry :
             {"添加应用至前置设备", "属性同步至实例设备", "删除应用至前置设备"}) {
            page.chooses({});
            page.use(entry);
        }
        QCOMPARE(page.user.told(),
                 QStringList({notice("更新成功!"), "删除点成功", notice("删除点成功!")}));
        QCOMPARE(page.shownRows(), "T.IB");
        QCOMPARE(Db::value("SELECT * FROM fes_analog ORDER BY 1"), before);
    }

    void aFailedRowEndsTheWorkAndKeepsTheRowsBefore_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");

        // The expected rows are those of R2 in DOT_NO order. T.P1 is handled first and succeeds,
        // then T.IB is refused: adding leaves one extra T.P1, removing takes T.P1 from both device
        // and template, and pushing changes T.P1 alone.
        QTest::newRow("add") << "添加应用至前置设备"
                             << "INSERT"
                             << "添加点失败!"
                             << "T.P1|旧;T.IB|旧;T.P1|改"
                             << "T.P1 T.IB";
        QTest::newRow("remove") << "删除应用至前置设备"
                                << "DELETE"
                                << "删除点失败!"
                                << "T.IB|旧"
                                << "T.IB";
        QTest::newRow("push") << "属性同步至实例设备"
                              << "UPDATE"
                              << "修改失败"
                              << "T.P1|改;T.IB|旧"
                              << "T.P1 T.IB";
    }

    void aFailedRowEndsTheWorkAndKeepsTheRowsBefore()
    {
        QFETCH(QString, entry);
        QFETCH(QString, operation);
        QFETCH(QString, failure);
        FesPage page;
        // Gives the template rows another description than the 旧 of the device rows, so that
        // stored results reveal which rows were written.
        Db::exec("UPDATE fes_dev_pt_temp_def SET DESCRIPTION = '改'");
        // A delete trigger has no NEW row and an insert trigger no OLD one, so the prefix depends
        // on the operation.
        Db::refuse(operation, "fes_analog",
                   QString(operation == "DELETE" ? "OLD" : "NEW") + ".FES_POINT_TP_NAME = 'T.IB'");
        page.show("T");
        page.select({"T.P1", "T.IB"}, "DESCRIPTION");
        page.chooses({"R2.D4"});
        page.use(entry);

        // Only the failure is told, even though the first row was stored.
        QCOMPARE(page.user.told(), QStringList{failure});
        QTEST(Db::value("SELECT FES_POINT_TP_NAME, DESCRIPTION FROM fes_analog "
                        "WHERE RTU_TAG = 'R2' ORDER BY DOT_NO"),
              "stored");
        QTEST(page.shownRows(), "shown");
    }
};

QTEST_MAIN(TestFesPointSync)
#include "tst_fespointsync.moc"
