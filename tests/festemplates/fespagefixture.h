#pragma once

#include "editing.h"
#include "festempwidget.h"
#include "testproject.h"
#include "testuser.h"
#include "widgets/teztable.h"

#include <QListWidget>

/// An empty project with two front-end templates, their descriptions in brackets:
///
///     T (保护)  the points P0 to P6, one of each kind, the analog point IB, the setting C and the
///               data block B; its devices are R1.D1, R1.D2, R1.D3 and R2.D4, on the RTUs R1 and R2
///     U (电表)  the analog point X; no devices
class FesProject : public TestProject
{
public:
    FesProject();
};

/// The page with its two lists, wired as in the workbench, and the hands that work it.
struct FesPage
{
    FesPage();

    /// Selects a template and a tab.
    void show(const QString &templateTag, const QString &tab = "模拟量");
    void showTab(const QString &tab);
    /// Selects the rows of these tags; the last one's cell in \a column becomes current.
    void select(const QStringList &tags, const QString &column = {});
    /// Triggers the entry of the tool bar or of a menu.
    void use(const QString &entry);

    /// Announces a record dialog, in which the user enters \a values and presses OK.
    void fillsIn(const QMap<QString, QString> &values);
    /// Announces the device chooser, in which the user leaves only \a devices ticked.
    void chooses(const QStringList &devices);

    /// The tags in the table, from the top, joined with blanks.
    QString shownRows() const;

    FesProject project;
    TestUser user;
    QListWidget list;
    QListWidget kitPageList;
    FesTempWidget widget;
    TezTable *const table = widget.findChild<TezTable *>();
};

/// Each item as tag(text), sorted and joined with blanks.
QString listed(const QListWidget &list);
