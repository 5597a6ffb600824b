#pragma once

#include "temppluginwidget.h"
#include "testproject.h"
#include "testuser.h"
#include "widgets/teztable.h"

#include <QListWidget>
#include <QTabBar>
#include <QTreeView>

/// An empty project with a few templates and kits, their descriptions in brackets:
///
///     B1 (断路器)    analog IA and IB, digital CB, accumulator EP, mix MODE
///     B'2 (刀闸)     digital DS
///     F1 (保护装置)  a1 a2, d1 to d6, e1, m1, and the controls ac1, dc1 dc2, mc1
///     F2 (电表)      analog a1 and other
///     K1 (馈线)      B1 with F1, nothing related
///     K'2 (备用)     no templates
class KitProject : public TestProject
{
public:
    KitProject();

    static void addMember(const QString &kit, const QString &backTemplate,
                          const QString &fesTemplate = {});
    static QString ruleFile();
    static void writeRules(const QByteArray &json);
};

/// The workbench on the screen, and the hands that work it.
struct Workbench
{
    Workbench();

    template<typename Widget>
    Widget *child(const char *name) const
    {
        return widget.findChild<Widget *>(name);
    }

    /// Each clicks the row of that tag.
    void pick(QListWidget *list, const QString &tag, Qt::KeyboardModifiers modifiers = {});
    void pickKit(const QString &tag) { pick(kits, tag); }
    void pickInTree(const QModelIndex &row, Qt::KeyboardModifiers modifiers = {});
    QModelIndex member(const QString &tag) const;
    QModelIndex fesTemplateOf(const QString &tag) const;

    /// Drags the selection of \a source and drops it on a row of \a target, or on empty space.
    /// False when the target refuses the drag.
    bool drag(QAbstractItemView *source, QAbstractItemView *target, const QModelIndex &row = {});
    /// Announce what the entry provokes through \a then.
    void useMenu(QAbstractItemView *view, const QString &entry,
                 const std::function<void()> &then = {});
    void pressDelete(QWidget *focused);
    void click(const QString &button) { clickButton(widget, button); }

    /// Empties the kit page and leaves the current kit as it is.
    void addKit(const QString &tag);

    /// Sorted: "刀闸() 断路器(保护装置)"
    QString treeText() const;

    TestUser user;
    TempPluginWidget widget;
    QListWidget *const kits = child<QListWidget>("kitList");
    QListWidget *const backTemplates = child<QListWidget>("pluginTempList");
    QListWidget *const fesTemplates = child<QListWidget>("pluginFesTempList");
    QTreeView *const tree = child<QTreeView>("kitTree");
    QTabBar *const modeTabs = child<QTabBar>("modeTabs");
    QTabBar *const kindTabs = child<QTabBar>("pointKindTabs");
    TezTable *const pointMap = child<TezTable>("pointMapTable");
};

/// The texts of the items that are not hidden, sorted.
QStringList shownTexts(const QListWidget *list);
