/*
 * Fills a project database with templates, points and kits through SQL, then works the workbench
 * widget with synthetic mouse, drag, menu and key events. The views and their selections are the
 * state the Workbench methods share: member() and fesTemplateOf() find the indexes that
 * pickInTree() and drag() take, and treeText() reads the outcome back. Menus and dialogs are
 * answered by the TestUser, which has to be told its answer before the event that opens them.
 */
#include "workbenchfixture.h"

#include "data/sqltext.h"
#include "editing.h"
#include "listitems.h"
#include "pointkinds.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTest>

namespace {

// The quotes around the values stand in the statement itself, so callers pass bare text, even for
// a tag like B'2.
void addRecord(const QString &table, const QString &tag, const QString &description)
{
    Db::exec(sql("INSERT INTO %1 (TAG_NAME, DESCRIPTION) VALUES ('%2', '%3')", Identifier{table},
                 tag, description));
}

void addPoints(const QString &table, int type, const QString &owner, const QStringList &names)
{
    for (const QString &name : names) {
        // The point's tag joins owner and name, and SEQ_NO is the position in the list: IB of B1
        // becomes B1.IB with number 1. indexOf() finds the first match, so names within one call
        // have to differ.
        Db::exec(sql("INSERT INTO %1 (TAG_NAME, DEV_TP_NAME, DESCRIPTION, POINT_TYPE, SEQ_NO) "
                     "VALUES ('%2.%3', '%2', '%3', %4, %5)",
                     Identifier{table}, owner, name, type, names.indexOf(name)));
    }
}

void addBackPoints(Common::TezGroup group, const QString &owner, const QStringList &names)
{
    // The group serves twice: it selects the table and is stored as POINT_TYPE.
    addPoints(groupInfo(group).templateTable, group, owner, names);
}

void addFesPoints(Common::FesPtTempType kind, const QString &owner, const QStringList &names)
{
    // All kinds share this one table, so only POINT_TYPE tells them apart.
    addPoints("fes_dev_pt_temp_def", kind, owner, names);
}

void clickRow(QAbstractItemView *view, const QModelIndex &row, Qt::KeyboardModifiers modifiers)
{
    // A failed QVERIFY returns from this helper only. The test is marked as failed, but the caller
    // runs on.
    QVERIFY(row.isValid());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers, view->visualRect(row).center());
}

} // namespace

KitProject::KitProject()
    : TestProject(Empty)
{
    addRecord("dev_temp_def", "B1", "断路器");
    addBackPoints(Common::GroupAna, "B1", {"IA", "IB"});
    addBackPoints(Common::GroupDig, "B1", {"CB"});
    addBackPoints(Common::GroupAcc, "B1", {"EP"});
    addBackPoints(Common::GroupMix, "B1", {"MODE"});
    // The apostrophe makes the statements that carry this tag cope with a quote inside a value.
    addRecord("dev_temp_def", "B'2", "刀闸");
    addBackPoints(Common::GroupDig, "B'2", {"DS"});

    addRecord("fes_dev_temp_def", "F1", "保护装置");
    addFesPoints(Common::FesAna, "F1", {"a1", "a2"});
    addFesPoints(Common::FesDig, "F1", {"d1", "d2", "d3", "d4", "d5", "d6"});
    addFesPoints(Common::FesAcc, "F1", {"e1"});
    addFesPoints(Common::FesMix, "F1", {"m1"});
    addFesPoints(Common::FesAnaCtrl, "F1", {"ac1"});
    addFesPoints(Common::FesDigCtrl, "F1", {"dc1", "dc2"});
    addFesPoints(Common::FesMixCtrl, "F1", {"mc1"});
    addRecord("fes_dev_temp_def", "F2", "电表");
    // F2 repeats the point name a1 of F1. The stored tags F1.a1 and F2.a1 still differ.
    addFesPoints(Common::FesAna, "F2", {"a1", "other"});

    addRecord("temp_plugin", "K1", "馈线");
    addRecord("temp_plugin", "K'2", "备用");
    addMember("K1", "B1", "F1");
}

void KitProject::addMember(const QString &kit, const QString &backTemplate,
                           const QString &fesTemplate)
{
    // The list fills the single placeholder, so its order has to follow the columns named before
    // it.
    Db::exec(sql("INSERT INTO temp_plugin_dev_map (PLUGIN_NAME, TEMP_NAME) VALUES (%1)",
                 QStringList{kit, backTemplate}));
    if (fesTemplate.isEmpty())
        return;
    Db::exec(sql("INSERT INTO temp_plugin_fes_dev_map (PLUGIN_NAME, TEMP_NAME, FES_TEMP_NAME) "
                 "VALUES (%1)",
                 QStringList{kit, backTemplate, fesTemplate}));
}

QString KitProject::ruleFile()
{
    return Common::getTreePath("autoRelation.json");
}

void KitProject::writeRules(const QByteArray &json)
{
    // WriteOnly truncates, so each call replaces the earlier rules. The destructor closes the
    // file, which flushes it before the caller goes on.
    QFile file(ruleFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(json);
}

Workbench::Workbench()
{
    widget.resize(1280, 800);
    widget.show();
    // Keyboard focus needs an active window, so later key presses depend on this wait.
    QVERIFY(QTest::qWaitForWindowActive(&widget));
}

void Workbench::pick(QListWidget *list, const QString &tag, Qt::KeyboardModifiers modifiers)
{
    // row() gives -1 for an item that the list lacks. The index is then invalid and clickRow()
    // records the failure.
    clickRow(list, list->model()->index(list->row(findListItem(list, tag)), 0), modifiers);
}

void Workbench::pickInTree(const QModelIndex &row, Qt::KeyboardModifiers modifiers)
{
    clickRow(tree, row, modifiers);
}

QModelIndex Workbench::member(const QString &tag) const
{
    const QAbstractItemModel *model = tree->model();
    // Without MatchRecursive the search stays on the top level. value(0) turns an empty result
    // into an invalid index.
    return model->match(model->index(0, 0), TagRole, tag, 1, Qt::MatchExactly).value(0);
}

QModelIndex Workbench::fesTemplateOf(const QString &tag) const
{
    // The member has to exist: an invalid parent means the root of the model, whose first row is a
    // member and not a template below one.
    return tree->model()->index(0, 0, member(tag));
}

bool Workbench::drag(QAbstractItemView *source, QAbstractItemView *target, const QModelIndex &row)
{
    // The events hold a bare pointer to this data, so it has to outlive both of them. It is made
    // from the selection, so rows must be picked before the drag.
    const std::unique_ptr<QMimeData> data(
        source->model()->mimeData(source->selectionModel()->selectedIndexes()));
    // Without a row the drop lands 9 pixels in from the lower left corner, at (9, 390) in a
    // viewport 400 high. That is empty space as long as the rows end above it.
    const QPoint place = row.isValid() ? target->visualRect(row).center()
                                       : target->viewport()->rect().bottomLeft() + QPoint(9, -9);

    QDragEnterEvent enter(place, Qt::CopyAction, data.get(), Qt::LeftButton, {});
    QCoreApplication::sendEvent(target->viewport(), &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(place, Qt::CopyAction, data.get(), Qt::LeftButton, {});
    QCoreApplication::sendEvent(target->viewport(), &drop);
    QCoreApplication::processEvents();
    return drop.isAccepted();
}

void Workbench::useMenu(QAbstractItemView *view, const QString &entry,
                        const std::function<void()> &then)
{
    user.picksMenuEntry(entry);
    if (then)
        then();
    // sendEvent() returns only after the event is handled, so the menu entry and the announcements
    // of then() have to be in place by now.
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(9, 9));
    QCoreApplication::sendEvent(view->viewport(), &rightClick);
}

void Workbench::pressDelete(QWidget *focused)
{
    widget.activateWindow();
    focused->setFocus();
    // Focus may arrive later than the request, so this runs the event loop until it does.
    QTRY_VERIFY(focused->hasFocus());
    QTest::keyClick(focused, Qt::Key_Delete);
}

void Workbench::addKit(const QString &tag)
{
    user.handles<QDialog>([tag](QDialog &dialog) {
        Edit::setProperty(&dialog, "TAG_NAME", tag);
        Edit::setProperty(&dialog, "DESCRIPTION", tag);
        dialog.accept();
    });
    widget.onAddPlugin();
    QCOMPARE(user.told(), QStringList{notice("添加成功!")});
    QCOMPARE(treeText(), "");
}

QString Workbench::treeText() const
{
    const QAbstractItemModel *model = tree->model();
    QStringList members;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex top = model->index(row, 0);
        QStringList children;
        for (int child = 0; child < model->rowCount(top); ++child)
            children += model->index(child, 0, top).data().toString();
        // A member without children still gets its brackets. Members are sorted below, while
        // children keep the order of the model.
        members += top.data().toString() + '(' + children.join(',') + ')';
    }
    members.sort();
    return members.join(' ');
}

QStringList shownTexts(const QListWidget *list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row) {
        if (!list->isRowHidden(row))
            texts += list->item(row)->text();
    }
    texts.sort();
    return texts;
}
