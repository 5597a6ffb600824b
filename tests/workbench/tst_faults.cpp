/*
 * Runs four user operations on a kit, breaks the database just before their last step and checks
 * that the user hears of the failure and that a retry on the same workbench works. An undisturbed
 * run first records the contents that a success leaves. A Trial then repeats the operation under
 * faults: an exclusive lock for a database file, or a ServerLink that cuts the connection for
 * MariaDB. A last test breaks the rollback itself.
 */
#include "common.h"
#include "data/teztabledatamgr.h"
#include "kitworkbook.h"
#include "serverlink.h"
#include "transaction.h"
#include "widgets/tezwidget.h"
#include "workbenchfixture.h"

#include <QSignalSpy>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTest>

#include <optional>

namespace {

using Action = std::function<void()>;

/// Something that a user does to the sample project. It calls \a ready just before its last step,
/// and can be repeated for as long as it fails.
using Operation = void (*)(Workbench &bench, const Action &ready);

void removeKit(Workbench &bench, const Action &ready)
{
    bench.pickKit("FEEDER_KIT");
    bench.user.answers(QMessageBox::Yes);
    ready();
    bench.widget.onRemovePlugin();
}

void importKit(Workbench &bench, const Action &ready)
{
    const QString workbook = Common::getArdoHome() + "/feeder.xlsx";
    // The first attempt exports the kit and then deletes it with its templates, so that the import
    // has something to restore. Later attempts find the workbook and skip this.
    if (!QFile::exists(workbook)) {
        QCOMPARE(exportPluginFile("FEEDER_KIT", workbook), "");
        for (const QString table : {"temp_plugin", "dev_temp_def", "fes_dev_temp_def"})
            Db::exec("DELETE FROM " + table);
    }
    bench.user.picksFile(workbook);
    ready();
    bench.widget.onImportPlugin();
}

void runKitRows(Workbench &bench, const QStringList &names, const QString &button,
                const Action &ready)
{
    bench.user.handles<QDialog>([&](QDialog &dialog) {
        const auto table = dialog.findChild<QTableWidget *>();
        for (int row = 0; row < names.size(); ++row) {
            clickButton(dialog, "增加");
            // The name goes into both columns of the new row, 1 and 3.
            for (const int nameColumn : {1, 3})
                table->item(row, nameColumn)->setText(names[row]);
        }
        ready();
        clickButton(dialog, button);
    });
    bench.widget.onInstPlugin();
}

void instantiateKit(Workbench &bench, const Action &ready)
{
    // Removes the groups that a failed attempt leaves behind, so every attempt starts from the
    // same state.
    Db::exec("DELETE FROM dev_group WHERE TAG_NAME IN ('STA.F3', 'STA.F4')");
    runKitRows(bench, {"F3", "F4"}, "实例化套件", ready);
}

void updateRelations(Workbench &bench, const Action &ready)
{
    // Spoils the stored numbers, since an update that found them right would change nothing and
    // look like a failure.
    Db::exec("UPDATE analog_map_to_fes SET DOT_NO = -1");
    Db::exec("UPDATE digital_map_to_fes SET DOT_NO1 = -1");
    runKitRows(bench, {"F1", "F2"}, "更新设备点关联", ready);
}

/// A failed instantiation leaves its device groups.
QStringList stored()
{
    return Db::everything({"dev_group"});
}

/// One operation, tried again and again on one workbench.
class Trial
{
public:
    explicit Trial(Operation operation)
        : m_operation(operation)
    {}

    /// Whether the operation stored anything. If not, the user must have been told of a failure.
    bool stores(const Action &fault, const Action &repair)
    {
        // Filled by the ready callback, after the operation's own preparation and just before the
        // fault, so that only the last step can make a difference.
        QStringList before;
        m_operation(m_bench, [&] {
            before = stored();
            fault();
        });
        // Must come before stored(), which cannot read through a lock or a dead connection.
        repair();
        const QString told = m_bench.user.told().join('\n');
        if (stored() != before)
            return true;
        verifyFailure(told);
        return false;
    }

    bool stores()
    {
        return stores([] {}, [] {});
    }

private:
    static void verifyFailure(const QString &told)
    {
        QVERIFY2(told.contains(QRegularExpression("失败|不成功|错误|server")),
                 qUtf8Printable(told));
        // The lookbehind lets 不成功 pass, which reports a failure, but rejects a plain 成功.
        QVERIFY2(!told.contains(QRegularExpression("(?<!不)成功")), qUtf8Printable(told));
    }

    const Operation m_operation;
    // Declared before the workbench, so the project exists when the workbench is built and
    // outlives it.
    const TestProject m_project;
    Workbench m_bench;
};

void tryOnLockedFile(Operation operation, const QStringList &whole)
{
    Trial trial(operation);
    const QSignalSpy errors(TezTableDataMgr::getInstance(), &TezTableDataMgr::databaseError);
    const auto lock = [] {
        // The connection stays registered as "other" after this handle is gone, and its open
        // transaction keeps the lock until removeDatabase() closes it.
        QSqlDatabase other = QSqlDatabase::cloneDatabase(QSqlDatabase::database(), "other");
        QVERIFY(other.open() && QSqlQuery(other).exec("BEGIN EXCLUSIVE"));
    };
    QVERIFY(!trial.stores(lock, [] { QSqlDatabase::removeDatabase("other"); }));
    // Each wait for the lock ends in an error: the user waits once, not once for each row.
    QCOMPARE(errors.size(), 1);

    QVERIFY(trial.stores());
    QCOMPARE(stored(), whole);
}

void tryOnVanishingServer(Operation operation, const QStringList &whole)
{
    // Comes before the trial, because a project connects through whatever socket the environment
    // names when it is created.
    ServerLink link;
    Trial trial(operation);
    const auto restore = [&] {
        link.restore();
        // It may take a statement to notice that the old connection is gone.
        if (!TezTableDataMgr::getInstance()->executeOnly("DO 1"))
            Db::exec("DO 1");
    };
    QVERIFY(!trial.stores([&] { link.breakAt("COMMIT"); }, restore));

    // Later and later, until the operation gets through.
    for (int requests = 0; !trial.stores([&] { link.breakAfter(requests); }, restore);
         requests += 1 + requests / 3) {
        // The count runs 0, 1, 2, 3, 5, 7, 10, 14 and so on: small steps where the operation
        // begins, then about a third more each time, which keeps the rounds few. The limit ends a
        // loop that would never succeed.
        QVERIFY(requests < 10'000);
        // A failed check inside stores() returns from its own function only, so the loop has to
        // ask for it.
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(stored(), whole);
}

} // namespace

// Lets the function pointer serve as a test data column. The macro has to stand at global scope,
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Operation)

class FaultsTest : public QObject
{
    Q_OBJECT

private slots:
    void anUnreachableDatabaseGivesAnErrorAndTheRetryWorks_data()
    {
        QTest::addColumn<Operation>("operation");
        QTest::newRow("remove a kit") << &removeKit;
        QTest::newRow("import a kit") << &importKit;
        QTest::newRow("instantiate a kit") << &instantiateKit;
        QTest::newRow("update the relations") << &updateRelations;
    }

    void anUnreachableDatabaseGivesAnErrorAndTheRetryWorks()
    {
        QFETCH(Operation, operation);
        QStringList whole;
        {
            // The block destroys this project before the trial below creates its own.
            Trial undisturbed(operation);
            QVERIFY(undisturbed.stores());
            whole = stored();
        }
        if (TestProject::isMariaDb())
            tryOnVanishingServer(operation, whole);
        else
            tryOnLockedFile(operation, whole);
    }

    /// A server that goes away just then cannot roll back; a file always can.
    void aTransactionThatCannotBeRolledBackSaysSo()
    {
        std::optional<ServerLink> link;
        if (TestProject::isMariaDb())
            link.emplace();
        const TestProject project;
        TestUser user;
        TezWidget page;

        // Armed only now, so that the set-up of the project gets through the link.
        if (link)
            link->breakAt("ROLLBACK");
        const TransactionResult result = inTransaction(&page, [] {
            TezTableDataMgr *db = TezTableDataMgr::getInstance();
            // After this call the commit fails even though the insert succeeds, which forces the
            // rollback.
            db->resetTransactionExe(false);
            return db->executeOnly("INSERT INTO temp_plugin (TAG_NAME) VALUES ('UNDONE')");
        });
        if (link)
            link->restore();

        QVERIFY(!result);
        QCOMPARE(result.rollbackFailed, bool(link));
        QCOMPARE(user.told(),
                 QStringList(link ? "回滚事务失败,已断开数据库连接" : "提交事务失败,已回滚"));
        // The row is gone in both cases, as a server discards an open transaction when its
        // connection ends.
        QCOMPARE(Db::count("temp_plugin WHERE TAG_NAME = 'UNDONE'"), 0);
    }
};

QTEST_MAIN(FaultsTest)
#include "tst_faults.moc"
