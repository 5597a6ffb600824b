/*
 * Defines the benchmark's steps: the work each one does in the program's window, which part of it
 * is timed, and how its result is checked. A step prepares the window, times one action through
 * desk.measure(), then compares messages, row counts or wiring with what Plant predicts. Dialogs,
 * file choices and menu entries are announced to desk.user before the action that opens them.
 * Steps build on one another: those that push, add or update need the devices that instantiate()
 * made in their project, and an import needs the workbook of the export before it.
 */
#include "steps.h"

#include "data/sqltext.h"
#include "desk.h"
#include "editing.h"
#include "pointkinds.h"
#include "testproject.h"
#include "widgets/teztable.h"
#include "wiring.h"
#include "xlsxdocument.h"

#include <QListWidget>
#include <QTableWidget>
#include <QTest>

namespace {

using Plant::bay;
using Plant::kitPoints;

// Both back-end views lie on the same page and differ in the mode that startIn() switches to.
enum class View { BackDetail, BackTable, Fes };

const Page &pageOf(View view)
{
    return view == View::Fes ? fesPage() : backPage();
}

void startIn(Desk &desk, View view)
{
    desk.start();
    desk.showPage(pageOf(view));
    if (view == View::BackTable)
        clickButton(desk.window(), "表格模式");
}

/// Announces the device chooser, in which all devices are ticked.
void choosesAllDevices(Desk &desk)
{
    desk.user.handles<QDialog>([](QDialog &dialog) { clickButton(dialog, QDialogButtonBox::Ok); });
}

// Preparation without a measurement. It runs under an empty title, which keeps it out of the
// report's cost lines.
void createLibrary(Desk &desk)
{
    desk.openProject();
    Plant::createLibrary(desk.size);
}

// Back-end and front-end templates fill separate lists, so their counts are added before they are
// compared with the size.
void openWorkbench(Desk &desk)
{
    desk.measure([&] { desk.start(); });

    QCOMPARE(desk.list("pluginTempList")->count() + desk.list("pluginFesTempList")->count(),
             desk.size.templates);
    QCOMPARE(desk.list("kitList")->count(), desk.size.kits);
}

// Times the click alone, after the window has started. Detail mode shows the points in a list and
// the other views in the table, so the row count comes from a different model. That model is
// fetched after the click, as the click may replace it.
void chooseTemplate(Desk &desk, View view)
{
    startIn(desk, view);

    desk.measure([&] { desk.pick(pageOf(view).templateList, Plant::toChoose); });

    const QAbstractItemModel *shown =
        view == View::BackDetail ? desk.list("pointTempList")->model() : desk.table()->model();
    QVERIFY(shown);
    QCOMPARE(shown->rowCount(), desk.size.pointsToChoose);
}

/// Loads so many rows into the kit-instantiation dialog and measures one of its buttons.
void runKitRows(Desk &desk, int rows, const QString &button)
{
    // Runs while the dialog is open. It captures by reference, so it has to be called before
    // runKitRows() returns. The titles are read from the dialog's own table, which keeps the
    // workbook's columns in step with it.
    const auto work = [&](QDialog &dialog) {
        const auto table = dialog.findChild<QTableWidget *>();
        QStringList titles;
        for (int column = 0; column < table->columnCount(); ++column)
            titles.append(table->horizontalHeaderItem(column)->text());
        Plant::writeKitRows(desk.filePath("rows.xlsx"), titles, rows);
        // The file choice is announced before the import button is clicked, since that click asks
        // for it. Import and selection stay outside the measurement.
        desk.user.picksFile(desk.filePath("rows.xlsx"));
        clickButton(dialog, "导入");
        clickButton(dialog, "全选");

        desk.measure([&] { clickButton(dialog, button); });
    };
    desk.useMenu(desk.list("kitList"), "实例化套件", [&] { desk.user.handles<QDialog>(work); });
}

/// Follows each relation of the devices that the rows from \a first up to \a end have made.
void verifyWiring(int first, int end, const QStringList &expected)
{
    // A failed QCOMPARE leaves this function but not the step that called it, so code after the
    // call still runs.
    for (int row = first; row < end; ++row)
        QCOMPARE(wiring(Plant::backDevice(row), Plant::fesDevice(row)), expected);
}

// Needs the devices of size.rows kit rows, made with the unshifted kit. Of 500 rows, the first 100
// must then follow the shifted wiring, in which I49 reads I0_IN1, while rows 100 to 499 must keep
// the old one. This catches an update that does nothing as well as one that reaches too far.
void updateRelations(Desk &desk)
{
    desk.start();
    Plant::shiftInputs(1);

    runKitRows(desk, desk.size.rowsToUpdate, "更新设备点关联");

    QCOMPARE(desk.user.told(), QStringList{"更新成功"});
    verifyWiring(0, desk.size.rowsToUpdate, Plant::bayWiring(1));
    verifyWiring(desk.size.rowsToUpdate, desk.size.rows, Plant::bayWiring(0));
}

// The new limit 777 lies outside the 600 to 619 that the bay's U points start with, so the rows
// counted at the end can only come from this push: one U0 for each device.
void pushFromPanel(Desk &desk)
{
    startIn(desk, View::BackDetail);
    desk.pick(backPage().templateList, bay);
    desk.pick("pointTempList", bay + ".U0");
    clickButton(desk.window(), "勾选更改");
    Edit::setProperty(&desk.window(), "LIMIT_UP1", "777");
    Edit::tickProperty(&desk.window(), "LIMIT_UP1");
    choosesAllDevices(desk);

    desk.measure([&] { clickButton(desk.window(), "修改应用至对应设备"); });

    QCOMPARE(desk.user.told(), QStringList{"更新成功!"});
    QCOMPARE(Db::count("analog_limit_info WHERE LIMIT_UP1 = 777"), desk.size.rows);
}

// Changes the description in row 0 and pushes that cell. The final count looks in a single analog
// table, so row 0 has to be an analog point on either page.
void pushFromTable(Desk &desk, View view)
{
    startIn(desk, view);
    desk.pick(pageOf(view).templateList, bay);
    Edit::setCell(desk.table(), 0, "DESCRIPTION", "进线电流");
    Edit::selectRows(desk.table(), {0}, "DESCRIPTION");

    desk.measure([&] {
        desk.useMenu(desk.table(), "属性同步至实例设备", [&] { choosesAllDevices(desk); });
    });

    QCOMPARE(desk.user.told(), QStringList({"修改成功", notice("修改成功")}));
    const QString table = view == View::Fes ? "fes_analog" : "analog";
    QCOMPARE(Db::count(table + " WHERE DESCRIPTION = '进线电流'"), desk.size.rows);
}

// The point is written straight to the database before the template is picked, so that the pick
// can load it. With limits and control both set, it must leave one row per device in each of four
// tables: points, relations, limits and controls.
void addBackPoint(Desk &desk)
{
    startIn(desk, View::BackDetail);
    Db::exec(sql("INSERT INTO analog_temp_define (DEV_TP_NAME, TAG_NAME, IS_LIMIT, IS_CONTROL) "
                 "VALUES ('%1', '%1.NEW', 1, 1)",
                 bay));
    desk.pick(backPage().templateList, bay);
    desk.pick("pointTempList", bay + ".NEW");

    desk.measure([&] {
        desk.useMenu(desk.list("pointTempList"), "添加应用至对应设备",
                     [&] { choosesAllDevices(desk); });
    });

    QCOMPARE(desk.user.told(), QStringList({"添加成功", notice("添加成功!")}));
    const PointGroupInfo &info = groupInfo(Common::GroupAna);
    for (const QString &table :
         {info.pointTable, info.relationTable, info.limitTable, info.controlTable})
        QCOMPARE(Db::count(table + sql(" WHERE POINT_TP_NAME = '%1.NEW'", bay)), desk.size.rows);
}

// The button opens a menu and its entry asks for the devices, so both answers are announced before
// the click. The row is found by tag, as its place in the table is not fixed here.
void addFesPoint(Desk &desk)
{
    startIn(desk, View::Fes);
    Db::exec(sql("INSERT INTO fes_dev_pt_temp_def (DEV_TP_NAME, TAG_NAME, POINT_TYPE) "
                 "VALUES ('%1', '%1.NEW', %2)",
                 bay, Common::FesAna));
    desk.pick(fesPage().templateList, bay);
    Edit::selectRows(desk.table(), {Edit::findRow(desk.table(), "TAG_NAME", bay + ".NEW")});
    desk.user.picksMenuEntry("添加应用至前置设备");
    choosesAllDevices(desk);

    desk.measure([&] { clickButton(desk.window(), "操作应用至前置设备"); });

    QCOMPARE(desk.user.told(), QStringList({"添加成功", notice("添加成功!")}));
    QCOMPARE(Db::count(sql("fes_analog WHERE FES_POINT_TP_NAME = '%1.NEW'", bay)), desk.size.rows);
}

/// Measures an entry of the template list's menu that asks for the page's workbook.
void exchangeWorkbook(Desk &desk, const Page &page, const QString &entry, const QString &success)
{
    desk.measure([&] {
        desk.useMenu(desk.list(page.templateList), entry,
                     [&] { desk.user.picksFile(desk.filePath(page.recordTable + ".xlsx")); });
    });

    // The messages are joined so that a failure shows all of them. Just the beginning is compared,
    // which lets further text follow the success notice.
    const QString told = desk.user.told().join(';');
    QVERIFY2(told.startsWith(notice(success)), qUtf8Printable(told));
}

// Leaves its workbook under a name built from the page's record table, the same name that
// importTemplate() asks for. The filled rows of all sheets must come to one more than the points:
// 10,001 for 10,000.
void exportTemplate(Desk &desk, View view)
{
    const Page &page = pageOf(view);
    startIn(desk, view);
    desk.pick(page.templateList, Plant::toExchange);

    exchangeWorkbook(desk, page, "导出模板", "导出成功");

    QXlsx::Document workbook(desk.filePath(page.recordTable + ".xlsx"));
    int rows = 0;
    for (const QString &sheet : workbook.sheetNames()) {
        workbook.selectSheet(sheet);
        rows += workbook.currentWorksheet()->filledRows(3).size();
    }
    QCOMPARE(rows, 1 + desk.size.pointsToExchange);
}

/// Every stored value of a template's points, with "T" for the template's tag.
QStringList storedPoints(const Page &page, const QString &tag)
{
    // Sorting by tag and replacing the tag with "T" make the points of two templates comparable:
    // STATION.I0 and EXPORTED.I0 both become T.I0.
    QStringList rows;
    for (const QString &table : page.pointTables) {
        rows += Db::rows(sql("SELECT * FROM %1 WHERE DEV_TP_NAME = '%2' ORDER BY TAG_NAME",
                             Identifier{table}, tag));
    }
    return rows.replaceInStrings(tag, "T");
}

// Renames the exported template first, which frees its tag for the import and keeps the original
// to compare with. The statement changes the template's record alone; the comparison counts on its
// points following the new tag.
void importTemplate(Desk &desk, View view)
{
    const Page &page = pageOf(view);
    startIn(desk, view);
    Db::exec(sql("UPDATE %1 SET TAG_NAME = 'EXPORTED' WHERE TAG_NAME = '%2'",
                 Identifier{page.recordTable}, Plant::toExchange));

    exchangeWorkbook(desk, page, "导入模板", "导入成功");

    const QStringList imported = storedPoints(page, Plant::toExchange);
    // Checked before the comparison, because two empty lists would be equal too.
    QCOMPARE(imported.size(), desk.size.pointsToExchange);
    QCOMPARE(imported, storedPoints(page, "EXPORTED"));
}

// Binds an argument to a step. Both are captured by value, since the result outlives the call to
// steps().
template<typename Argument>
std::function<void(Desk &)> with(void (*step)(Desk &, Argument), Argument argument)
{
    return [=](Desk &desk) { step(desk, argument); };
}

QString number(int count)
{
    return QLocale(QLocale::English).toString(count);
}

} // namespace

// Needs a project without devices, because it counts whole tables: 500 rows must give exactly
// 100,000 points on each side. Comparing the wiring as well catches points that exist but are
// related wrongly.
void instantiate(Desk &desk, int rows)
{
    desk.start();

    runKitRows(desk, rows, "实例化套件");

    QCOMPARE(desk.user.told(), QStringList{"实例化成功"});
    int backPoints = 0;
    int fesPoints = 0;
    for (const PointGroupInfo &group : pointGroups())
        backPoints += Db::count(group.pointTable);
    for (const FesKindInfo &kind : fesKinds())
        fesPoints += Db::count(kind.instanceTable);
    QCOMPARE(backPoints, rows * kitPoints);
    QCOMPARE(fesPoints, rows * kitPoints);
    verifyWiring(0, rows, Plant::bayWiring(0));
}

QVector<Step> steps(const Plant::Size &size)
{
    const QString open = QString("open the workbench with %1 templates and %2 kits")
                             .arg(number(size.templates), number(size.kits));
    const QString choose = "choose a template of " + number(size.pointsToChoose) + " points: ";
    // The back-end and front-end numbers are the same, as a kit has kitPoints on either side: 50
    // rows read "10,000 + 10,000 points".
    const auto instantiation = [](int rows) {
        return QString("instantiate %1 kit rows (%2 + %2 points, all related)")
            .arg(number(rows), number(rows * kitPoints));
    };
    const QString push = "push one property to " + number(size.rows) + " devices: ";
    const QString add = "add a point to " + number(size.rows) + " devices: ";
    const QString update =
        "update the relations of " + number(size.rowsToUpdate * kitPoints) + " points";
    const QString large = " a template of " + number(size.pointsToExchange) + " points: ";

    // The order matters. Three projects each get their own library, so that each instantiation
    // finds no devices yet. The instantiations stand together from small to large, because the
    // report divides a step's time by that of the step before. Pushing, adding and updating follow
    // the instantiation in "plant", and the imports follow the exports whose workbooks they read.
    return {
        {"plant", {}, {}, createLibrary},
        {"small", {}, {}, createLibrary},
        {"large", {}, {}, createLibrary},
        {"plant", open, {1}, openWorkbench},
        {"plant", choose + "back-end, detail mode", {0.2}, with(chooseTemplate, View::BackDetail)},
        {"plant", choose + "back-end, table mode", {0.2}, with(chooseTemplate, View::BackTable)},
        {"plant", choose + "front-end", {0.2}, with(chooseTemplate, View::Fes)},
        {"small", instantiation(size.fewRows), {}, with(instantiate, size.fewRows)},
        {"plant", instantiation(size.rows), {10, 300, 12, 3}, with(instantiate, size.rows)},
        {"large", instantiation(size.manyRows), {50, 0, 6, 3}, with(instantiate, size.manyRows)},
        {"plant", push + "back-end, detail mode", {0.2}, pushFromPanel},
        {"plant", push + "back-end, table mode", {0.2}, with(pushFromTable, View::BackTable)},
        {"plant", push + "front-end", {0.2}, with(pushFromTable, View::Fes)},
        {"plant", add + "back-end", {0.5}, addBackPoint},
        {"plant", add + "front-end", {0.5}, addFesPoint},
        {"plant", update, {6}, updateRelations},
        {"plant", "export" + large + "back-end", {2, 400}, with(exportTemplate, View::BackDetail)},
        {"plant", "export" + large + "front-end", {2, 400}, with(exportTemplate, View::Fes)},
        {"plant", "import" + large + "back-end", {3, 400}, with(importTemplate, View::BackDetail)},
        {"plant", "import" + large + "front-end", {3, 400}, with(importTemplate, View::Fes)},
    };
}
