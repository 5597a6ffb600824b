#pragma once

#include <QProcess>

#include <csignal>
#include <sys/prctl.h>

/// How long a test waits for another process before it gives up. Generous, for a busy machine.
constexpr int patienceMs = 120'000;

/// A process that outlives neither this object nor a test that crashes.
class ChildProcess : public QProcess
{
public:
    ~ChildProcess() override { killNow(); }

    void killNow()
    {
        kill();
        waitForFinished(patienceMs);
    }

    /// The next line of its output, trimmed; empty if none comes.
    QByteArray awaitLine()
    {
        while (!canReadLine() && waitForReadyRead(patienceMs)) {
        }
        return readLine().trimmed();
    }

protected:
    void setupChildProcess() override { prctl(PR_SET_PDEATHSIG, SIGKILL); }
};
