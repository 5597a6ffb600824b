/*
 * Gives each test a project with its own database, and helpers to prepare, inspect and disturb its
 * tables. On MariaDB the constructor creates the database over a separate root connection before
 * it opens the project, and the destructor closes the project before it drops the database. The Db
 * functions work on the current project, so they need a living TestProject. The names of refusing
 * triggers are shared by the whole process and start afresh with each project.
 */
#include "testproject.h"

#include "data/sqltext.h"
#include "data/tezdbdesign.h"
#include "data/teztabledatamgr.h"
#include "project.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QThread>

namespace {

// Triggers that refuse() made and allowAll() has not yet taken back. The length also numbers the
// next one.
QStringList refusingTriggers;

QString serverSocket()
{
    const QString socket = qEnvironmentVariable("PLANTFORGE_MARIADB_SOCKET");
    if (socket.isEmpty())
        qFatal("No MariaDB server: run this test through ./test or scripts/with-mariadb.");
    return socket;
}

/// The server's error, or nothing when the statement worked. \a value gets the first value of
/// the result.
QString tryToAdminister(const QString &statement, QString *value = nullptr)
{
    QString error;
    {
        QSqlDatabase server = QSqlDatabase::addDatabase("QMYSQL", "administrator");
        server.setConnectOptions("UNIX_SOCKET=" + serverSocket());
        // Only the statement's own error is returned to the caller; a server that cannot be
        // reached ends the process.
        if (!server.open("root", ""))
            qFatal("%s", qUtf8Printable(server.lastError().text()));
        QSqlQuery query(server);
        if (!query.exec(statement))
            error = query.lastError().text();
        else if (value && query.next())
            *value = query.value(0).toString();
    }
    // The connection may be removed only after the QSqlDatabase and QSqlQuery that use it are
    // gone, hence the inner block around them.
    QSqlDatabase::removeDatabase("administrator");
    return error;
}

void failWith(const QString &statement)
{
    // QFAIL returns from this function only, so the caller runs on after the failure is recorded.
    QFAIL(qPrintable(TezTableDataMgr::getInstance()->lastError() + " in: " + statement));
}

} // namespace

TestProject::TestProject(Content content)
{
    if (isMariaDb()) {
        // The process id keeps test programs that run at the same time apart, the counter the
        // projects within one: the second project of process 4711 gets test_4711_2.
        static int count = 0;
        m_databaseName = sql("test_%1_%2", QCoreApplication::applicationPid(), ++count);
        administer("CREATE DATABASE " + m_databaseName);
    }
    // Names left from an earlier project would make allowAll() drop triggers that this database
    // does not have.
    refusingTriggers.clear();
    const QString error = openProject({home(), databaseUrl(), content == Sample});
    if (!error.isEmpty())
        qFatal("%s; left: %s", qUtf8Printable(error), qUtf8Printable(databaseFiles()));
}

QDir TestProject::databaseFolder() const
{
    QString serverFolder;
    // The test reads this folder directly, so it must see the same file system as the server. The
    // name is appended without a separator because the server reports its data directory with a
    // trailing one.
    tryToAdminister("SELECT @@datadir", &serverFolder);
    return QDir(serverFolder + m_databaseName);
}

QString TestProject::databaseFiles() const
{
    return databaseFolder()
        .entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden)
        .join(' ');
}

void TestProject::removeDefinitionCopies() const
{
    // While a statement rewrites a table's trigger file, the server keeps a copy of the old one
    // beside it ("digital.TRG-"). Seen once in a while under load: the copy stays after the tests,
    // and the server, which removes only the files that it knows, cannot remove the folder.
    QDir folder = databaseFolder();
    for (const QString &copy : folder.entryList({"*.TRG-", "*.TRG~", "*.TRN~"}, QDir::Files)) {
        qWarning("Removing the server's leftover copy %s", qUtf8Printable(copy));
        folder.remove(copy);
    }
}

TestProject::~TestProject()
{
    // The project has to let go of the database before the server is asked to drop it.
    closeProject();
    if (!isMariaDb())
        return;
    // On a busy machine the server may still be removing files of the tables when it tries to
    // remove their folder ("Directory not empty"). A moment later the folder is empty.
    const QString drop = "DROP DATABASE IF EXISTS " + m_databaseName;
    QString error = tryToAdminister(drop);
    // Up to 19 more tries, 250 ms apart, give the server nearly five seconds. IF EXISTS lets a
    // retry succeed when the database is already gone.
    for (int attempt = 1; !error.isEmpty() && attempt < 20; ++attempt) {
        QThread::msleep(250);
        removeDefinitionCopies();
        error = tryToAdminister(drop);
    }
    if (!error.isEmpty())
        qFatal("%s; left: %s", qUtf8Printable(error), qUtf8Printable(databaseFiles()));
}

bool TestProject::isMariaDb()
{
    return qEnvironmentVariable("PLANTFORGE_TEST_ENGINE") == "mariadb";
}

void TestProject::administer(const QString &statement)
{
    if (const QString error = tryToAdminister(statement); !error.isEmpty())
        qFatal("%s", qUtf8Printable(error));
}

QString TestProject::mariaDbUrl(const QString &databaseName)
{
    return "mariadb://root@localhost/" + databaseName + "?socket=" + serverSocket();
}

QString TestProject::home() const
{
    return m_folder.filePath("home");
}

QString TestProject::databaseUrl() const
{
    return isMariaDb() ? mariaDbUrl(m_databaseName) : QString();
}

QString TestProject::filePath(const QString &name) const
{
    return m_folder.filePath(name);
}

namespace Db {

void exec(const QString &statement)
{
    if (!TezTableDataMgr::getInstance()->executeOnly(statement))
        failWith(statement);
}

QStringList rows(const QString &select)
{
    QList<QStringList> values;
    if (!TezDbDesign().getRows(select, values))
        failWith(select);
    QStringList joined;
    for (const QStringList &row : std::as_const(values))
        joined.append(row.join('|'));
    return joined;
}

QString value(const QString &select)
{
    return rows(select).join(';');
}

int count(const QString &from)
{
    return value("SELECT count(*) FROM " + from).toInt();
}

QStringList everything(const QStringList &except)
{
    QStringList all;
    for (const QString &table : QSqlDatabase::database().tables()) {
        if (except.contains(table))
            continue;
        for (const QString &row : rows("SELECT * FROM " + table))
            all.append(table + ": " + row);
    }
    // The rows come without ORDER BY, so sorting is what makes two snapshots comparable.
    all.sort();
    return all;
}

void refuse(const QString &operation, const QString &table, const QString &condition)
{
    // The length is read before the name is appended, so the first trigger is refusal_0 and the
    // next refusal_1.
    const Identifier name{sql("refusal_%1", refusingTriggers.size())};
    refusingTriggers.append(name.name);
    // The engines place the condition differently. On SQLite the default gives "FOR EACH ROW WHEN
    // 1 = 1 BEGIN SELECT RAISE(ABORT, 'refused'); END"; MariaDB tests it inside the body with IF.
    const char *body =
        TestProject::isMariaDb()
            ? "IF %1 THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'; END IF"
            : "WHEN %1 BEGIN SELECT RAISE(ABORT, 'refused'); END";
    exec(sql("CREATE TRIGGER %1 BEFORE %2 ON %3 FOR EACH ROW %4", name, SqlFragment{operation},
             Identifier{table}, SqlFragment{sql(body, SqlFragment{condition})}));
}

void allowAll()
{
    // The list is emptied before the first DROP, so numbering restarts at 0 and a second call does
    // nothing.
    for (const QString &name : std::exchange(refusingTriggers, {}))
        exec("DROP TRIGGER " + name);
}

HiddenTable::HiddenTable(const QString &table)
    : m_table(table)
{
    exec(sql("ALTER TABLE %1 RENAME TO %1_hidden", Identifier{m_table}));
    // Connected after the renaming, so an error in that statement does not call restore(). The
    // lambda holds this object's address, which is one reason why it must not be copied.
    m_restoring = QObject::connect(TezTableDataMgr::getInstance(), &TezTableDataMgr::databaseError,
                                   [this] { restore(); });
}

HiddenTable::~HiddenTable()
{
    restore();
}

void HiddenTable::restore()
{
    // disconnect() succeeds just once, so the table is renamed back once, whether an error or the
    // destructor comes first. Disconnecting before the statement also keeps an error in it from
    // calling restore() again.
    if (QObject::disconnect(m_restoring))
        exec(sql("ALTER TABLE %1_hidden RENAME TO %1", Identifier{m_table}));
}

} // namespace Db
