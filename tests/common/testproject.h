#pragma once

#include <QDir>
#include <QObject>
#include <QStringList>
#include <QTemporaryDir>

/// A project of its own for one test: a temporary home and a new database on the engine that
/// PLANTFORGE_TEST_ENGINE names. It is the current project while it lives, and its table models
/// die with it, so declare it before the widgets that show them.
class TestProject
{
public:
    enum Content { Empty, Sample };

    explicit TestProject(Content content = Sample);
    ~TestProject();

    static bool isMariaDb();
    /// Runs a statement as the root of the MariaDB server, on a connection of its own.
    static void administer(const QString &statement);
    /// What --database takes to reach a database of that server.
    static QString mariaDbUrl(const QString &databaseName);

    QString home() const;
    /// What --database takes to reach this project; empty on SQLite.
    QString databaseUrl() const;
    /// A path for a file of the test's own.
    QString filePath(const QString &name) const;

private:
    /// The server's folder of the test's database, and what it holds.
    QDir databaseFolder() const;
    QString databaseFiles() const;
    void removeDefinitionCopies() const;

    QTemporaryDir m_folder;
    QString m_databaseName;
};

/// Set-up and inspection of the current project. A statement that fails, fails the test.
namespace Db {

void exec(const QString &statement);
/// One text per row, its values joined with "|".
QStringList rows(const QString &select);
/// rows() joined with ";".
QString value(const QString &select);
/// \a from is a table and what may follow it: "analog WHERE DEVICE = 'a'".
int count(const QString &from);
/// The rows() of all tables but those in \a except, each after its table's name, sorted.
QStringList everything(const QStringList &except = {});

/// Makes the database refuse each INSERT, UPDATE or DELETE on \a table that meets \a condition,
/// in which NEW and OLD name the row.
void refuse(const QString &operation, const QString &table, const QString &condition = "1 = 1");
/// Takes every refuse() back.
void allowAll();

/// Renames a table away until the next database error, so that just one statement fails, as when
/// the connection drops for a moment. The table is back at the latest when the object goes.
class HiddenTable
{
public:
    explicit HiddenTable(const QString &table);
    ~HiddenTable();
    HiddenTable(const HiddenTable &) = delete;
    HiddenTable &operator=(const HiddenTable &) = delete;

private:
    void restore();

    const QString m_table;
    QMetaObject::Connection m_restoring;
};

} // namespace Db
