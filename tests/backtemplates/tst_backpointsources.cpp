/*
 * Tests the dialogs that add points to the template NEW, one from a dictionary and one from
 * front-end templates. A test that goes through BackPage first builds a Project, then queues a
 * handler for the dialog, and only then calls the page's slot, because the handler has to work
 * while the slot waits in the dialog. Afterwards the messages told to the user are compared with
 * what the tables hold. The last test builds the wizard directly and looks only at its filters.
 */
#include "backpagefixture.h"

#include "checktabletabs.h"
#include "listitems.h"
#include "tezgeneratetempwizard.h"
#include "tezpointfromtextdlg.h"

#include <QComboBox>

namespace {

// Selects the tab first because the table is looked up by the current index. The tab stays
// selected afterwards, so buttons pressed next act on it.
TezTable *tableInTab(QDialog &dialog, const QString &title)
{
    pickTab(dialog, title);
    const auto tabs = dialog.findChild<CheckTableTabs *>();
    return tabs->table(tabs->currentIndex());
}

/// Clicks the first cell of each row, \a x pixels from its left edge.
void clickRows(QDialog &dialog, const QString &tab, const QList<int> &rows, int x = 40)
{
    const TezTable *table = tableInTab(dialog, tab);
    for (const int row : rows) {
        // The height comes from the row's own rectangle, but x is fixed, so a caller can aim at a
        // certain part of the first cell.
        const QPoint position(x, table->visualRect(table->model()->index(row, 0)).center().y());
        // The click event carries its own position. The cursor is moved to the same spot so that
        // code asking QCursor::pos() gets a matching answer.
        QCursor::setPos(table->viewport()->mapToGlobal(position));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, position);
    }
}

QString offered(QDialog &dialog, const QString &tab)
{
    TezTable *table = tableInTab(dialog, tab);
    QStringList names;
    // Strips the template's prefix, so A.IB is listed as IB. Names keep the table's row order, and
    // a tab without rows gives an empty string.
    for (int row = 0; row < table->model()->rowCount(); ++row)
        names.append(Common::getAfterLastDot(Edit::cell(table, row, "TAG_NAME")));
    return names.join(' ');
}

void pickFesTemplate(QWizard &wizard, const QString &tag)
{
    const auto list = wizard.findChild<QListWidget *>();
    list->setCurrentItem(findListItem(list, tag));
    clickButton(wizard, "下一步");
}

/// The points of the template NEW.
QString added(const QString &table, const QString &columns)
{
    // Tag and number lead each record, so NEW.IC|10 is point 10. Columns are separated by | and
    // records by ; and without points the result is empty.
    return Db::value("SELECT TAG_NAME, SEQ_NO, " + columns + " FROM " + table
                     + " WHERE DEV_TP_NAME = 'NEW' ORDER BY SEQ_NO");
}

/// The sample, and the template NEW with one analog point, number 10.
struct Project : TestProject
{
    // The number 10 leaves a gap below it, which shows whether new analog points continue after
    // the highest number. Kinds without a point in NEW start at 1.
    Project()
    {
        Db::exec("INSERT INTO dev_temp_def (TAG_NAME, DESCRIPTION) VALUES ('NEW', '新模板')");
        Db::exec("INSERT INTO analog_temp_define (TAG_NAME, DEV_TP_NAME, SEQ_NO) "
                 "VALUES ('NEW.IC', 'NEW', 10)");
    }
};

} // namespace

class BackPointSourcesTest : public QObject
{
    Q_OBJECT

private slots:
    void dictionaryEntriesBecomePoints()
    {
        Project project;
        BackPage back("NEW");
        back.user.handles<TezPointFromTextDlg>([](QDialog &dialog) {
            // The second click on row 3 takes its tick away again, so only row 1 stays ticked.
            clickRows(dialog, "模拟量", {1, 3, 3});
            // A click at 10 pixels has to tick the row just as one at 40 does, and must not count
            // twice.
            clickRows(dialog, "模拟量", {4}, 10);
            clickRows(dialog, "数字量", {0});
            pickTab(dialog, "混合量");
            clickButton(dialog, "全选");
            pickTab(dialog, "累计量");
            clickButton(dialog, "全选");
            // Everything was ticked just before, so the point list below proves that this button
            // clears the ticks: no accumulated point appears in it.
            clickButton(dialog, "全不选");
            clickButton(dialog, QDialogButtonBox::Ok);
        });
        back.page.onAddPointFromText();

        QCOMPARE(back.user.told(), QStringList{notice("添加成功!")});
        QCOMPARE(back.listedPoints(),
                 "NEW.IC NEW.IB NEW.UA NEW.CB NEW.TAP NEW.ZONE NEW.MODE NEW.FAULT_CODE");
        // A dictionary entry's number is the highest one in use plus its row plus 1: row 1 gives
        // 10 + 1 + 1 = 12 and row 4 gives 10 + 4 + 1 = 15. Rows that are not ticked therefore
        // leave gaps.
        QCOMPARE(added("analog_temp_define", "DESCRIPTION, POINT_CLASS, POINT_SORT, UNIT_ID"),
                 "NEW.IC|10||0|0|0;NEW.IB|12|B相电流|1|1|1;NEW.UA|15|A相电压|1|2|3");
        QCOMPARE(added("digital_temp_define",
                       "POINT_TYPE, POINT_CLASS, POINT_SORT, STATE_TEXT_NAME, "
                       "VALUE_NUM, IS_CONTROL, OFFSET_NUM, ALARM_PRIORITY"),
                 "NEW.CB|1|2|3|10|DOUBLE_POSITION|2|1|2|4");
    }

    void aRefusedEntryStopsTheDictionary()
    {
        Project project;
        BackPage back("NEW");
        back.user.handles<TezPointFromTextDlg>([](QDialog &dialog) {
            // Row 2 is IC, and NEW.IC exists already, so it is refused. Row 0 comes before it; row
            // 3 and the digital entry come after it.
            clickRows(dialog, "模拟量", {0, 2, 3});
            clickRows(dialog, "数字量", {0});
            clickButton(dialog, QDialogButtonBox::Ok);
            QVERIFY(dialog.isVisible());
        });
        back.page.onAddPointFromText();
        QCOMPARE(back.user.told(), QStringList{"添加失败"});
        // There is no rollback: IA, stored before the refusal, stays with number 10 + 0 + 1 = 11,
        // and nothing after IC is tried.
        QCOMPARE(added("analog_temp_define", "POINT_TYPE"), "NEW.IC|10|1;NEW.IA|11|1");
        QCOMPARE(Db::count("digital_temp_define WHERE DEV_TP_NAME = 'NEW'"), 0);
    }

    void anUnreadableNumberFailsTheDictionary()
    {
        Project project;
        BackPage back("NEW");
        // No entry is ticked below, so the failure cannot come from a refused point. It comes from
        // reading this table.
        Db::exec("DROP TABLE mix_temp_define");
        back.user.handles<TezPointFromTextDlg>(
            [](QDialog &dialog) { clickButton(dialog, QDialogButtonBox::Ok); });
        back.page.onAddPointFromText();
        QCOMPARE(back.user.told(), QStringList{"添加失败"});
    }

    void frontEndPointsBecomeLinkedPoints()
    {
        Project project;
        BackPage back("NEW");
        back.user.handles<TezGenerateTempWizard>([](QWizard &wizard) {
            pickFesTemplate(wizard, "FEEDER_RELAY");
            clickRows(wizard, "模拟量", {3, 4});
            clickRows(wizard, "模拟量控制", {0});
            clickRows(wizard, "数字量", {2});
            clickRows(wizard, "数字量控制", {1});
            clickRows(wizard, "累积量", {1});
            clickRows(wizard, "混合量", {0});
            clickButton(wizard, "完成");
        });
        back.page.onAddPointFromFesTemp();

        QCOMPARE(back.user.told(), QStringList{notice("添加成功!")});
        // One point was there before; the wizard adds three analog, two digital, one accumulated
        // and one mixed point: 1 + 3 + 2 + 1 + 1 = 8.
        QCOMPARE(back.points->count(), 8);
        // Unlike the dictionary, the wizard numbers without gaps: 11, 12, 13. SEC_SEQ_NO holds the
        // number of the front-end point, and -1 marks NEW.IC, which has no link.
        QCOMPARE(added("analog_temp_define", "SEC_SEQ_NO, UNIT_ID, POINT_SORT"),
                 "NEW.IC|10|-1|0|0;NEW.UAB|11|3|3|2;NEW.P|12|4|18|3;NEW.LOAD_LIMIT_SET|13|0|1|1");
        QCOMPARE(added("digital_temp_define", "SEC_SEQ_NO1"), "NEW.ES_CLOSED|1|2;NEW.CB_CLOSE|2|1");
        QCOMPARE(added("accuml_temp_define", "DESCRIPTION, SEC_DEVTP_NAME, SEC_SEQ_NO, UNIT_ID"),
                 "NEW.EQ|1|正向无功电度|FEEDER_RELAY|1|0");

        // Adds a link in another of the point's link columns, so that the reopened wizard has to
        // look beyond SEC_SEQ_NO1.
        Db::exec("UPDATE digital_temp_define SET SEC_SEQ_NO5 = 4 WHERE TAG_NAME = 'NEW.ES_CLOSED'");
        back.user.handles<TezGenerateTempWizard>([](QWizard &wizard) {
            pickFesTemplate(wizard, "FEEDER_RELAY");
            // IB and IC were rows 1 and 2 before. Rows 0, 3 and 4 are gone, and these are the
            // numbers that the first run stored in SEC_SEQ_NO.
            QCOMPARE(offered(wizard, "模拟量"), "IB IC Q LOAD_LIMIT F");
            QCOMPARE(offered(wizard, "数字量"), "CB_OPENED REMOTE");
            QCOMPARE(offered(wizard, "混合量控制"), "");
            // Going back and choosing another template has to refill the tabs instead of keeping
            // those of the first visit.
            clickButton(wizard, "上一步");
            pickFesTemplate(wizard, "TRANSFORMER_UNIT");
            QCOMPARE(offered(wizard, "模拟量"), "IH T_OIL FAN_TEMP");
        });
        back.page.onAddPointFromFesTemp();
    }

    void linksThatCannotBeReadOfferNoPoint()
    {
        Project project;
        BackPage back("NEW");
        back.user.handles<TezGenerateTempWizard>([](QWizard &wizard) {
            // The table is hidden before the template is picked, because the links are read on the
            // way to the next page. It stays hidden until the handler ends.
            const Db::HiddenTable hidden("analog_temp_define");
            pickFesTemplate(wizard, "FEEDER_RELAY");
            // A tab whose links cannot be read gets no model at all, so it offers nothing that may
            // be linked already.
            QVERIFY(!tableInTab(wizard, "模拟量")->tableModel());
            clickRows(wizard, "数字量", {2});
            clickButton(wizard, "完成");
            QVERIFY(wizard.isVisible());
        });
        back.page.onAddPointFromFesTemp();
        QCOMPARE(back.user.told(), QStringList{"添加失败"});
        QCOMPARE(added("digital_temp_define", "SEC_SEQ_NO1"), "");
    }

    void aRefusedPointStopsTheWizardAndIsReported()
    {
        Project project;
        BackPage back("NEW");
        back.user.handles<TezGenerateTempWizard>([](QWizard &wizard) {
            pickFesTemplate(wizard, "FEEDER_RELAY");
            // IB in row 1 is stored, IC in row 2 clashes with NEW.IC, and row 3 is not reached.
            clickRows(wizard, "模拟量", {1, 2, 3});
            clickButton(wizard, "完成");
            QVERIFY(wizard.isVisible());
        });
        back.page.onAddPointFromFesTemp();
        QCOMPARE(back.user.told(), QStringList{"添加失败"});
        QCOMPARE(added("analog_temp_define", "SEC_SEQ_NO"), "NEW.IC|10|-1;NEW.IB|11|1");
    }

    void theWizardFiltersFrontEndTemplates()
    {
        Project project;
        Db::exec("INSERT INTO fes_dev_temp_def (TAG_NAME, DESCRIPTION, SUB_SYSTEM, DEV_TYPE_ID) "
                 "VALUES ('METER', '电表', 4, 2), ('SENSOR', '传感器', 5, 7)");
        TezGenerateTempWizard wizard("NEW");
        // An empty text with MatchContains matches every item. Sorting makes the result
        // independent of the list's order.
        const auto listedAfter = [&](const char *box, const QString &entry) {
            wizard.findChild<QComboBox *>(box)->setCurrentText(entry);
            QStringList tags =
                tagsOf(wizard.findChild<QListWidget *>()->findItems("", Qt::MatchContains));
            tags.sort();
            return tags.join(' ');
        };
        // METER belongs to this subsystem too, as the third check shows, but is missing here: a
        // certain device type is chosen at first, not 所有.
        QCOMPARE(listedAfter("subSystem", "电力监控"), "FEEDER_RELAY TRANSFORMER_UNIT");
        QCOMPARE(listedAfter("deviceType", "电能表"), "METER");
        QCOMPARE(listedAfter("deviceType", "所有"), "FEEDER_RELAY METER TRANSFORMER_UNIT");
        // 所有 was chosen just before, yet SENSOR appears only once it is chosen again. Changing the
        // subsystem thus resets the device type, and the order of these calls matters.
        QCOMPARE(listedAfter("subSystem", "环境监控"), "");
        QCOMPARE(listedAfter("deviceType", "所有"), "SENSOR");
    }
};

QTEST_MAIN(BackPointSourcesTest)
#include "tst_backpointsources.moc"
