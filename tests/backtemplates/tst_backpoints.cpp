/*
 * Exercises the page that edits the point templates of a device template: adding, saving, copying
 * and removing points, the checks on their properties, and the table mode. Each test starts from
 * its own project and page, acts as the user would, and compares the messages, the database and
 * what the page shows. Answers, menu choices and dialog contents are lined up before the action
 * that needs them, since the prompt appears while that action is still running. Some tests change
 * or block the database behind the page to see that edits are neither lost silently nor half
 * stored.
 */
#include "backpagefixture.h"

#include "listitems.h"
#include "widgets/tezpropertypanel.h"

#include <QCheckBox>

namespace {

const QString saveQuestion = "测点属性已经修改,是否保存?";
// Compared as one text, so the order of the list counts as well as its content.
const QString transformerPoints = "TRANSFORMER.EP TRANSFORMER.IH TRANSFORMER.OIL_TEMP "
                                  "TRANSFORMER.FAN_TEMP TRANSFORMER.GAS_TRIP TRANSFORMER.FAN "
                                  "TRANSFORMER.TAP";

// Reads columns of one analog point template, joined by "|". The tag goes into the SQL as it
// stands, so it must not contain a quote.
QString analogPoint(const QString &columns, const QString &tag)
{
    return Db::value("SELECT " + columns + " FROM analog_temp_define WHERE TAG_NAME = '" + tag
                     + "'");
}

} // namespace

// Qt Test runs each private slot as a test of its own; a slot ending in _data supplies the rows
// for the slot of the same name.
class BackPointsTest : public QObject
{
    Q_OBJECT

private slots:
    // The last column is POINT_TYPE and SEQ_NO: "1|8" means type 1 and the eighth place among the
    // analog points of FEEDER.
    void addsAPointOfEachGroup_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("typeAndNumber");
        QTest::newRow("accumulator") << "累积量"
                                     << "accuml_temp_define"
                                     << "0|3";
        QTest::newRow("analog") << "模拟量"
                                << "analog_temp_define"
                                << "1|8";
        QTest::newRow("digital") << "数字量"
                                 << "digital_temp_define"
                                 << "2|5";
        QTest::newRow("mix") << "混合量"
                             << "mix_temp_define"
                             << "3|2";
    }

    void addsAPointOfEachGroup()
    {
        QFETCH(QString, entry);
        QFETCH(QString, table);
        QFETCH(QString, typeAndNumber);
        TestProject project;
        BackPage back;
        back.user.picksMenuEntry(entry);
        back.click("添加点模板");
        // The quote and the %1 would spoil the tag if it were pasted into SQL or passed through a
        // further arg(). The template's own tag is put in front, which gives FEEDER.N'%1.
        back.type({{"TAG_NAME", "N'%1"}, {"DESCRIPTION", "新点"}});
        back.click("保存");

        QCOMPARE(back.user.told(), QStringList{notice("保存成功!")});
        // Looks the point up by its description because the tag contains a quote.
        QCOMPARE(Db::value("SELECT TAG_NAME, DEV_TP_NAME, POINT_TYPE, SEQ_NO FROM " + table
                           + " WHERE DESCRIPTION = '新点'"),
                 "FEEDER.N'%1|FEEDER|" + typeAndNumber);
        // Saving a new point leaves the panel empty, so it is picked again to see what was stored.
        QVERIFY(!Edit::panelIn(&back.page)->currentModel());
        back.pickPoint("FEEDER.N'%1");
        QCOMPARE(Edit::property(&back.page, "DESCRIPTION"), "新点");
    }

    void savesAnEditedPointOrSaysWhyNot()
    {
        TestProject project;
        BackPage back;
        // With no point picked there is nothing to save: the result is false, and no message is
        // added to the list compared below.
        QVERIFY(!back.page.onSave());
        back.pickPoint("FEEDER.IB");
        back.type({{"TAG_NAME", "FEEDER.IA"}, {"DESCRIPTION", "电流"}});
        QVERIFY(!back.page.onSave());
        QCOMPARE(back.user.told(), QStringList{"保存失败:标签名(TAG_NAME)\"FEEDER.IA\"已存在"});

        // Only the tag is typed again; the description from the refused save must still be in the
        // panel, as the stored "电流" shows later.
        back.type({{"TAG_NAME", "FEEDER.I2"}});
        Db::refuse("UPDATE", "analog_temp_define");
        QVERIFY(!back.page.onSave());
        QCOMPARE(back.user.told(), QStringList{"保存失败"});

        Db::allowAll();
        QVERIFY(back.page.onSave());
        QCOMPARE(analogPoint("DESCRIPTION, SEQ_NO", "FEEDER.I2"), "电流|2");
        QCOMPARE(tagOf(back.points->currentItem()), "FEEDER.I2");
        QCOMPARE(back.points->currentItem()->text(), "电流");
        // Renaming the template point does not reach the points of existing devices, which keep
        // the old name.
        QCOMPARE(Db::count("analog WHERE POINT_TP_NAME = 'FEEDER.IB'"), 2);
    }

    // The rules for tags apply to a tag that is being changed. One that is already stored and left
    // alone must not block saving the other properties.
    void savesAPointWhoseOldTagBreaksTheRules()
    {
        TestProject project;
        // Written straight to the database, and before the page is made, so that the page loads
        // the tag with the tab in it.
        Db::exec(
            "UPDATE analog_temp_define SET TAG_NAME = 'FEEDER.I\tA' WHERE TAG_NAME = 'FEEDER.IA'");
        BackPage back;
        back.pickPoint("FEEDER.I\tA");
        back.type({{"DESCRIPTION", "改过"}});
        QVERIFY(back.page.onSave());
        QCOMPARE(analogPoint("DESCRIPTION", "FEEDER.I\tA"), "改过");

        back.type({{"TAG_NAME", "FEEDER.I\u202EA"}});
        QVERIFY(!back.page.onSave());
        back.type({{"TAG_NAME", "FEEDER.IA"}});
        QVERIFY(back.page.onSave());
        QCOMPARE(
            back.user.told(),
            QStringList({notice("保存成功!"),
                         "保存失败:标签名(TAG_NAME)中的名称不能含有控制字符或不可见字符 U+202E",
                         notice("保存成功!")}));
        QCOMPARE(analogPoint("DESCRIPTION", "FEEDER.IA"), "改过");
        QCOMPARE(tagOf(back.points->currentItem()), "FEEDER.IA");
    }

    // Leaving an edited point asks first. No drops the edit and Yes stores it, and in both cases
    // the page then moves on to the point that was picked.
    void asksBeforeItLeavesEdits()
    {
        TestProject project;
        BackPage back;
        back.pickPoint("FEEDER.IA");
        back.type({{"DESCRIPTION", "dropped"}});
        back.user.answers(QMessageBox::No);
        back.pickPoint("FEEDER.IB");
        back.type({{"DESCRIPTION", "kept"}});
        back.user.answers(QMessageBox::Yes);
        back.pickPoint("FEEDER.IC");

        QCOMPARE(back.user.told(), QStringList({saveQuestion, saveQuestion, notice("保存成功!")}));
        QCOMPARE(analogPoint("DESCRIPTION", "FEEDER.IA"), "A相电流");
        QCOMPARE(analogPoint("DESCRIPTION", "FEEDER.IB"), "kept");
        QCOMPARE(Edit::property(&back.page, "TAG_NAME"), "FEEDER.IC");
    }

    // The retagging turns FEEDER.IA into BAY.IA. The pending edit therefore has to be stored
    // first, while its old tag still exists; the order of the messages shows this.
    void editsAreSavedBeforeTheirTemplateIsRetagged()
    {
        TestProject project;
        BackPage back;
        back.pickPoint("FEEDER.IA");
        back.type({{"DESCRIPTION", "kept"}});
        back.user.answers(QMessageBox::Yes);
        back.fillsDialog({{"TAG_NAME", "BAY"}});
        back.page.onModifyDevTemp();

        QCOMPARE(back.user.told(),
                 QStringList({saveQuestion, notice("保存成功!"), notice("修改成功!")}));
        QCOMPARE(analogPoint("DESCRIPTION", "BAY.IA"), "kept");
    }

    void doesNotOfferToSaveWhatWasRemoved()
    {
        TestProject project;
        Db::exec("DELETE FROM dev_info");
        BackPage back;
        back.pickPoint("FEEDER.IA");
        back.type({{"DESCRIPTION", "gone"}});
        // The one answer is for the removal. If the page also asked about saving, the question
        // would turn up in the messages below.
        back.user.answers(QMessageBox::Yes);
        back.page.onRemovePointTemp();
        QCOMPARE(back.user.told(), QStringList({"是否删除后台模板测点？", notice("删除点成功!")}));

        // The same for a new point that was never stored, when its whole template goes.
        back.page.onAddAnaPointTemp();
        back.type({{"TAG_NAME", "NEW"}});
        back.user.answers(QMessageBox::Yes);
        back.page.onRemoveDevTemp();
        QCOMPARE(back.user.told(),
                 QStringList({"是否删除后台模板？", notice("删除设备模板成功!")}));
    }

    void anEditOfWhatOthersRemovedIsNotDroppedWithoutAWord()
    {
        TestProject project;
        BackPage back;
        back.pickPoint("FEEDER.IA");
        back.type({{"DESCRIPTION", "lost"}});
        Db::exec("DELETE FROM analog_temp_define WHERE TAG_NAME = 'FEEDER.IA'");
        // There is no question here, as the row to save into is gone. The user is told of the
        // loss, the stale entry leaves the list, and the pick still succeeds.
        back.pickPoint("FEEDER.IB");
        QCOMPARE(back.user.told(), QStringList{"保存失败:记录 FEEDER.IA 已不存在"});
        QVERIFY(!findListItem(back.points, "FEEDER.IA"));
        QCOMPARE(Edit::property(&back.page, "TAG_NAME"), "FEEDER.IB");

        // The same when it goes while the user is deciding, or before "保存".
        back.type({{"DESCRIPTION", "lost too"}});
        Db::exec("DELETE FROM analog_temp_define WHERE TAG_NAME = 'FEEDER.IB'");
        QVERIFY(!back.page.onSave());
        QCOMPARE(back.user.told(), QStringList{"保存失败:记录 FEEDER.IB 已不存在"});
        QVERIFY(!findListItem(back.points, "FEEDER.IB"));
        back.pickPoint("FEEDER.IC");
        // The failed save has already given up the edit, so leaving it now says nothing more.
        QCOMPARE(back.user.told(), QStringList());

        back.page.onAddAnaPointTemp();
        back.type({{"TAG_NAME", "NEW"}});
        // A new point has no row of its own yet, so it is the missing template that the message
        // names. The count of 0 below shows that no point was stored without its template.
        Db::exec("DELETE FROM dev_temp_def WHERE TAG_NAME = 'FEEDER'");
        back.pickPoint("FEEDER.IC");
        QCOMPARE(back.user.told(), QStringList{"保存失败:记录 FEEDER 已不存在"});
        QCOMPARE(Db::count("analog_temp_define WHERE DEV_TP_NAME = 'FEEDER'"), 0);
    }

    void aPointSavedOnTheWayOutStaysOffTheNextList()
    {
        TestProject project;
        BackPage back;
        back.page.onAddAnaPointTemp();
        back.type({{"TAG_NAME", "NEW"}});
        back.user.answers(QMessageBox::Yes);
        // The point is saved while the page is on its way to another template. It belongs to
        // FEEDER and must not be appended to the list of TRANSFORMER.
        back.pickTemplate("TRANSFORMER");

        QCOMPARE(back.user.told(), QStringList({saveQuestion, notice("保存成功!")}));
        QCOMPARE(analogPoint("DEV_TP_NAME", "FEEDER.NEW"), "FEEDER");
        QCOMPARE(back.listedPoints(), transformerPoints);
    }

    // The six limits run from UP3 down to LOW3. An empty finding means that the save succeeds;
    // otherwise it is the text after "保存失败:".
    void checksTheOrderOfLimits_data()
    {
        QTest::addColumn<QString>("isLimit");
        QTest::addColumn<QString>("levels");
        QTest::addColumn<QString>("fromHighest");
        QTest::addColumn<QString>("finding");
        const QString first = "越上限值不允许小于或等于越下限值";
        // With limits switched off, six equal values are no fault.
        QTest::newRow("off") << "0"
                             << "3"
                             << "0 0 0 0 0 0"
                             << "";
        QTest::newRow("no level") << "1"
                                  << "0"
                                  << "0 0 0 0 0 0"
                                  << "";
        // One level compares UP1 with LOW1 only, so the 99s further down do not matter. 10 against
        // 9.5 also needs a comparison as numbers: as text, "10" would come before "9.5".
        QTest::newRow("one") << "1"
                             << "1"
                             << "0 0 10 9.5 99 99"
                             << "";
        QTest::newRow("one, equal") << "1"
                                    << "1"
                                    << "0 0 5 5 0 0" << first;
        QTest::newRow("two") << "1"
                             << "2"
                             << "0 4 3 2 1 9"
                             << "";
        // Two pairs are wrong here, UP2 = UP1 = 3 and LOW1 = 4 above UP1; the topmost one is
        // reported.
        QTest::newRow("two, top") << "1"
                                  << "2"
                                  << "0 3 3 4 5 0"
                                  << "越上上限值不允许小于或等于越上限值";
        // UP1 equals LOW1, and LOW2 = 5 lies above LOW1 = 3; again the upper pair is the one
        // named.
        QTest::newRow("two, middle") << "1"
                                     << "2"
                                     << "0 4 3 3 5 0" << first;
        QTest::newRow("two, bottom") << "1"
                                     << "2"
                                     << "0 4 3 2 2 0"
                                     << "越下限值不允许小于或等于越下下限值";
        QTest::newRow("three") << "1"
                               << "3"
                               << "3 2 1 -1 -2 -3"
                               << "";
        // With three levels one general message covers any pair. Each row has a single equal pair:
        // at the top, in the middle, at the bottom.
        for (const char *limits : {"2 2 1 -1 -2 -3", "3 2 1 1 -2 -3", "3 2 1 -1 -2 -2"})
            QTest::newRow(limits) << "1"
                                  << "3" << limits << "越限值不符合规则";
    }

    void checksTheOrderOfLimits()
    {
        QFETCH(QString, isLimit);
        QFETCH(QString, levels);
        QFETCH(QString, fromHighest);
        QFETCH(QString, finding);
        TestProject project;
        BackPage back;
        back.pickPoint("FEEDER.IB");
        // Opens all six limits for typing. The level count and the switch under test follow last,
        // because they make limits read-only.
        back.type({{"IS_LIMIT", "1"}, {"LIMIT_NUM", "3"}});
        QStringList limits = fromHighest.split(' ');
        // Deals the values out in order: "3 2 1 -1 -2 -3" puts 3 into LIMIT_UP3 and -3 into
        // LIMIT_LOW3.
        for (const QString level : {"UP3", "UP2", "UP1", "LOW1", "LOW2", "LOW3"})
            back.type({{"LIMIT_" + level, limits.takeFirst()}});
        back.type({{"LIMIT_NUM", levels}});
        back.type({{"IS_LIMIT", isLimit}});

        QCOMPARE(back.page.onSave(), finding.isEmpty());
        QCOMPARE(back.user.told().join(';'),
                 finding.isEmpty() ? notice("保存成功!") : "保存失败:" + finding);
        // IB is stored with limits off, so "0" shows that a refused save changed nothing.
        QCOMPARE(analogPoint("IS_LIMIT", "FEEDER.IB"), finding.isEmpty() ? isLimit : "0");
    }

    // Each row types some properties and then names columns that must be open and columns that
    // must be locked, separated by spaces.
    void propertiesSwitchOthers_data()
    {
        QTest::addColumn<QString>("point");
        QTest::addColumn<Properties>("typed");
        QTest::addColumn<QString>("editable");
        QTest::addColumn<QString>("readOnly");
        QTest::newRow("analog as shown")
            << "IA" << Properties() << "LIMIT_NUM LIMIT_UP1 LIMIT_LOW1"
            << "LIMIT_UP2 LIMIT_LOW3 OUT_SEC_SEQ_NO CTRL_TYPE CTRL_TOLERANCE";
        // Control opens the output fields, and two levels open LOW2 while UP3 stays locked.
        QTest::newRow("analog control")
            << "IA" << Properties{{"IS_CONTROL", "1"}, {"LIMIT_NUM", "2"}}
            << "LIMIT_LOW2 OUT_SEC_SEQ_NO RESV_TIMEOUT CTRL_TOLERANCE"
            << "LIMIT_UP3";
        QTest::newRow("no limits") << "UAB" << Properties{{"IS_LIMIT", "0"}} << "IS_LIMIT"
                                   << "LIMIT_NUM LIMIT_TYPE LIMIT_UP1 CROSS_PERCENT RETURN_PERCENT";
        QTest::newRow("digital as shown")
            << "CB" << Properties() << "SEC_SEQ_NO2 OUT_SEC_SEQ_NO2 PULSE_DURATION"
            << "SEC_SEQ_NO3 OUT_SEC_SEQ_NO3";
        // The two counts act separately: no outputs locks even the first output number, while five
        // values open the fifth input number. The action name stays open because the point is
        // still controlled.
        QTest::newRow("no outputs") << "CB" << Properties{{"OFFSET_NUM", "0"}, {"VALUE_NUM", "5"}}
                                    << "SEC_SEQ_NO5 CTRL_ACT_NAME"
                                    << "OUT_SEC_SEQ_NO1";
        QTest::newRow("digital input") << "CB" << Properties{{"IS_CONTROL", "0"}} << "OFFSET_NUM"
                                       << "OUT_SEC_SEQ_NO1 CTRL_ACT_NAME IS_CHECK_PREVENTION";
        QTest::newRow("mix input") << "ZONE" << Properties{{"IS_CONTROL", "0"}} << "SEC_SEQ_NO"
                                   << "OUT_SEC_SEQ_NO CTRL_ACT_NAME CTRL_TOLERANCE";
        QTest::newRow("accumulator") << "EP" << Properties() << "LIMIT_NUM LIMIT_UP3"
                                     << "POINT_TYPE";
    }

    void propertiesSwitchOthers()
    {
        QFETCH(QString, point);
        QFETCH(Properties, typed);
        QFETCH(QString, editable);
        QFETCH(QString, readOnly);
        TestProject project;
        BackPage back;
        back.pickPoint("FEEDER." + point);
        back.type(typed);
        // The column is passed as the message, since the failing line alone would not tell which
        // one it was.
        for (const QString &column : editable.split(' '))
            QVERIFY2(Edit::isEditable(&back.page, column), qPrintable(column));
        for (const QString &column : readOnly.split(' '))
            QVERIFY2(!Edit::isEditable(&back.page, column), qPrintable(column));
    }

    void copiesAPoint()
    {
        TestProject project;
        BackPage back;
        back.pickPoint("FEEDER.IA");
        back.click("复制点模板");
        // The copy gets the next sequence number, 8, and the same number is added to its tag:
        // FEEDER.IA becomes FEEDER.IA8. The limit of 600 comes along unchanged.
        QCOMPARE(analogPoint("DESCRIPTION, SEQ_NO, LIMIT_UP1", "FEEDER.IA8"), "A相电流_copy|8|600");
        QVERIFY(back.listedPoints().endsWith(" FEEDER.IA8"));
        // The panel stays on the original, not on the copy.
        QCOMPARE(Edit::property(&back.page, "TAG_NAME"), "FEEDER.IA");

        Db::refuse("INSERT", "analog_temp_define");
        back.click("复制点模板");
        // The only message is that of the failure, so the first copy succeeded without a word.
        QCOMPARE(back.user.told(), QStringList{"复制点失败!"});
        QVERIFY(back.listedPoints().endsWith(" FEEDER.IA8"));
    }

    void removesPointsFromTheTemplateOnly()
    {
        TestProject project;
        BackPage back;
        back.pickPoint("FEEDER.CB");
        back.pickPoint("FEEDER.IA", Qt::ControlModifier);
        // Returns the last message: the outcome after Yes, or the question itself after No, when
        // nothing follows it.
        const auto removeAnswering = [&](QMessageBox::StandardButton button) {
            back.user.answers(button);
            back.click("删除点模板");
            return back.user.told().last();
        };

        QCOMPARE(removeAnswering(QMessageBox::No), "是否删除后台模板测点？");
        // Only the digital table refuses, so the removal succeeds in part: IA goes, CB stays, and
        // 13 points are left both in the database and in the list.
        Db::refuse("DELETE", "digital_temp_define");
        QCOMPARE(removeAnswering(QMessageBox::Yes), "删除点失败!");
        QCOMPARE(storedPoints("FEEDER").size(), 13);
        QCOMPARE(back.points->count(), 13);
        QVERIFY(!findListItem(back.points, "FEEDER.IA"));

        Db::allowAll();
        // Nothing is picked anew: CB is still selected after the partial removal, and this time it
        // goes, leaving 12.
        QCOMPARE(removeAnswering(QMessageBox::Yes), notice("删除点成功!"));
        QCOMPARE(storedPoints("FEEDER").size(), 12);
        QCOMPARE(back.points->count(), 12);
        QCOMPARE(storedPoints("FEEDER").filter(QRegExp("^T\\.(CB|IA)\\|")), QStringList());
        // The points of existing devices outlive the template point they were made from.
        QCOMPARE(Db::count("digital WHERE POINT_TP_NAME = 'FEEDER.CB'"), 2);
    }

    void editsInTableMode()
    {
        TestProject project;
        BackPage back;
        back.showTable("数字量");
        QCOMPARE(Edit::cell(back.table, 0, "TAG_NAME"), "FEEDER.CB");
        // The table keeps to digital points when the template changes, hence two rows.
        back.pickTemplate("TRANSFORMER");
        QCOMPARE(back.table->model()->rowCount(), 2);

        // A changed cell is stored at once and without a message; the one message below comes from
        // the dialog.
        Edit::setCell(back.table, 0, "ALARM_PRIORITY", "2");
        Edit::selectRows(back.table, {1});
        back.fillsDialog({{"DESCRIPTION", "冷却器"}});
        // Sent by hand instead of by mouse. The dialog opens during this call, so its contents
        // have to be lined up already.
        emit back.table->doubleClicked(back.table->currentIndex());
        QCOMPARE(back.user.told(), QStringList{notice("修改成功")});
        QCOMPARE(Db::value("SELECT DESCRIPTION, ALARM_PRIORITY FROM digital_temp_define "
                           "WHERE DEV_TP_NAME = 'TRANSFORMER' ORDER BY SEQ_NO"),
                 "重瓦斯跳闸|2;冷却器|5");

        back.click("详细模式");
        QCOMPARE(back.listedPoints(), transformerPoints);
    }

    // The panel still holds an unsaved description when the table stores a new COEFF. Saving the
    // panel must write the description without putting back the COEFF it loaded earlier.
    void savingTheHiddenPanelKeepsWhatTheTableStored()
    {
        TestProject project;
        BackPage back;
        back.pickPoint("FEEDER.IA");
        back.type({{"DESCRIPTION", "面板"}});
        back.showTable("模拟量");
        Edit::setCell(back.table, 0, "COEFF", "2.5");

        // A shortcut reaches only the active window, so the test waits for that before it sends
        // the keys.
        back.page.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&back.page));
        QTest::keySequence(&back.page, QKeySequence::Save);
        QCOMPARE(analogPoint("DESCRIPTION, COEFF", "FEEDER.IA"), "面板|2.5");
        QCOMPARE(Edit::cell(back.table, 0, "DESCRIPTION"), "面板");
    }

    // A save depends on reading the stored row first. If that fails, nothing may be written, or
    // the COEFF changed behind the page could be overwritten with the old value.
    void aPointThatCannotBeReadBackIsNotSaved()
    {
        TestProject project;
        BackPage back;
        back.pickPoint("FEEDER.IA");
        back.type({{"DESCRIPTION", "面板"}});
        Db::exec("UPDATE analog_temp_define SET COEFF = 2.5 WHERE TAG_NAME = 'FEEDER.IA'");
        {
            // Hides the table for this block only; it must be back before the query at the end.
            const Db::HiddenTable hidden("analog_temp_define");
            QVERIFY(!back.page.onSave());
        }
        const QString told = back.user.told().join(';');
        // Only the start of the message and the table name are checked, in either case, not the
        // exact wording of the error.
        QVERIFY2(told.startsWith("保存失败:")
                     && told.contains("analog_temp_define", Qt::CaseInsensitive),
                 qUtf8Printable(told));
        QCOMPARE(analogPoint("DESCRIPTION, COEFF", "FEEDER.IA"), "A相电流|2.5");
    }

    // With no point picked, the tick must not stay set after the click.
    void ticksNeedAPoint()
    {
        TestProject project;
        BackPage back;
        back.click("勾选更改");
        QVERIFY(!back.page.findChild<QCheckBox *>()->isChecked());
    }

    // Qt keeps the pixmaps that it paints for an icon, by the icon: new icons at each reload of
    // the list would pile up there.
    void reloadsWithTheSameIcons()
    {
        TestProject project;
        BackPage back;
        const QList<QAction *> actions = back.page.findChildren<QAction *>();
        const auto add = std::find_if(actions.begin(), actions.end(), [](const QAction *action) {
            return action->text() == "添加点模板";
        });
        // Must come before icons() is called, which dereferences the iterator.
        QVERIFY(add != actions.end());
        // Lists the distinct icons in use as kind and cache key. Points of one kind that share an
        // icon collapse into one entry, while a second icon for the same kind would add another. A
        // missing icon returns a single text that names the item and so fails the comparison of
        // sizes.
        const auto icons = [&] {
            QStringList keys{"add " + QString::number((*add)->icon().cacheKey())};
            for (int row = 0; row < back.points->count(); ++row) {
                const QListWidgetItem *item = back.points->item(row);
                if (item->icon().isNull())
                    return QStringList{item->text() + " has no icon"};
                keys.append(item->data(Qt::UserRole + 1).toString() + ' '
                            + QString::number(item->icon().cacheKey()));
            }
            keys.removeDuplicates();
            return keys;
        };

        const QStringList first = icons();
        // One icon for the add action and one for each of the four groups of points.
        QCOMPARE(first.size(), 5);
        back.pickTemplate("TRANSFORMER");
        back.pickTemplate("FEEDER");
        back.pickPoint("FEEDER.IA");
        // Equal cache keys mean the very same icons, after two reloads of the list and a pick.
        QCOMPARE(icons(), first);
    }
};

QTEST_MAIN(BackPointsTest)
#include "tst_backpoints.moc"
