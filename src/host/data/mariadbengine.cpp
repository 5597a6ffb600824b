/*
 * Connects to a MariaDB server through Qt's QMYSQL driver and writes the SQL that differs there.
 * fromUrl() accepts an address only if open() can use all of it. open() also prepares the session,
 * and the other methods count on a connection that went through it. Tables, triggers and
 * procedures are returned as text for the caller to run, while exclusively() and callProcedure()
 * work on the connection directly.
 */
#include "data/mariadbengine.h"

#include "data/connection.h"
#include "data/sqlscript.h"
#include "data/sqltext.h"
#include "data/tabledefinition.h"
#include "tr.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrlQuery>

namespace {

/// Texts compare as they do on SQLite: by code point, trailing blanks included.
const QString characterSet = "CHARACTER SET utf8mb4 COLLATE utf8mb4_nopad_bin";

// Doubling the quotes in a text is safe only under NO_BACKSLASH_ESCAPES.
const char *const sessionSettings[] = {
    "SET NAMES utf8mb4 COLLATE utf8mb4_nopad_bin",
    "SET SESSION sql_mode = 'STRICT_ALL_TABLES,NO_BACKSLASH_ESCAPES,NO_ENGINE_SUBSTITUTION'",
    "SET SESSION autocommit = 1, innodb_lock_wait_timeout = 10, lock_wait_timeout = 10",
    "SET SESSION TRANSACTION ISOLATION LEVEL READ COMMITTED",
};

// Full decoding turns %2F in the option back into a slash.
QString socketOf(const QUrl &url)
{
    return QUrlQuery(url).queryItemValue("socket", QUrl::FullyDecoded);
}

/// The client library takes "localhost" to mean a socket, and then ignores the port: the far end
/// of a tunnel would be mistaken for this machine's own server.
QString hostOf(const QUrl &url)
{
    if (!socketOf(url).isEmpty())
        return "localhost";
    const bool isLocal = url.host().isEmpty() || url.host() == "localhost";
    return isLocal && url.port() >= 0 ? "127.0.0.1" : url.host();
}

} // namespace

std::shared_ptr<const Engine> MariaDbEngine::fromUrl(const QString &text, QString &error)
{
    // No message repeats the text: it may hold a password.
    const QUrl url(text, QUrl::StrictMode);
    const auto options = QUrlQuery(url).queryItems();
    // An unknown option is refused instead of ignored. A URL without options passes, as all_of()
    // is true for an empty list.
    const bool knownOptions = std::all_of(options.cbegin(), options.cend(), [](const auto &option) {
        return option.first == "socket";
    });

    // The path has to be one slash and a name: /plant passes, while /, /a/b and an empty path do
    // not. A semicolon in the socket is refused because open() joins the connect options with
    // semicolons, and the rest would be taken for another option.
    if (!url.password().isEmpty()) {
        error = Tr::tr("数据库地址中不能含有密码, 请使用环境变量 PLANTFORGE_DB_PASSWORD");
    } else if (!url.isValid() || url.scheme() != "mariadb" || url.path().lastIndexOf('/') != 0
               || url.path().size() < 2 || !knownOptions || url.hasFragment()
               || socketOf(url).contains(';')) {
        error = Tr::tr(
            "数据库地址应为 mariadb://user@host:port/name 或 mariadb://user@localhost/name?socket=PATH");
    } else {
        return std::make_shared<MariaDbEngine>(url);
    }
    return nullptr;
}

MariaDbEngine::MariaDbEngine(const QUrl &url)
    : m_url(url)
{}

QString MariaDbEngine::description() const
{
    return m_url.toDisplayString();
}

QString MariaDbEngine::driver() const
{
    return "QMYSQL";
}

QString MariaDbEngine::open(QSqlDatabase &database) const
{
    // CLIENT_FOUND_ROWS makes an UPDATE count the rows it matched, even those whose values stay
    // the same. The read timeout must remain longer than the waits for locks, 60 seconds in
    // exclusively() and 10 in the session, or the connection would break before the server
    // answers.
    QStringList options{"CLIENT_FOUND_ROWS=1", "MYSQL_OPT_CONNECT_TIMEOUT=5",
                        "MYSQL_OPT_READ_TIMEOUT=120", "MYSQL_OPT_WRITE_TIMEOUT=30"};
    if (const QString socket = socketOf(m_url); !socket.isEmpty())
        options.append("UNIX_SOCKET=" + socket);
    database.setConnectOptions(options.join(';'));
    database.setHostName(hostOf(m_url));
    database.setPort(m_url.port());
    database.setDatabaseName(m_url.path().mid(1));
    if (!database.open(m_url.userName(), qEnvironmentVariable("PLANTFORGE_DB_PASSWORD")))
        return errorText(database.lastError());

    // These settings last for one session, so each newly opened connection needs them.
    QSqlQuery query(database);
    for (const char *setting : sessionSettings) {
        if (!query.exec(setting))
            return errorText(query.lastError());
    }
    if (!query.exec("SELECT @@lower_case_table_names") || !query.next())
        return errorText(query.lastError());
    // Tables are created in lower case, while definitions name them in capitals. With the value 0
    // the server would treat the two as different tables.
    if (query.value(0).toInt() == 0)
        return Tr::tr("服务器区分表名的大小写, 请为它设置 lower_case_table_names=1");
    return {};
}

// A query that fails here is taken as a lost connection. After a deadlock, for example, the server
// has rolled back but still answers, which gives Idle.
Engine::State MariaDbEngine::state(const QSqlDatabase &database) const
{
    QSqlQuery query(database);
    if (!query.exec("SELECT @@in_transaction") || !query.next())
        return State::Disconnected;
    return query.value(0).toInt() ? State::InTransaction : State::Idle;
}

bool MariaDbEngine::isLockTimeout(const QSqlError &error) const
{
    // ER_LOCK_WAIT_TIMEOUT, for a row lock and for the lock of a table's definition alike.
    return error.nativeErrorCode() == "1205";
}

int MariaDbEngine::maxBoundValues(const QSqlDatabase &) const
{
    // The protocol numbers the parameters of a prepared statement in two bytes.
    return 65535;
}

QString MariaDbEngine::beginStatement() const
{
    return "START TRANSACTION";
}

bool MariaDbEngine::callProcedure(Connection &connection, const QString &name,
                                  const QStringList &arguments) const
{
    const SqlFragment list{arguments.isEmpty() ? QString() : sql("%1", arguments)};
    return connection.execute(sql("CALL %1(%2)", Identifier{name}, list));
}

QString MariaDbEngine::tablesQuery() const
{
    return "SHOW TABLES";
}

// The named lock belongs to the session and not to a transaction, so the implicit commit of a
// CREATE TABLE does not release it. The server frees it if the connection ends. GET_LOCK gives 1
// on success and 0 after 60 seconds; a NULL or a missing row is refused in the same way.
bool MariaDbEngine::exclusively(Connection &connection, const std::function<bool()> &setUp) const
{
    QList<QStringList> locked;
    if (!connection.select("SELECT GET_LOCK(DATABASE(), 60)", {}, locked))
        return false;
    if (locked.value(0).value(0) != "1")
        return connection.reportError(Tr::tr("另一个程序正在初始化此数据库"));

    const bool done = setUp();
    // The release stands before "&& done", so it also runs when setUp failed.
    return connection.execute("DO RELEASE_LOCK(DATABASE())") && done;
}

QString MariaDbEngine::ownScript() const
{
    return "mariadb.sql";
}

QStringList MariaDbEngine::createTable(const TableDefinition &definition) const
{
    QStringList keys;
    for (const QStringList &columns : definition.indexes)
        keys.append("KEY (" + columns.join(", ") + ')');
    return {createTableStatement(definition, keys) + " ENGINE = InnoDB " + characterSet};
}

// MariaDB's triggers have no WHEN clause, so the condition becomes an IF around the whole body.
QString MariaDbEngine::createTrigger(const SqlStatement &trigger) const
{
    QString body = joinBody(trigger.body);
    if (!trigger.condition.isEmpty())
        body = "IF " + trigger.condition + " THEN " + body + " END IF;";
    return trigger.head + " BEGIN " + body + " END";
}

// The prefix p_ keeps a parameter apart from a column of the same name, which it would otherwise
// hide inside the procedure. "PERFORM f(:a)" becomes "SET @performed = f(p_a)", so the function
// runs without producing a result set.
QStringList MariaDbEngine::createProcedure(const QString &name, const QStringList &parameters,
                                           const QStringList &body) const
{
    static const QRegularExpression parameter(":(\\w+)");
    static const QRegularExpression perform("^PERFORM ");

    QStringList declarations;
    for (const QString &each : parameters)
        declarations.append("p_" + each + " VARCHAR(500) " + characterSet);
    QStringList steps = body;
    steps.replaceInStrings(parameter, "p_\\1").replaceInStrings(perform, "SET @performed = ");

    // OR REPLACE matters when an interrupted set-up is repeated: its procedures may still exist,
    // as fill() drops only tables.
    return {sql("CREATE OR REPLACE PROCEDURE %1(%2) SQL SECURITY INVOKER BEGIN %3 END",
                Identifier{name}, SqlFragment{declarations.join(", ")},
                SqlFragment{joinBody(steps)})};
}
