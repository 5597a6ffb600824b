#pragma once

#include "editing.h"
#include "tempwidget.h"
#include "testproject.h"
#include "testuser.h"
#include "widgets/teztable.h"

#include <QListWidget>
#include <QMap>
#include <QTest>

using Properties = QMap<QString, QString>;

/// The page on the screen, with the template list that the workbench would give it, and the hands
/// that work them. The project comes first.
struct BackPage
{
    /// Picks \a templateTag, if there is one.
    explicit BackPage(const QString &templateTag = "FEEDER");

    /// Each clicks the row of that tag.
    void pickTemplate(const QString &tag, Qt::KeyboardModifiers modifiers = {});
    void pickPoint(const QString &tag, Qt::KeyboardModifiers modifiers = {});
    void click(const QString &button) { clickButton(page, button); }
    /// Switches to table mode and to the tab of that title.
    void showTable(const QString &tab);

    /// Types into the page's panel.
    void type(const Properties &properties);
    /// Announces that the user fills the next dialog's panel and presses OK.
    void fillsDialog(const Properties &properties);
    /// Announces that the user accepts the device chooser without the devices of these tags.
    void choosesDevicesBut(const QStringList &unticked = {});

    /// The tags in the point list, joined with blanks.
    QString listedPoints() const;

    TestUser user;
    QListWidget templates;
    TempWidget page;
    QListWidget *const points = page.findChild<QListWidget *>("pointTempList");
    TezTable *const table = page.findChild<TezTable *>();
};

void setProperties(QWidget *widget, const Properties &properties);

/// Makes the tab of that title current.
void pickTab(QWidget &parent, const QString &title);

/// Every stored value of a template's points, with "T" for the template's tag.
QStringList storedPoints(const QString &templateTag);
