/*
 * Runs the program that lies beside the test binary as a child process. The constructor sets up
 * the environment and merges the output channels; both can still be changed before the start.
 * run() starts it and waits for the end, after which output() gives what it printed.
 */
#pragma once

#include "childprocess.h"

#include <QCoreApplication>

/// The built program, without a display unless the test gives it one.
class Program : public ChildProcess
{
public:
    Program()
    {
        setProgram(QCoreApplication::applicationDirPath() + "/plantforge");
        setProcessChannelMode(MergedChannels);
        QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
        for (const char *name :
             {"DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "QT_QPA_PLATFORM"})
            variables.remove(name);
        setProcessEnvironment(variables);
    }

    void setVariable(const QString &name, const QString &value)
    {
        // This is a copy, so it has to be set again, and it takes effect at the next start.
        QProcessEnvironment variables = processEnvironment();
        variables.insert(name, value);
        setProcessEnvironment(variables);
    }

    void startWith(const QStringList &arguments) { start(program(), arguments); }

    /// The exit code; -1 after a crash.
    int run(const QStringList &arguments)
    {
        m_output.clear();
        startWith(arguments);
        return awaitExit();
    }

    int awaitExit()
    {
        waitForFinished(patienceMs);
        // Also -1 if the program is still running when the patience is over.
        return state() == NotRunning && exitStatus() == NormalExit ? exitCode() : -1;
    }

    // readAll() empties the buffer, so the text is collected for repeated calls.
    QString output() { return m_output += readAll(); }

private:
    QByteArray m_output;
};
