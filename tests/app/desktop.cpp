/*
 * Works a program on a private Xvfb display through xdotool. Each wait polls: it writes "?" to the
 * program, parses the line of JSON that comes back into m_screen and tests its condition on that.
 * A step looks up its place there, moves the pointer until the program reports it at that point,
 * and then sends the button or the keys. The first failure marks the test as failed; from then on
 * waits return at once and xdotool is not started.
 */
#include "desktop.h"

#include "testproject.h"

#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

namespace {

constexpr int pollMs = 10;

QPoint toPoint(const QJsonValue &pair)
{
    return {pair[0].toInt(), pair[1].toInt()};
}

QStringList moveTo(const QPoint &point)
{
    return {"mousemove", QString::number(point.x()), QString::number(point.y())};
}

} // namespace

Desktop::Desktop(const TestProject &project)
    : m_step("start")
{
    const QString display = startDisplay();
    if (display.isEmpty())
        fail("Xvfb did not start: " + m_display.errorString() + m_display.readAllStandardError());
    else
        startProgram(project, ':' + display);
}

void Desktop::click(const QString &place)
{
    m_step = "click " + place;
    pointAt(find(place));
    xdotool({"click", "1"});
}

void Desktop::chooseFromMenu(const QString &place, const QString &entry)
{
    m_step = "open the menu of " + place;
    pointAt(find(place));
    // Button 3 is the right one. The click that follows finds the entry once the menu is the front
    // window.
    xdotool({"click", "3"});
    click("menu/" + entry);
}

void Desktop::drag(const QString &from, const QString &to)
{
    m_step = "drag " + from + " to " + to;
    // Both places are looked up before the button goes down, so a missing target fails without
    // leaving a drag half done.
    const QPoint source = find(from);
    const QPoint target = find(to);
    pointAt(source);
    xdotool({"mousedown", "1"});
    pointAt(source + QPoint(2, 0));

    // It takes several moves to start a drag and to enter its target, and Qt merges waiting ones.
    int moves = 0;
    awaitScreen("the drag", [&] {
        // Alternates between one pixel beside the target and the target itself, because a move to
        // where the pointer already is would cause no event.
        xdotool(moveTo(target + QPoint(++moves % 2, 0)));
        return m_screen["dragging"].toBool();
    });
    xdotool({"mouseup", "1"});
    awaitScreen("the drop", [&] { return !m_screen["dragging"].toBool(); });
}

void Desktop::fill(const QString &place, const QString &text)
{
    click(place);
    type(text);
}

void Desktop::fillCell(const QString &place, const QString &text)
{
    click(place);
    press("F2");
    type(text);
    press("Return");
    // "edited" is null as soon as the keyboard focus is no longer in a line of text.
    awaitScreen("the editor to close", [&] { return m_screen["edited"].isNull(); });
}

void Desktop::press(const QString &key)
{
    awaitScreen("the keyboard focus", [&] { return m_screen["active"].toBool(); });
    xdotool({"key", key});
}

void Desktop::awaitMessage(const QString &text)
{
    m_step = "read " + text;
    awaitScreen("a message", [&] { return m_screen["told"].toArray().size() > m_messagesRead; });
    // m_messagesRead is the index of the next unread message: after one read, the second must
    // begin with the text. It moves on even when the text differs.
    if (!m_screen["told"].toArray().at(m_messagesRead++).toString().startsWith(text))
        fail("another message came");
}

void Desktop::await(const QString &what, const std::function<bool()> &condition)
{
    const QDeadlineTimer deadline(patienceMs);
    // The condition is tested before the state of the program, so one that already holds succeeds
    // even if the program has ended.
    while (!QTest::currentTestFailed() && !condition()) {
        // Serves as the pause between two polls, and is cut short when the program ends.
        m_program.waitForFinished(pollMs);
        if (m_program.state() == QProcess::NotRunning)
            fail("the program ended before " + what);
        else if (deadline.hasExpired())
            fail("waited in vain for " + what);
    }
}

void Desktop::quit()
{
    m_step = "quit";
    awaitScreen("the main window", [&] { return m_screen["window"] == "MainWindow"; });
    // Every message must have been awaited by the test, so one that came unexpectedly is not lost.
    if (m_screen["told"].toArray().size() > m_messagesRead)
        fail("a message was overlooked");
    if (QTest::currentTestFailed())
        return;
    // Asks the program to close its windows, as a user would; the exit code is its own.
    m_program.write("x");
    if (const int exitCode = m_program.awaitExit(); exitCode != 0)
        fail("the exit code is " + QString::number(exitCode));
}

/// Returns the free number that the server has found.
QString Desktop::startDisplay()
{
    // No key repeats, however late its release comes, and no socket file to leave behind.
    m_display.start("Xvfb",
                    QProcess::splitCommand(u"-displayfd 1 -screen 0 1920x1200x24 -dpi 96 -r "
                                           "-noreset -nolisten tcp -nolisten unix "
                                           "-extension GLX"));
    // -displayfd 1 makes the server print its number on standard output once it is ready. An empty
    // line means that it did not start.
    return m_display.awaitLine();
}

void Desktop::startProgram(const TestProject &project, const QString &display)
{
    // Nothing of the user's desktop: no theme, scaling, input method or session bus.
    m_program.setProcessEnvironment({});
    for (const char *name : {"PATH", "LC_ALL", "ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"})
        m_program.setVariable(name, qEnvironmentVariable(name));
    m_program.setVariable("HOME", project.filePath({}));
    m_program.setVariable("XDG_RUNTIME_DIR", project.filePath({}));
    m_program.setVariable("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    m_program.setVariable("DISPLAY", display);
    m_program.setVariable("QT_XCB_GL_INTEGRATION", "none");
    m_program.setVariable("QT_PLUGIN_PATH", TEST_PLUGINS);
    // Qt loads the plug-in of this name at startup, from the path set above. It answers the "?"
    // requests.
    m_program.setVariable("QT_QPA_GENERIC_PLUGINS", "screenreader");

    // Standard output carries the JSON answers, so the program's own messages must stay apart on
    // standard error, where fail() reads them.
    m_program.setProcessChannelMode(QProcess::SeparateChannels);
    m_program.startWith({"--home", project.home(), "--database", project.databaseUrl()});
}

void Desktop::awaitScreen(const QString &what, const std::function<bool()> &condition)
{
    await(what, [&] {
        m_program.write("?");
        const QByteArray answer = m_program.awaitLine();
        // No answer yet counts as not met. m_screen keeps the previous one, which fail() prints.
        if (answer.isEmpty())
            return false;
        m_screen = QJsonDocument::fromJson(answer).object();
        return condition();
    });
}

QPoint Desktop::find(const QString &place)
{
    // Looked up anew in each answer, since the place may appear or move while waiting.
    const auto position = [&] { return m_screen.value("places")[place]; };
    awaitScreen(place, [&] { return position().isArray(); });
    return toPoint(position());
}

/// The program has dealt with all earlier input when it has seen the pointer arrive.
void Desktop::pointAt(const QPoint &point)
{
    awaitScreen("the pointer", [&] {
        if (toPoint(m_screen["pointer"]) == point)
            return true;
        // The detour by one pixel makes a motion event certain even if the pointer is already
        // there. Whether it arrived is seen at the next poll.
        xdotool(moveTo(point + QPoint(1, 0)) + moveTo(point));
        return false;
    });
}

void Desktop::type(const QString &text)
{
    awaitScreen("an editor", [&] { return m_screen["edited"].isString(); });
    // Selects the old text, so that what is typed replaces it.
    press("ctrl+a");
    xdotool({"type", text});
    awaitScreen("the text " + text, [&] { return m_screen["edited"] == text; });
}

void Desktop::xdotool(const QStringList &arguments)
{
    if (QTest::currentTestFailed())
        return;
    Program tool;
    tool.setProgram("xdotool");
    // Shares the program's DISPLAY, so the input goes to the private server and not to the user's
    // screen.
    tool.setProcessEnvironment(m_program.processEnvironment());
    if (tool.run(arguments) != 0)
        fail("xdotool " + arguments.join(' ') + " failed: " + tool.output());
}

void Desktop::fail(const QString &reason)
{
    // Later failures would only follow from the first and hide it.
    if (QTest::currentTestFailed())
        return;
    // Qt Test would cut a long message.
    std::printf("Last seen: %s\nThe program's output:\n%s\n",
                QJsonDocument(m_screen).toJson(QJsonDocument::Compact).constData(),
                m_program.readAllStandardError().constData());
    // QFAIL returns from this function alone. Callers go on, which is why the waits and xdotool()
    // ask whether the test has failed.
    QFAIL(qUtf8Printable(QString("At \"%1\": %2").arg(m_step, reason)));
}
