#pragma once

#include "program.h"

#include <QJsonObject>
#include <QPoint>

#include <functional>

class TestProject;

/// The built program on an X server of its own, worked with the real pointer and keyboard.
///
/// A place on the screen is named by a button's text, a widget's object name, "view/item text",
/// "column title/row" or "menu/entry"; it must be in the front window. Each step waits until the
/// program is ready for it. The first that cannot be done fails the test, with the screen and the
/// program's output, and the later ones do nothing.
class Desktop
{
public:
    /// Starts the program on \a project.
    explicit Desktop(const TestProject &project);

    void click(const QString &place);
    void chooseFromMenu(const QString &place, const QString &entry);
    void drag(const QString &from, const QString &to);
    /// Replaces the text of an input field.
    void fill(const QString &place, const QString &text);
    /// Replaces the text of a table cell.
    void fillCell(const QString &place, const QString &text);
    void press(const QString &key);

    /// Waits for the next notice or message box, which must begin with \a text.
    void awaitMessage(const QString &text);
    /// Waits for something that is not on the screen. The program may be busy meanwhile.
    void await(const QString &what, const std::function<bool()> &condition);

    /// Closes the main window; the program must exit with 0.
    void quit();
    void killProgram() { m_program.killNow(); }

private:
    QString startDisplay();
    void startProgram(const TestProject &project, const QString &display);

    /// Reads the screen until it meets \a condition.
    void awaitScreen(const QString &what, const std::function<bool()> &condition);
    QPoint find(const QString &place);
    void pointAt(const QPoint &point);
    void type(const QString &text);
    void xdotool(const QStringList &arguments);
    void fail(const QString &reason);

    ChildProcess m_display;
    Program m_program;
    QJsonObject m_screen;
    QString m_step;
    int m_messagesRead = 0;
};
