/*
 * Puts a relay between the database client and the server by swapping the socket path in the
 * environment for that of its own listener. Requests pass letsThrough(), which counts them down,
 * and a refused one aborts the client's connection. The relay has its own thread, so it keeps
 * working while the test's thread blocks on a query.
 */
#include "serverlink.h"

#include <QLocalServer>
#include <QLocalSocket>

namespace {

const char *const socketVariable = "PLANTFORGE_MARIADB_SOCKET";

} // namespace

ServerLink::ServerLink()
    : m_serverSocket(qgetenv(socketVariable))
{
    // Without a parent, because moveToThread() refuses objects that have one.
    auto listener = new QLocalServer;
    if (!listener->listen(m_folder.filePath("socket")))
        qFatal("%s", qUtf8Printable(listener->errorString()));
    qputenv(socketVariable, listener->fullServerName().toUtf8());

    QObject::connect(listener, &QLocalServer::newConnection, listener,
                     [this, listener] { relay(listener->nextPendingConnection()); });
    QObject::connect(&m_thread, &QThread::finished, listener, &QObject::deleteLater);
    listener->moveToThread(&m_thread);
    m_thread.start();
}

ServerLink::~ServerLink()
{
    // The relay uses members of this object, so its thread must end before they are destroyed.
    m_thread.quit();
    m_thread.wait();
    qputenv(socketVariable, m_serverSocket);
}

void ServerLink::restore()
{
    m_breakingStatement = nullptr;
    m_requestsLeft = unlimited;
}

void ServerLink::relay(QLocalSocket *client)
{
    auto server = new QLocalSocket(client);
    QObject::connect(server, &QLocalSocket::readyRead, client,
                     [=] { client->write(server->readAll()); });
    QObject::connect(client, &QLocalSocket::readyRead, server, [this, client, server] {
        if (const QByteArray request = client->readAll(); letsThrough(request))
            server->write(request);
        else
            client->abort();
    });
    QObject::connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
    server->connectToServer(m_serverSocket);
}

bool ServerLink::letsThrough(const QByteArray &request)
{
    // After breakAfter(2) the counter passes requests at 2 and 1 and refuses at 0, then stays
    // negative until restore().
    if (const char *statement = m_breakingStatement; statement && request.endsWith(statement))
        m_requestsLeft = 0;
    return m_requestsLeft-- > 0;
}
