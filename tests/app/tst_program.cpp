#include "files.h"
#include "program.h"
#include "project.h"
#include "testproject.h"

#include <QDir>
#include <QTest>

namespace {

const QString password = "never-to-be-seen";

/// A home and a database that the program has not seen yet.
class NewProject : public TestProject
{
public:
    NewProject()
        : TestProject(Empty)
    {
        if (isMariaDb())
            m_database = Db::value("SELECT database()");
        closeProject();
        QDir(home()).removeRecursively();
        if (isMariaDb()) {
            administer("DROP DATABASE " + m_database);
            administer("CREATE DATABASE " + m_database);
        }
    }

    QStringList arguments() const
    {
        const QStringList local{"--home", home()};
        return isMariaDb() ? local + QStringList{"--database", databaseUrl()} : local;
    }

    /// Its name on the server.
    QString database() const { return m_database; }

    /// Whether the engine has put anything of the database on disk.
    bool hasBegunDatabase() const
    {
        if (!isMariaDb())
            return QFile::exists(home() + "/data/project.db-wal");
        const QDir server = QFileInfo(qEnvironmentVariable("PLANTFORGE_MARIADB_SOCKET")).dir();
        return server.exists("data/" + m_database + "/dev_info.frm");
    }

    /// Without the sample, so that the test sees only what the program made.
    void open() const { QCOMPARE(openProject({home(), databaseUrl(), false}), ""); }

private:
    QString m_database;
};

} // namespace

#define VERIFY_REFUSAL(program, arguments, reason)                                                 \
    do {                                                                                           \
        const int exitCode = program.run(arguments);                                               \
        QVERIFY2(exitCode == 1 && program.output().contains(reason),                               \
                 qUtf8Printable(program.output()));                                                \
    } while (false)

class ProgramTest : public QObject
{
    Q_OBJECT

private slots:
    void initSetsUpOnceWithoutADisplay_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<bool>("hasSample");
        QTest::newRow("sample") << QStringList{"--init"} << true;
        QTest::newRow("empty") << QStringList{"--init", "--empty"} << false;
    }

    void initSetsUpOnceWithoutADisplay()
    {
        QFETCH(QStringList, options);
        const NewProject project;
        Program program;
        QCOMPARE(program.run(project.arguments() + options), 0);
        const QString rules = project.home() + "/config/tree/autoRelation.json";
        QVERIFY(QFile::exists(rules));

        writeFile(rules, "{}");
        QCOMPARE(program.run(project.arguments() << "--init"), 0);
        QCOMPARE(contentOf(rules), "{}");
        project.open();
        QTEST(Db::count("dev_info") > 0, "hasSample");
    }

    void aKilledFirstStartIsMadeGood_data()
    {
        QTest::addColumn<QString>("lastSeen");
        QTest::newRow("copying the configuration") << "config.new";
        QTest::newRow("filling the database") << "";
    }

    void aKilledFirstStartIsMadeGood()
    {
        QFETCH(QString, lastSeen);
        const NewProject project;
        const QDir home(project.home());
        Program program;
        program.startWith(project.arguments() << "--init");
        const auto hasGotThere = [&] {
            return lastSeen.isEmpty() ? project.hasBegunDatabase()
                                      : home.exists(lastSeen) || home.exists("config");
        };
        while (!hasGotThere() && !program.waitForFinished(1)) {
        }
        program.kill();
        program.waitForFinished();
        QCOMPARE(program.exitStatus(), QProcess::CrashExit);

        QCOMPARE(program.run(project.arguments() << "--init"), 0);
        project.open();
        QCOMPARE(Db::count("dev_info"), 2);
        QCOMPARE(Db::count("analog"), 14);
    }

    void refusesBadHomes()
    {
        const NewProject project;
        Program program;
        const QStringList init = project.arguments() << "--init";
        writeFile(project.home(), "a file");
        VERIFY_REFUSAL(program, init, "无法写入 " + project.home());

        QFile::remove(project.home());
        QCOMPARE(program.run(init), 0);
        writeFile(project.home() + "/config/table/ANALOG.xml", "<table");
        VERIFY_REFUSAL(program, init, "ANALOG.xml");
    }

    void refusesBadDatabases()
    {
        const NewProject project;
        Program program;
        const auto init = [&](const QString &url) {
            return QStringList{"--home", project.home(), "--init", "--database", url};
        };
        if (!TestProject::isMariaDb()) {
            const QString file = project.home() + "/data/project.db";
            const QByteArray content(5000, 'x');
            writeFile(file, content);
            VERIFY_REFUSAL(program, init({}), file);
            QCOMPARE(contentOf(file), content);
            return;
        }

        VERIFY_REFUSAL(program, init("mariadb://root@127.0.0.1:1/project"), "127.0.0.1");
        program.setVariable("MYSQL_UNIX_PORT", qEnvironmentVariable("PLANTFORGE_MARIADB_SOCKET"));
        VERIFY_REFUSAL(program, init("mariadb://root@localhost:1/" + project.database()),
                       "127.0.0.1");
        VERIFY_REFUSAL(program, init("mariadb://root:" + password + "@localhost/project"),
                       "PLANTFORGE_DB_PASSWORD");
        QVERIFY(!program.output().contains(password));

        Program server;
        server.setProgram(SOURCE_DIR "/scripts/with-mariadb");
        const QStringList caseSensitive{
            "--lower-case-table-names=0",
            "--debug-no-sync",
            "sh",
            "-c",
            R"("$0" --home "$1" --init --database )"
            R"("mariadb://root@localhost/mysql?socket=$PLANTFORGE_MARIADB_SOCKET")",
            program.program(),
            project.home()};
        VERIFY_REFUSAL(server, caseSensitive, "lower_case_table_names=1");

        program.setVariable("PLANTFORGE_DB_PASSWORD", password);
        VERIFY_REFUSAL(program, init(project.databaseUrl()), "Access denied");
        const QByteArray log = contentOf(project.home() + "/log/plantforge.log");
        QVERIFY(log.contains("Access denied"));
        QVERIFY(!(program.output() + log).contains(password));
    }

    void needsNoRightsBeyondItsOwnDatabase()
    {
        if (!TestProject::isMariaDb())
            return;
        const NewProject project;
        const QString name = project.database();
        const QString account = name + "@localhost";
        TestProject::administer("CREATE USER " + account + " IDENTIFIED BY '" + password + "'");
        TestProject::administer("GRANT ALL ON " + name + ".* TO " + account);
        TestProject::administer("REVOKE CREATE ROUTINE ON " + name + ".* FROM " + account);
        Program program;
        program.setVariable("PLANTFORGE_DB_PASSWORD", password);
        const QStringList init = project.arguments().replaceInStrings("//root@", "//" + name + '@')
                                 << "--init";

        VERIFY_REFUSAL(program, init, "denied");
        QVERIFY(!project.hasBegunDatabase());

        TestProject::administer("GRANT ALL ON " + name + ".* TO " + account);
        QCOMPARE(program.run(init), 0);
        project.open();
        QCOMPARE(Db::count("analog"), 14);
    }

    void saysHowToGoOnWithoutADisplay()
    {
        const NewProject project;
        Program program;
        VERIFY_REFUSAL(program, project.arguments(), "--init");
        program.setVariable("DISPLAY", ":4711");
        VERIFY_REFUSAL(program, project.arguments(), "无法连接图形显示");
        QVERIFY(!QFile::exists(project.home()));
    }

    void namesAMissingPlugin()
    {
        const NewProject project;
        Program program;
        const QString alone = project.filePath("plantforge");
        QVERIFY(QFile::copy(program.program(), alone));
        program.setProgram(alone);
        program.setVariable("QT_QPA_PLATFORM", "offscreen");
        program.startWith(project.arguments());
        const QString error = "无法加载插件 " + project.filePath("libkitmanage.so");
        QTRY_VERIFY_WITH_TIMEOUT(program.output().contains(error), 120'000);
    }
};

QTEST_GUILESS_MAIN(ProgramTest)
#include "tst_program.moc"
