/*
 * Drives a TezTable over a test project's database and checks what reaches the screen, the
 * database and the user. The data manager builds the models from a definition file and a filter,
 * Edit changes cells, Db reads and alters records directly, and TestUser collects messages and
 * supplies answers. A table made by default writes an edit as soon as it is made; one made with
 * CommitOnSave holds edits until they are saved or given up. Answers, file choices and refused
 * statements have to be set up before the action that meets them.
 */
#include "common.h"
#include "data/sqltext.h"
#include "data/teztabledatamgr.h"
#include "data/teztablemodel.h"
#include "editing.h"
#include "testproject.h"
#include "testuser.h"
#include "widgets/teztable.h"
#include "widgets/teztabledelegate.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

namespace {

const QString saveQuestion = "表格已经修改,是否保存?";

// The condition becomes part of the view's name, so it decides which records of the definition the
// model shows.
TezTableModel *view(const QString &definition, const QString &where)
{
    return TezTableDataMgr::getInstance()->createModel(Common::createViewName(definition, where));
}

TezTableModel *pointsOf(const QString &templateTag)
{
    return view("ANALOG_TEMP_DEFINE.xml", "DEV_TP_NAME = '" + templateTag + "'");
}

/// IA, IB, IC, LOAD_LIMIT, P, Q and UAB, each related to the front-end point of its name.
TezTableModel *pointMap()
{
    return view("TEMP_PLUGIN_POINT_MAP_ANA.xml", "PLUGIN_NAME = 'FEEDER_KIT'");
}

// Lists the stored relations that differ from the point's own name, cells joined by a bar and rows
// by a semicolon, as in IB|NEW;IC|F. An empty result therefore means that the database still holds
// the initial relations.
QString changedRelations()
{
    return Db::value("SELECT TEMP_POINT_NAME, FES_TEMP_POINT_NAME FROM temp_plugin_point_map_ana "
                     "WHERE TEMP_POINT_NAME <> FES_TEMP_POINT_NAME ORDER BY TEMP_POINT_NAME");
}

QModelIndex cellAt(const TezTable &table, int row, const QString &column)
{
    return table.model()->index(row, table.tableModel()->getHeadCols().findCol(column));
}

// visualRect answers in viewport coordinates, so the click goes to the viewport and not to the
// table itself. The cell needs a laid-out, visible place, which is why the tests call activate()
// first.
void click(TezTable &table, const QModelIndex &index, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseClick(table.viewport(), button, {}, table.visualRect(index).center());
}

// The size leaves room for the cells that are clicked. False means that the window did not become
// active in time; callers stop there, because focus and typing depend on it.
bool activate(QWidget &window)
{
    window.resize(900, 400);
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

} // namespace

class TestTable : public QObject
{
    Q_OBJECT

private slots:
    void storesEachEditAtOnce();
    void takesARefusedEditBack();
    void dropsTheEditorOfARemovedRow();
    void leavesTheDoubleClickToItsOwner();
    void rightClickKeepsTheSelection();
    void refreshKeepsTheCurrentRecord();
    void showsWholeTags_data();
    void showsWholeTags();
    void holdsEditsByKeyUntilSaved();
    void picksARelationWithTwoClicks();
    void savesAllOrNothing();
    void asksAboutEditsOfLostRows();
    void asksBeforeLeavingEdits();
    void exportsAndImportsItsRows();
    void delegateEditsPlainItems();
    void keepsNothingOfModelsItLeft();
};

// Four edits of one record go through one after the other without a save. The key is changed last,
// so the final query finds the record by its new unit and coefficient and reads back the new tag.
void TestTable::storesEachEditAtOnce()
{
    TestProject project;
    TezTable table;
    QVERIFY(table.selectionModel());
    table.setModel(pointsOf("FEEDER"));

    Edit::setCell(&table, 1, "DESCRIPTION", "比值 1:5");
    Edit::setCell(&table, 1, "UNIT_ID", "2");
    Edit::setCell(&table, 1, "COEFF", "0.123456789012");
    Edit::setCell(&table, 1, "TAG_NAME", "FEEDER.I2");

    QVERIFY(!table.needSave());
    // The edit gave just the number 2; the cell shows it with the unit's name, while the query
    // below finds the plain number in the database.
    QCOMPARE(Edit::cell(&table, 1, "UNIT_ID"), "2:kA");
    QCOMPARE(Db::value("SELECT TAG_NAME, DESCRIPTION FROM analog_temp_define "
                       "WHERE UNIT_ID = 2 AND COEFF = 0.123456789012"),
             "FEEDER.I2|比值 1:5");
}

// Three refusals in a row come from different places: a coefficient that is no number, a tag that
// another point already has, and an update the database rejects. After each the cell has to fall
// back to its old value, or the last comparison with the saved row fails.
void TestTable::takesARefusedEditBack()
{
    TestProject project;
    TestUser user;
    TezTable table;
    table.setModel(pointsOf("FEEDER"));
    const QStringList before = table.tableModel()->getRowData(1);

    Edit::setCell(&table, 1, "COEFF", "-");
    QVERIFY(user.told().join("").contains("必须是数字"));
    Edit::setCell(&table, 1, "TAG_NAME", "FEEDER.IA");
    QVERIFY(user.told().join("").contains("已存在"));
    Db::refuse("UPDATE", "analog_temp_define");
    Edit::setCell(&table, 1, "DESCRIPTION", "x");
    // startsWith works here because told() hands over just the messages since its previous call;
    // the two earlier refusals are no longer among them.
    QVERIFY(user.told().join("").startsWith("修改失败"));
    // An editor that is only opened and closed writes nothing.
    Edit::setCell(&table, 1, "DESCRIPTION", "B相电流");
    // Updates are still refused at this point, so an attempt to write the unchanged text would
    // have produced a message.
    QCOMPARE(user.told(), QStringList());

    QCOMPARE(Edit::cell(&table, 1, "DESCRIPTION"), "B相电流");
    QCOMPARE(pointsOf("FEEDER")->getRowData(1), before);
}

void TestTable::dropsTheEditorOfARemovedRow()
{
    TestProject project;
    TezTable table;
    table.setModel(pointsOf("FEEDER"));
    table.setSelectionMode(QAbstractItemView::SingleSelection);
    QVERIFY(activate(table));
    Edit::selectRows(&table, {0}, "DESCRIPTION");
    // A key typed on the current cell opens its editor and replaces the text. The editor is then
    // found by its object name, which is the column's name.
    QTest::keyClick(&table, Qt::Key_X);
    QCOMPARE(table.findChild<QLineEdit *>("DESCRIPTION")->text(), "x");

    // The editor is still open with an uncommitted x. The next record moves up into row 0, so a
    // late commit would write the x into a record the user never touched.
    QVERIFY(table.tableModel()->removeTableRows(QList<int>{0}));

    QVERIFY(!table.needSave());
    QCOMPARE(Db::count("analog_temp_define WHERE DESCRIPTION = 'x'"), 0);
}

void TestTable::leavesTheDoubleClickToItsOwner()
{
    TestProject project;
    TezTable table;
    table.setModel(pointsOf("FEEDER"));
    QVERIFY(activate(table));
    const QModelIndex cell = cellAt(table, 0, "DESCRIPTION");
    // Twice the interval outlasts the delay with which Qt opens an editor after a click on a
    // selected cell, so an editor that is going to open has done so by then.
    const int editDelay = 2 * QApplication::doubleClickInterval();
    int doubleClicks = 0;
    connect(&table, &TezTable::doubleClicked, [&] {
        ++doubleClicks;
        // Waiting inside the handler runs the event loop, as a dialog opened by the owner would.
        // An edit left pending by the second click would open its editor here.
        QTest::qWait(editDelay);
    });

    click(table, cell);
    click(table, cell);
    QTest::mouseDClick(table.viewport(), Qt::LeftButton, {}, table.visualRect(cell).center());
    QCOMPARE(doubleClicks, 1);
    QVERIFY(!table.indexWidget(cell));

    // A click that only moves along the selected row opens no editor either; a second one does.
    const QModelIndex next = cellAt(table, 0, "SEQ_NO");
    click(table, next);
    QTest::qWait(editDelay);
    QVERIFY(!table.indexWidget(next));
    click(table, next);
    QTRY_VERIFY(table.indexWidget(next));
}

// Rows 0, 2 and 3 are selected and row 2 is clicked. The clicked cell must become current, so that
// a context menu knows its cell, without reducing the selection to that one row.
void TestTable::rightClickKeepsTheSelection()
{
    TestProject project;
    TezTable table;
    table.setModel(pointsOf("FEEDER"));
    QVERIFY(activate(table));
    Edit::selectRows(&table, {0, 2, 3});

    click(table, cellAt(table, 2, "SEQ_NO"), Qt::RightButton);

    QCOMPARE(table.currentIndex(), cellAt(table, 2, "SEQ_NO"));
    // selectedRows counts a row only if it is selected in full, so 3 also shows that no row lost
    // some of its cells.
    QCOMPARE(table.selectionModel()->selectedRows(table.currentIndex().column()).size(), 3);
}

// The current record is followed by identity and not by row number. Once IA is gone the C-phase
// record stands one row higher, and a kept row number would point at the record after it.
void TestTable::refreshKeepsTheCurrentRecord()
{
    TestProject project;
    TezTable table;
    table.setModel(pointsOf("FEEDER"));
    Edit::selectRows(&table, {2}, "DESCRIPTION");
    Db::exec("DELETE FROM analog_temp_define WHERE TAG_NAME = 'FEEDER.IA'");

    table.reFresh();

    QCOMPARE(table.model()->rowCount(), 6);
    QCOMPARE(table.currentIndex().data().toString(), "C相电流");
}

void TestTable::showsWholeTags_data()
{
    // longRow is the point that gets longName; the others are called P0, P1 and so on. In the
    // second case P33_LONGER has seven characters more than P32, so a width measured from the
    // first rows alone would be too small.
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("longRow");
    QTest::addColumn<QString>("longName");

    QTest::newRow("wider than other columns may be")
        << 3 << 0 << "OVERCURRENT_STAGE2_TRIP_TIME_SET";
    // Past the first rows the others are sampled.
    QTest::newRow("among many") << 60 << 33 << "P33_LONGER";
}

void TestTable::showsWholeTags()
{
    QFETCH(int, points);
    QFETCH(int, longRow);
    QFETCH(QString, longName);
    TestProject project;
    Db::exec(
        "INSERT INTO dev_temp_def (TAG_NAME, DESCRIPTION) VALUES ('PROTECTION_RELAY', '保护')");
    for (int point = 0; point < points; ++point) {
        // SEQ_NO runs with the point number so that the long name can be looked up at row longRow;
        // the comparison of the tag further down confirms that it stands there.
        const QString name = point == longRow ? longName : QString("P%1").arg(point);
        Db::exec(sql("INSERT INTO analog_temp_define (TAG_NAME, DEV_TP_NAME, SEQ_NO) "
                     "VALUES ('PROTECTION_RELAY.%1', 'PROTECTION_RELAY', %2)",
                     name, point));
    }
    TezTable table;
    table.setModel(pointsOf("PROTECTION_RELAY"));

    const QModelIndex longTag = cellAt(table, longRow, "TAG_NAME");
    QCOMPARE(longTag.data().toString(), "PROTECTION_RELAY." + longName);
    // The full tag in the table's own font plus 8 pixels must fit, otherwise the view would cut
    // the text short.
    const int needed = table.fontMetrics().horizontalAdvance(longTag.data().toString()) + 8;
    QVERIFY2(table.columnWidth(longTag.column()) >= needed,
             qPrintable(QString("%1 < %2").arg(table.columnWidth(longTag.column())).arg(needed)));
}

// Follows edits held by CommitOnSave through a return to the old value, a reload with fewer rows
// and a save. Changing IC to F and back to IC leaves nothing to save, as an edit counts by its
// difference from the stored value.
void TestTable::holdsEditsByKeyUntilSaved()
{
    TestProject project;
    TestUser user;
    TezTable table(nullptr, CommitOnSave);
    table.setModel(pointMap());
    Edit::setCell(&table, 2, "FES_TEMP_POINT_NAME", "F");
    Edit::setCell(&table, 2, "FES_TEMP_POINT_NAME", "IC");
    QVERIFY(!table.needSave());

    Edit::setCell(&table, 2, "FES_TEMP_POINT_NAME", "F");
    Db::exec("DELETE FROM analog_temp_define WHERE TAG_NAME = 'FEEDER.IA'");
    // With IA deleted the reloaded map starts at IB, so IC moves from row 2 to row 1. Its pending
    // F has to move along, which works only if edits are tied to the record's key.
    table.setModel(pointMap());
    QVERIFY(table.needSave());
    QCOMPARE(Edit::cell(&table, 1, "FES_TEMP_POINT_NAME"), "F");
    QCOMPARE(changedRelations(), "");

    // Neither a colleague's change of another cell nor a value still being typed is lost.
    Db::exec("UPDATE temp_plugin_point_map_ana SET FES_TEMP_OUT_NAME = 'OUT'");
    Edit::selectRows(&table, {0}, "FES_TEMP_POINT_NAME");
    table.edit(table.currentIndex());
    QTest::keyClicks(table.indexWidget(table.currentIndex()), "NEW");
    // NEW is still in the open editor of row 0, so saving has to fetch it from there first.
    // Writing back whole rows from the model would undo the OUT set meanwhile, which the count of
    // 0 at the end rules out.
    QVERIFY(table.saveWithReWrite(false));

    QCOMPARE(user.told(), QStringList{notice("保存成功!")});
    QVERIFY(!table.needSave());
    QCOMPARE(changedRelations(), "IB|NEW;IC|F");
    QCOMPARE(Db::count("temp_plugin_point_map_ana WHERE FES_TEMP_OUT_NAME <> 'OUT'"), 0);
}

// The first click has to open the editor together with its list, and the second picks an entry and
// closes the editor, without Enter or a click elsewhere.
void TestTable::picksARelationWithTwoClicks()
{
    TestProject project;
    TezTable table(nullptr, CommitOnSave);
    table.setModel(pointMap());
    QVERIFY(activate(table));
    QCOMPARE(Edit::cellChoices(&table, 0, "FES_TEMP_OUT_NAME"),
             QStringList({"", "LOAD_LIMIT_SET"}));
    const QModelIndex cell = cellAt(table, 1, "FES_TEMP_OUT_NAME");

    click(table, cell);
    QVERIFY(table.indexWidget(cell));
    QAbstractItemView *list = qobject_cast<QComboBox *>(table.indexWidget(cell))->view();
    QVERIFY(list->isVisible());
    // Qt's combo box ignores a mouse release that follows the opening of its list too closely, so
    // the pick has to wait.
    QTest::qWait(2 * QApplication::doubleClickInterval());
    // Entry 0 is the empty choice, which makes entry 1 LOAD_LIMIT_SET.
    const QPoint entry = list->visualRect(list->model()->index(1, 0)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, entry);

    QVERIFY(!table.indexWidget(cell));
    QCOMPARE(Edit::cell(&table, 1, "FES_TEMP_OUT_NAME"), "LOAD_LIMIT_SET");
}

void TestTable::savesAllOrNothing()
{
    TestProject project;
    TestUser user;
    TezTable table(nullptr, CommitOnSave);
    table.setModel(pointMap());
    Edit::setCell(&table, 0, "FES_TEMP_POINT_NAME", "F");
    Edit::setCell(&table, 1, "FES_TEMP_POINT_NAME", "");
    // The condition looks at the new row and lets IA through. The save thus fails at IB after IA
    // could already have been written, and the empty list of changes below proves that IA was
    // rolled back.
    Db::refuse("UPDATE", "temp_plugin_point_map_ana", "NEW.TEMP_POINT_NAME IN ('IB', 'Q')");

    QVERIFY(!table.saveWithReWrite(false));
    QVERIFY(user.told().join("").startsWith("保存失败:FEEDER_KIT / FEEDER / IB"));
    QCOMPARE(changedRelations(), "");

    // Only a rewrite touches Q, which has no edit.
    Db::allowAll();
    Db::refuse("UPDATE", "temp_plugin_point_map_ana", "NEW.TEMP_POINT_NAME = 'Q'");
    QVERIFY(table.saveWithReWrite(false));
    // The cleared relation of IB is listed because it is stored as an empty string; with NULL the
    // comparison in SQL would not yield the row.
    QCOMPARE(changedRelations(), "IA|F;IB|");
    QVERIFY(!table.saveWithReWrite(true));
    QVERIFY(user.told().last().contains("FEEDER / Q"));
    // The failed rewrite leaves no edits behind: those of IA and IB were saved by the call before
    // it.
    QVERIFY(!table.needSave());
}

// The point IA vanishes from the database while an edit of it is pending. No cancels the whole
// save, including the edit of IC, and keeps both edits; Yes drops the edit of IA and stores the
// one of IC.
void TestTable::asksAboutEditsOfLostRows()
{
    TestProject project;
    TestUser user;
    TezTable table(nullptr, CommitOnSave);
    table.setModel(pointMap());
    Edit::setCell(&table, 0, "FES_TEMP_POINT_NAME", "F");
    Edit::setCell(&table, 2, "FES_TEMP_POINT_NAME", "P");
    Db::exec("DELETE FROM analog_temp_define WHERE TAG_NAME = 'FEEDER.IA'");

    user.answers(QMessageBox::No);
    QVERIFY(!table.saveWithReWrite(false));
    QVERIFY(user.told().join("").contains("FEEDER / IA"));
    QCOMPARE(changedRelations(), "");

    user.answers(QMessageBox::Yes);
    QVERIFY(table.saveWithReWrite(false));
    QCOMPARE(user.told().last(), notice("保存成功!"));
    QCOMPARE(changedRelations(), "IC|P");

    // Dropping the only edits saves nothing, and says so.
    Edit::setCell(&table, 0, "FES_TEMP_POINT_NAME", "Q");
    // Row 0 no longer has to be IA after the save, so the name of the point to delete is read from
    // the table.
    Db::exec("DELETE FROM analog_temp_define WHERE TAG_NAME = 'FEEDER."
             + Edit::cell(&table, 0, "TEMP_POINT_NAME") + "'");
    user.answers(QMessageBox::Yes);
    QVERIFY(table.saveWithReWrite(false));
    QCOMPARE(user.told().last(), notice("没有需要保存的修改"));
    QVERIFY(!table.needSave());
}

// Taking the model away and closing the window both ask the same question. No discards the edits,
// Yes saves them, and a failed save blocks the step, so that the edits are not lost with the
// model.
void TestTable::asksBeforeLeavingEdits()
{
    TestProject project;
    TestUser user;
    QWidget window;
    auto table = new TezTable(&window, CommitOnSave);
    (new QVBoxLayout(&window))->addWidget(table);
    table->setModel(pointMap());
    QVERIFY(activate(window));

    Edit::setCell(table, 0, "FES_TEMP_POINT_NAME", "P");
    user.answers(QMessageBox::No);
    table->setModel(nullptr);
    QCOMPARE(user.told(), QStringList{saveQuestion});
    QVERIFY(!table->needSave());

    // Edits that cannot be saved stay, and keep the window open.
    table->setModel(pointMap());
    Edit::setCell(table, 1, "FES_TEMP_POINT_NAME", "F");
    Db::refuse("UPDATE", "temp_plugin_point_map_ana");
    user.answers(QMessageBox::Yes);
    table->setModel(nullptr);
    user.answers(QMessageBox::Yes);
    QVERIFY(!window.close());
    // Messages also contain the questions, so the failures are filtered out: one from setModel and
    // one from close.
    QCOMPARE(user.told().filter("保存失败").size(), 2);

    Db::allowAll();
    user.answers(QMessageBox::Yes);
    QVERIFY(window.close());
    QCOMPARE(user.told(), QStringList({saveQuestion, notice("保存成功!")}));
    // The change of IB was made before two failed saves; finding it stored shows that the edit
    // outlived both.
    QCOMPARE(changedRelations(), "IB|F");
}

void TestTable::exportsAndImportsItsRows()
{
    TestProject project;
    TestUser user;
    const QString select = "SELECT * FROM analog_temp_define ORDER BY TAG_NAME";
    const QStringList before = Db::rows(select);
    const QString path = project.filePath("points.xlsx");
    TezTable table;
    table.setModel(pointsOf("FEEDER"));
    // The file must be chosen before onImportExcel runs, since the import asks for it. The result
    // is the text of the messages it caused.
    const auto import = [&](const QString &file) {
        user.picksFile(file);
        table.onImportExcel();
        return user.told().join("");
    };

    // The name is given without an extension and the export has to add it, as the imports read
    // points.xlsx.
    user.picksFile(project.filePath("points"));
    table.onExcelExport();
    QCOMPARE(user.told(), QStringList{notice("导出成功!")});
    QVERIFY(import(path).contains("已存在"));
    QVERIFY(import(Common::getTablePath("DEV_INFO.xml")).startsWith("导入失败"));

    Db::exec("DELETE FROM analog_temp_define WHERE DEV_TP_NAME = 'FEEDER'");
    table.setModel(pointsOf("TRANSFORMER"));
    // The file holds FEEDER points while the table shows those of TRANSFORMER. They would be
    // stored without ever appearing in this table, so the import refuses them.
    QCOMPARE(import(path), "导入失败:文件中有不属于当前表格的记录");
    QCOMPARE(Db::count("analog_temp_define WHERE DEV_TP_NAME = 'FEEDER'"), 0);

    table.setModel(pointsOf("FEEDER"));
    QCOMPARE(import(path), notice("导入成功!"));
    QCOMPARE(table.model()->rowCount(), 7);
    // The whole table is compared, not just the FEEDER rows, so the round trip may neither lose a
    // column nor touch other templates.
    QCOMPARE(Db::rows(select), before);
}

// The items are appended by hand and the view is a plain QTableView, so the delegate alone has to
// turn the stored 1 into number and title, and the chosen 4 into an item text of the same form.
void TestTable::delegateEditsPlainItems()
{
    TestProject project;
    TezTableModel model(Common::getTablePath("HLV4200_FES_TEMP.xml"));
    model.appendRow({new QStandardItem("型号"), new QStandardItem("1")});
    QTableView table;
    table.setItemDelegate(new TezTableDelegate(&table));
    table.setModel(&model);
    QVERIFY(Edit::cell(&table, 0, "DEV_TYPE_ID").startsWith("1:"));

    Edit::setCell(&table, 0, "DEV_TYPE_ID", "4");

    QVERIFY(model.item(0, 1)->text().startsWith("4:"));
}

void TestTable::keepsNothingOfModelsItLeft()
{
    TestProject project;
    TezTable table;
    TezTableModel *feeder = pointsOf("FEEDER");
    TezTableModel *transformer = pointsOf("TRANSFORMER");
    // Counts the selection models owned by the table that still belong to the given model.
    const auto selectionsOf = [&](const TezTableModel *model) {
        int count = 0;
        for (const QItemSelectionModel *selection : table.findChildren<QItemSelectionModel *>())
            count += selection->model() == model;
        return count;
    };

    // The data manager keeps its models, so whatever a switch leaves behind would add up.
    for (int round = 0; round < 10; ++round) {
        table.setModel(feeder);
        table.setModel(transformer);
    }
    // Objects released with deleteLater go away only when this event is delivered, and no event
    // loop runs here. Without the line they would still be counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QCOMPARE(selectionsOf(feeder), 0);
    QCOMPARE(selectionsOf(transformer), 1);
    QCOMPARE(table.selectionModel()->model(), transformer);
    // A header left with an old selection model would no longer follow the selection of the rows.
    QCOMPARE(table.horizontalHeader()->selectionModel(), table.selectionModel());
    table.selectRow(1);
    QCOMPARE(table.selectionModel()->selectedRows().size(), 1);
}

QTEST_MAIN(TestTable)
#include "tst_teztable.moc"
