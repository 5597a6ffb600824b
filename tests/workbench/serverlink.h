#pragma once

#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <limits>

class QLocalSocket;

/// Stands between each new TestProject and the MariaDB server, which other tests need too, so that
/// the server can go away for this one alone.
class ServerLink
{
public:
    ServerLink();
    ~ServerLink();

    /// Lets so many more requests through. The next finds the server gone, as do all after it, on
    /// old connections and new.
    void breakAfter(int requests) { m_requestsLeft = requests; }
    /// The same from the next request of this statement on, such as "COMMIT".
    void breakAt(const char *statement) { m_breakingStatement = statement; }
    void restore();

private:
    static constexpr int unlimited = std::numeric_limits<int>::max();

    void relay(QLocalSocket *client);
    bool letsThrough(const QByteArray &request);

    const QByteArray m_serverSocket;
    const QTemporaryDir m_folder;
    std::atomic<int> m_requestsLeft = unlimited;
    std::atomic<const char *> m_breakingStatement = nullptr;
    QThread m_thread;
};
