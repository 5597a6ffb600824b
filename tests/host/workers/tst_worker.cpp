/*
 * Tests how Worker instantiates kits of front-end and back-end devices, on SQLite or MariaDB. The
 * helper instantiate() passes four parallel lists, one entry per kit, and returns the single
 * result text, which is empty on success. Triggers refuse chosen rows, record when rows arrive or
 * count tries, which shows how the worker groups its statements and that a failure leaves nothing
 * stored. For lock conflicts, OtherSession holds a second transaction open on its own thread while
 * the worker runs on the test's thread. Several tests compare stored relations with
 * feederWiring(), the sample's expected result.
 */
#include "data/sqltext.h"
#include "data/tezdbdesign.h"
#include "data/teztabledatamgr.h"
#include "testproject.h"
#include "wiring.h"
#include "workers/worker.h"

#include <QRegularExpression>
#include <QSemaphore>
#include <QSignalSpy>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QTest>
#include <QThread>

#include <optional>

#include <sqlite3.h>

namespace {

const QString sampleRtu = "STA.POWER.CH1.RTU1";
// Failure reports begin with this line, and the cause follows on the next.
const QString kitFailed = "套件 10kV馈线套件 实例化失败\n";

/// Instantiates the sample's kit and returns what the worker reports.
QString instantiate(const QStringList &rtus, const QStringList &groups, const QStringList &names,
                    const QStringList &descriptions)
{
    Worker worker;
    // The spy has to exist before the call, because the result is emitted while the call runs.
    QSignalSpy results(&worker, &Worker::sigInstPluginResult);
    worker.instPluginByFesDev("FEEDER_KIT", rtus, groups, names, descriptions);
    // Zero or several results become a text that no test expects, so a missing or repeated report
    // fails the comparison.
    return results.size() == 1 ? results.first().first().toString() : "not exactly one result";
}

QString instantiateOneFeeder()
{
    // The sample has no group STA.G, and a kit is refused without its group, so this must come
    // first and only once per project.
    Db::exec("INSERT INTO dev_group (TAG_NAME) VALUES ('STA.G')");
    return instantiate({sampleRtu}, {"STA.G"}, {"D"}, {""});
}

/// The connection of this thread, on SQLite.
sqlite3 *sqliteHandle()
{
    // Qt's SQLite driver returns a variant that holds the sqlite3 pointer itself, so constData()
    // points to that pointer and has to be dereferenced once. The cast is valid for this driver
    // only.
    const QVariant handle = QSqlDatabase::database().driver()->handle();
    return *static_cast<sqlite3 *const *>(handle.constData());
}

/// How often the database has been asked to store a front-end device, including the times that
/// were rolled back. Only this thread's connection counts.
class Tries
{
public:
    // The count must survive a rollback, so it cannot be kept in a table. A MariaDB user variable
    // and a C++ variable both lie outside the transaction.
    explicit Tries(const QString &deviceTag)
    {
        const QString condition = sql("NEW.TAG_NAME = '%1'", deviceTag);
        if (TestProject::isMariaDb()) {
            Db::exec("SET @tries = 0");
            Db::exec(sql("CREATE TRIGGER tries BEFORE INSERT ON fes_dev_info FOR EACH ROW "
                         "IF %1 THEN SET @tries = @tries + 1; END IF",
                         SqlFragment{condition}));
            return;
        }
        // The counter is shared by all instances, so each new one starts it again from zero.
        counted = 0;
        // SQLite takes a plain function pointer, to which only a lambda without captures converts;
        // hence the static counter.
        const auto count = [](sqlite3_context *context, int, sqlite3_value **) {
            ++counted;
            sqlite3_result_null(context);
        };
        // SQLite registers a function for one connection only, so the trigger can call it just
        // from this thread's connection.
        QCOMPARE(sqlite3_create_function(sqliteHandle(), "tried", 0, SQLITE_UTF8, nullptr, count,
                                         nullptr, nullptr),
                 SQLITE_OK);
        Db::exec(sql("CREATE TRIGGER tries BEFORE INSERT ON fes_dev_info WHEN %1 "
                     "BEGIN SELECT tried(); END",
                     SqlFragment{condition}));
    }

    int count() const
    {
        // The variable @tries belongs to the session, so this has to run on the thread that
        // created the object.
        return TestProject::isMariaDb() ? Db::value("SELECT @tries").toInt() : counted;
    }

private:
    static inline int counted = 0;
};

/// Another session of the same database, on a thread of its own: it writes \a statements in a
/// transaction, then runs \a meanwhile, if any, or else waits until it is destroyed, and rolls
/// back.
class OtherSession
{
public:
    // Returns only after the statements have run, so their locks are in place when the test goes
    // on. If they fail, wrote() is false and meanwhile is not called; the thread then waits for
    // the destructor.
    OtherSession(const QStringList &statements, const std::function<void()> &meanwhile = {})
        : m_thread(QThread::create([=] {
            TezTableDataMgr *db = TezTableDataMgr::getInstance();
            m_wrote = db->startTransaction().isEmpty() && db->executeOnly(statements);
            m_written.release();
            if (m_wrote && meanwhile)
                meanwhile();
            else
                m_done.acquire();
            // Marking the transaction as failed first makes the commit that follows a rollback.
            db->resetTransactionExe(false);
            db->commit();
        }))
    {
        m_thread->start();
        // Also makes m_wrote readable here without a lock, as the thread sets it before releasing
        // this semaphore.
        m_written.acquire();
    }

    ~OtherSession()
    {
        // Nobody waits for this if meanwhile ran, and then the release has no effect. Waiting for
        // the thread afterwards ensures that the rollback is finished and that the thread no
        // longer uses the members.
        m_done.release();
        m_thread->wait();
    }

    bool wrote() const { return m_wrote; }

private:
    QSemaphore m_written;
    QSemaphore m_done;
    bool m_wrote = false;
    const std::unique_ptr<QThread> m_thread;
};

/// Waits, on another connection, until this thread's connection has been storing front-end
/// devices for longer than it takes: it must be waiting for a lock.
std::function<void()> untilWaiting()
{
    // The connection number is fetched now, so this function must be called on the thread that is
    // going to wait, while the function it returns runs on the other one.
    const QString waiting = sql("SELECT count(*) FROM information_schema.processlist WHERE ID = %1 "
                                "AND INFO LIKE 'INSERT INTO FES_DEV_INFO %' AND TIME_MS > 500",
                                Db::value("SELECT connection_id()").toInt());
    return [=] {
        int count = 0;
        bool isNull = false;
        // Gives up after 3000 rounds of at least 10 ms, about 30 seconds, so a worker that never
        // waits cannot hang the test.
        for (int attempt = 0; attempt < 3000 && count == 0; ++attempt) {
            QThread::msleep(10);
            TezDbDesign().getMax(waiting, count, isNull);
        }
    };
}

/// The lines of the log at level ERROR.
int loggedErrors(const TestProject &project)
{
    QFile log(project.home() + "/log/plantforge.log");
    // The value -1 equals no number of errors, so a missing log fails the comparison.
    if (!log.open(QIODevice::ReadOnly))
        return -1;
    // The level is the third field of a line. The multiline option lets ^ match at each line
    // start, and further lines of a long message do not count unless they have the same form.
    return QString::fromUtf8(log.readAll())
        .count(QRegularExpression("^\\S+ \\S+ ERROR ", QRegularExpression::MultilineOption));
}

// What goes wrong in tellsOnlyTheOutcome() while two kits are being stored.
enum class Fault { RowOrder, SameDeviceTwice, LostTransaction, HeldLock };

} // namespace

// QTest can only keep the enum in a data column if it is a known metatype.
Q_DECLARE_METATYPE(Fault)

class tst_Worker : public QObject
{
    Q_OBJECT

private slots:
    void devicesTakeTheirValuesFromTemplateGroupAndRtu();
    void relatesEveryComponentAndCountsIt();
    void leavesUnrelatedWhatTheTemplatesLack();
    void relatesALargeDevice();
    void storesNothingOfAKitThatFails_data();
    void storesNothingOfAKitThatFails();
    void keepsToTheValuesThatAStatementTakes();
    void boundsAStatementByTheRowsThatItMakes();
    void tellsOnlyTheOutcome_data();
    void tellsOnlyTheOutcome();
};

// Instantiates two kits with two back-end templates each, so two front-end and four back-end
// devices are expected. Names with a quote, a backslash, % and %1 must arrive unchanged, which
// fails if a value is pasted into SQL unescaped or goes through placeholder replacement twice.
void tst_Worker::devicesTakeTheirValuesFromTemplateGroupAndRtu()
{
    TestProject project;
    const QString longText(128, QChar(u'长'));
    Db::exec("INSERT INTO temp_plugin_dev_map VALUES ('FEEDER_KIT', 'TRANSFORMER')");
    Db::exec("UPDATE fes_dev_temp_def SET DEV_TYPE_ID = 2");
    // Location 2 is used only for the rows made here, so the queries below can leave out the
    // sample's devices by that column.
    Db::exec("INSERT INTO fes_rtu_para (TAG_NAME, RTU_NO, LOCATION_ID, SUB_SYSTEM) "
             "VALUES ('STB.ENV.C.R', 12, 2, 5)");
    Db::exec(
        sql("INSERT INTO dev_group (TAG_NAME, DESCRIPTION, LOCATION_ID, SUB_SYSTEM, REGION_ID) "
            "VALUES ('STB.a''%', '3号', 2, 5, 7), ('STB.b', '%1', 2, 5, 7)",
            longText));

    QCOMPARE(instantiate({"STB.ENV.C.R", "STB.ENV.C.R"}, {"STB.a'%", "STB.b"}, {"d\\'%1", "e"},
                         {"保护: 3号", ""}),
             "");

    // The second kit has no description, so its device takes its name, e, instead.
    QCOMPARE(
        Db::rows("SELECT TAG_NAME, DEV_NAME, DEV_DESC, RTU_TAG, RTU_NO, SUB_SYSTEM, "
                 "DEV_TP_NAME, DEV_TYPE_ID FROM fes_dev_info WHERE LOCATION_ID = 2 ORDER BY 1"),
        QStringList({"STB.ENV.C.R.d\\'%1|d\\'%1|保护: 3号|STB.ENV.C.R|12|5|FEEDER_RELAY|2",
                     "STB.ENV.C.R.e|e|e|STB.ENV.C.R|12|5|FEEDER_RELAY|2"}));
    // Tags are group, underscore and template, as in STB.b_FEEDER. The description is the group's
    // followed by the template's, but a group text of 128 characters is stored alone.
    QCOMPARE(Db::rows("SELECT TAG_NAME, GROUP_TAG_NAME, SUB_SYSTEM, REGION_ID, DEV_TP_NAME, "
                      "DEV_TYPE, DESCRIPTION FROM dev_info WHERE LOCATION_ID = 2 ORDER BY 1"),
             QStringList({"STB.a'%_FEEDER|STB.a'%|5|7|FEEDER|4|3号 10kV馈线间隔",
                          "STB.a'%_TRANSFORMER|STB.a'%|5|7|TRANSFORMER|3|3号 主变压器",
                          "STB.b_FEEDER|STB.b|5|7|FEEDER|4|" + longText,
                          "STB.b_TRANSFORMER|STB.b|5|7|TRANSFORMER|3|" + longText}));
    QCOMPARE(wiring("STB.a'%_FEEDER", "STB.ENV.C.R.d\\'%1"), feederWiring());
    QCOMPARE(wiring("STB.b_FEEDER", "STB.ENV.C.R.e"), feederWiring());
    // The kit's point maps do not cover the transformer, so its points exist but belong to no RTU.
    QCOMPARE(Db::count("analog WHERE DEVICE = 'STB.b_TRANSFORMER' AND RTU_TAG = ''"), 3);
}

void tst_Worker::relatesEveryComponentAndCountsIt()
{
    TestProject project;
    Db::exec("UPDATE digital_temp_define SET OFFSET_NUM = 1");
    Db::exec("UPDATE digital_temp_define SET VALUE_NUM = 3 WHERE TAG_NAME = 'FEEDER.ES'");
    // CB now refers to five points and three outputs, while the other points keep their maps.
    Db::exec("UPDATE temp_plugin_point_map_dig SET FES_TEMP_POINT_NAME3 = 'OC_TRIP', "
             "FES_TEMP_POINT_NAME4 = 'ES_CLOSED', FES_TEMP_POINT_NAME5 = 'REMOTE', "
             "FES_TEMP_OUT_NAME3 = 'CB_OPEN' WHERE TEMP_POINT_NAME = 'CB'");

    QCOMPARE(instantiateOneFeeder(), "");

    // The third output repeats CB_OPEN; it adds no OFFSET_NO3, and the count checked below stays
    // at 2.
    QCOMPARE(wiring("STA.G_FEEDER", sampleRtu + ".D").filter(QRegExp("^CB ")),
             QStringList({"CB DOT_NO1 CB_OPENED", "CB DOT_NO2 CB_CLOSED", "CB DOT_NO3 OC_TRIP",
                          "CB DOT_NO4 ES_CLOSED", "CB DOT_NO5 REMOTE", "CB OFFSET_NO1 CB_OPEN",
                          "CB OFFSET_NO2 CB_CLOSE"}));
    // CB gets 5 from its five related points, while the 3 that the template of ES was given stays.
    QCOMPARE(Db::value("SELECT VALUE_NUM FROM digital WHERE DEVICE = 'STA.G_FEEDER' "
                       "ORDER BY SEQ_NO"),
             "5;3;1;1");
    QCOMPARE(Db::value("SELECT OFFSET_NUM FROM digital_control WHERE TAG_NAME = 'STA.G_FEEDER.CB'"),
             "2");
}

// A map entry that leads nowhere is no error: the kit succeeds, and only the relation in question
// stays empty.
void tst_Worker::leavesUnrelatedWhatTheTemplatesLack()
{
    TestProject project;
    // No such point; a point of another kind; another template; an output of a point without one.
    for (const char *change :
         {"FES_TEMP_POINT_NAME = 'GONE' WHERE TEMP_POINT_NAME IN ('IA', 'LOAD_LIMIT')",
          "FES_TEMP_POINT_NAME = 'EP' WHERE TEMP_POINT_NAME = 'IB'",
          "FES_TEMP_NAME = 'TRANSFORMER_UNIT' WHERE TEMP_POINT_NAME = 'IC'",
          "FES_TEMP_OUT_NAME = 'LOAD_LIMIT_SET' WHERE TEMP_POINT_NAME = 'IA'"})
        Db::exec(QString("UPDATE temp_plugin_point_map_ana SET ") + change);

    QCOMPARE(instantiateOneFeeder(), "");

    // The lookahead removes just the DOT_NO lines of the four changed points. All other relations,
    // including any outputs of these points, must be as usual.
    QCOMPARE(wiring("STA.G_FEEDER", sampleRtu + ".D"),
             feederWiring().filter(QRegExp("^(?!(I[ABC]|LOAD_LIMIT) DOT_NO)")));
    // The three analog points are still created, but without an RTU.
    QCOMPARE(Db::value("SELECT getAfterLastDot(TAG_NAME) FROM analog "
                       "WHERE DEVICE = 'STA.G_FEEDER' AND RTU_TAG = '' ORDER BY 1"),
             "IA;IB;IC");
}

// Adds 230 analog points to both templates, far more than the sample has, to show that no relation
// is lost when a device needs many of them.
void tst_Worker::relatesALargeDevice()
{
    TestProject project;
    QStringList backPoints;
    QStringList fesPoints;
    QStringList expected = feederWiring();
    for (int point = 0; point < 230; ++point) {
        backPoints.append(sql("('FEEDER', 'FEEDER.X%1')", point));
        // The numbers run backwards, X5 having -5, so points paired by position and not by name
        // would end up wrong.
        fesPoints.append(sql("('FEEDER_RELAY', 'FEEDER_RELAY.X%1', 1, -%1)", point));
        expected.append(QString("X%1 DOT_NO X%1").arg(point));
    }
    // The result of wiring() is compared line by line, so the added lines have to be sorted in
    // among the others.
    expected.sort();
    Db::exec("INSERT INTO analog_temp_define (DEV_TP_NAME, TAG_NAME) VALUES "
             + backPoints.join(','));
    Db::exec("INSERT INTO fes_dev_pt_temp_def (DEV_TP_NAME, TAG_NAME, POINT_TYPE, SEQ_NO) VALUES "
             + fesPoints.join(','));
    // Maps analog points to the front-end points of the same name, so X5 is expected at X5.
    Db::exec("UPDATE temp_plugin_point_map_ana "
             "SET FES_TEMP_NAME = 'FEEDER_RELAY', FES_TEMP_POINT_NAME = TEMP_POINT_NAME");

    QCOMPARE(instantiateOneFeeder(), "");
    QCOMPARE(wiring("STA.G_FEEDER", sampleRtu + ".D"), expected);
}

// Rows come in two kinds. Those made by faulty damage the database and request a proper second
// kit; those made by secondRow leave the database alone and make the second kit itself impossible.
void tst_Worker::storesNothingOfAKitThatFails_data()
{
    const QString otherRtu = "STA.POWER.CH1.RTU2";
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("rtu");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("cause");

    const auto faulty = [](const char *title, const QString &fault, const QString &cause) {
        QTest::newRow(title) << fault << sampleRtu << "STA.H"
                             << "E" << cause;
    };
    const auto secondRow = [](const char *title, const QString &rtu, const QString &group,
                              const QString &name, const QString &cause) {
        QTest::newRow(title) << "" << rtu << group << name << cause;
    };
    faulty("no kit", "DELETE FROM temp_plugin", "套件 FEEDER_KIT 不存在");
    faulty("no back-end template", "DELETE FROM temp_plugin_dev_map", "套件 10kV馈线套件 不完整");
    faulty("no front-end template", "DELETE FROM temp_plugin_fes_dev_map", "不完整");
    faulty(
        "two front-end templates",
        "INSERT INTO temp_plugin_fes_dev_map VALUES ('FEEDER_KIT', 'FEEDER', 'TRANSFORMER_UNIT')",
        "多个前置模板");
    faulty("unreadable point map", "DROP TABLE temp_plugin_point_map_mix", "point_map_mix");
    secondRow("front-end device exists", sampleRtu, "STA.H", "F1", sampleRtu + ".F1\"已存在");
    secondRow("back-end device exists", sampleRtu, "STA.F1", "E", "STA.F1_FEEDER\"已存在");
    secondRow("no RTU", "STA.POWER.CH1.X", "STA.H", "E", "RTU STA.POWER.CH1.X 不存在");
    secondRow("no group", sampleRtu, "STA.X", "E", "设备组 STA.X 不存在");
    // One character more than the limit of 64.
    secondRow("long name", sampleRtu, "STA.H", QString(65, 'n'), "不能超过64个字符");
    // The groups STA.REFUSED and STA.NODEVICE and the second RTU exist, but
    // storesNothingOfAKitThatFails() sets up refusals for them that strike at different stages:
    // relating points, or inserting the device.
    secondRow("refused relation", sampleRtu, "STA.REFUSED", "E",
              kitFailed + "后台设备 STA.REFUSED_FEEDER: refused");
    secondRow("refused RTU", otherRtu, "STA.H", "E", kitFailed + "RTU " + otherRtu + ": refused");
    // The devices of a kit are stored together; a failure among them still names its device.
    secondRow("the same device twice", sampleRtu, "STA.H", "D", sampleRtu + ".D\"已存在");
    secondRow("refused device", sampleRtu, "STA.NODEVICE", "E",
              "后台设备 STA.NODEVICE_FEEDER: refused");
}

// The first kit is always a proper one for STA.G, and the second one carries the fault, unless the
// fault lies in the database. Unchanged tables at the end therefore show that the first kit was
// taken back as well.
void tst_Worker::storesNothingOfAKitThatFails()
{
    QFETCH(QString, fault);
    QFETCH(QString, rtu);
    QFETCH(QString, group);
    QFETCH(QString, name);
    QFETCH(QString, cause);
    TestProject project;
    Db::exec("INSERT INTO dev_group (TAG_NAME) VALUES ('STA.G'), ('STA.H'), ('STA.REFUSED'), "
             "('STA.NODEVICE')");
    Db::exec("INSERT INTO fes_rtu_para (TAG_NAME, RTU_NO) VALUES ('STA.POWER.CH1.RTU2', 9)");
    // These two refuse an UPDATE, which comes after the devices have been inserted, so there is
    // something to undo.
    Db::refuse("UPDATE", "mix_control", "NEW.TAG_NAME = 'STA.REFUSED_FEEDER.ZONE'");
    Db::refuse("UPDATE", "analog", "NEW.RTU_TAG = 'STA.POWER.CH1.RTU2'");
    Db::refuse("INSERT", "dev_info", "NEW.GROUP_TAG_NAME = 'STA.NODEVICE'");
    if (!fault.isEmpty())
        Db::exec(fault);
    // Taken after the fault is in place, so that the comparison shows only what the worker
    // changed.
    const QStringList before = backEndRows();

    const QString error = instantiate({sampleRtu, rtu}, {"STA.G", group}, {"D", name}, {"", ""});

    QVERIFY2(error.contains(cause), qUtf8Printable(error));
    QCOMPARE(backEndRows(), before);
    // The two devices in each table are the sample's own.
    QCOMPARE(Db::count("dev_info"), 2);
    QCOMPARE(Db::count("fes_dev_info"), 2);
}

// Limits a statement to few bound values and checks that the worker splits its inserts
// accordingly, without falling back to one device at a time.
void tst_Worker::keepsToTheValuesThatAStatementTakes()
{
    TestProject project;
    Db::exec("INSERT INTO dev_group (TAG_NAME) VALUES ('STA.G'), ('STA.H'), ('STA.I')");
    // How many front-end devices there are when each back-end device arrives.
    Db::exec("CREATE TABLE arrivals (FES_DEVICES INT)");
    Db::exec("CREATE TRIGGER arrival AFTER INSERT ON dev_info FOR EACH ROW "
             "BEGIN INSERT INTO arrivals SELECT count(*) FROM fes_dev_info; END");
    // Two rows of either device table to a statement; builds before 3.32 take 999.
    if (!TestProject::isMariaDb())
        sqlite3_limit(sqliteHandle(), SQLITE_LIMIT_VARIABLE_NUMBER, 24);
    // A statement over the limit would fail and be reported here, even if a second try then
    // succeeded.
    QSignalSpy errors(TezTableDataMgr::getInstance(), &TezTableDataMgr::databaseError);

    QCOMPARE(instantiate({sampleRtu, sampleRtu, sampleRtu}, {"STA.G", "STA.H", "STA.I"},
                         {"D", "E", "F"}, {"", "", ""}),
             "");

    QCOMPARE(errors.size(), 0);
    // All front-end devices came first: the kit was stored at once, not row by row.
    QCOMPARE(Db::value("SELECT min(FES_DEVICES) FROM arrivals"),
             QString::number(Db::count("fes_dev_info")));
    // Checks each kit by itself, as a split at the wrong row could mix them up: D belongs to
    // STA.G, E to STA.H and F to STA.I.
    for (const QString name : {"D", "E", "F"})
        QCOMPARE(wiring("STA."
                            + QString(name == "D"   ? "G"
                                      : name == "E" ? "H"
                                                    : "I")
                            + "_FEEDER",
                        sampleRtu + '.' + name),
                 feederWiring());
}

// Two devices would fit into one statement by their values, but the 2,500 added template points
// make each of them produce thousands of rows. The worker must therefore give each device its own
// statement.
void tst_Worker::boundsAStatementByTheRowsThatItMakes()
{
    TestProject project;
    // Each device of a front-end template of 2,500 points more is a statement's work.
    QStringList points;
    for (int point = 0; point < 2500; ++point)
        points.append(sql("('FEEDER_RELAY', 'FEEDER_RELAY.X%1', 1, %1)", point));
    Db::exec("INSERT INTO fes_dev_pt_temp_def (DEV_TP_NAME, TAG_NAME, POINT_TYPE, SEQ_NO) VALUES "
             + points.join(','));
    Db::exec("INSERT INTO dev_group (TAG_NAME) VALUES ('STA.G'), ('STA.H')");
    // Within a statement, the time is that of its start.
    Db::exec("CREATE TABLE starts (STARTED VARCHAR(40))");
    // Two devices inserted by one statement would record the same time, so the number of different
    // times is the number of statements.
    Db::exec(sql(
        "CREATE TRIGGER started AFTER INSERT ON fes_dev_info FOR EACH ROW "
        "BEGIN INSERT INTO starts VALUES (%1); END",
        SqlFragment{TestProject::isMariaDb() ? "NOW(6)" : "strftime('%Y-%m-%d %H:%M:%f', 'now')"}));

    QCOMPARE(instantiate({sampleRtu, sampleRtu}, {"STA.G", "STA.H"}, {"D", "E"}, {"", ""}), "");

    QCOMPARE(Db::count("starts"), 2);
    QCOMPARE(Db::value("SELECT count(DISTINCT STARTED) FROM starts"), "2");
    // The second device has more than the added 2,500 points, because the template's original ones
    // count too.
    QVERIFY(Db::count(sql("fes_analog WHERE DEV_TAG = '%1.E'", sampleRtu)) > 2500);
}

// A value of -1 in tries means that the number is not checked.
void tst_Worker::tellsOnlyTheOutcome_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<bool>("stored");
    /// How often the second front-end device is stored, if that counts.
    QTest::addColumn<int>("tries");

    // Stored at once, the second front-end device would come before the first back-end device.
    QTest::newRow("done again row by row") << Fault::RowOrder << true << -1;
    QTest::newRow("the same device twice") << Fault::SameDeviceTwice << false << -1;
    // The first attempt is not repeated when it could only fail again.
    QTest::newRow("lost transaction") << Fault::LostTransaction << false << 1;
    // SQLite waits for the lock before the transaction begins.
    QTest::newRow("held lock") << Fault::HeldLock << false << (TestProject::isMariaDb() ? 1 : 0);
}

// Whatever happens inside the worker, the caller should hear of the final outcome only: no error
// if a second try succeeds, and exactly one if the kits fail.
void tst_Worker::tellsOnlyTheOutcome()
{
    QFETCH(Fault, fault);
    QFETCH(bool, stored);
    QFETCH(int, tries);
    TestProject project;
    const bool onMariaDb = TestProject::isMariaDb();
    Db::exec("INSERT INTO dev_group (TAG_NAME) VALUES ('STA.G'), ('STA.H')");
    const QString second = sampleRtu + ".E";
    const Tries triesOfSecond(second);
    const QStringList before = backEndRows();

    std::unique_ptr<OtherSession> other;
    std::optional<QSqlDatabase> locking;
    switch (fault) {
    case Fault::RowOrder:
        // Refuses E as long as the first kit's back-end device is missing. Storing all front-end
        // devices first therefore fails, whereas the order D, STA.G_FEEDER, E, STA.H_FEEDER
        // passes.
        Db::refuse("INSERT", "fes_dev_info",
                   "NEW.DEV_NAME = 'E' AND NOT EXISTS "
                   "(SELECT 1 FROM dev_info WHERE TAG_NAME = 'STA.G_FEEDER')");
        break;
    case Fault::SameDeviceTwice:
        break;
    case Fault::LostTransaction:
        if (!onMariaDb) {
            // RAISE(ROLLBACK) ends the whole transaction and not just the statement, so the rows
            // stored before it are gone too.
            Db::exec("CREATE TRIGGER lose BEFORE INSERT ON dev_info "
                     "WHEN NEW.GROUP_TAG_NAME = 'STA.H' BEGIN SELECT RAISE(ROLLBACK, 'lost'); END");
            break;
        }
        // The other session, having written more, wins the deadlock.
        Db::exec("CREATE TABLE ballast (N INT PRIMARY KEY)");
        // The other session holds E and waits until the worker, which has stored D, is blocked on
        // E. It then inserts D itself, which closes the circle. InnoDB rolls back the transaction
        // that changed fewer rows, and the 900 ballast rows make that the worker's. The call
        // untilWaiting() in the capture runs on this thread, so it watches the right connection.
        other = std::make_unique<OtherSession>(
            QStringList{"INSERT INTO ballast WITH RECURSIVE n (i) AS (SELECT 1 UNION ALL "
                        "SELECT i + 1 FROM n WHERE i < 900) SELECT i FROM n",
                        sql("INSERT INTO fes_dev_info (TAG_NAME) VALUES ('%1')", second)},
            [first = sampleRtu + ".D", waiting = untilWaiting()] {
                waiting();
                TezTableDataMgr::getInstance()->executeOnly(
                    sql("INSERT INTO fes_dev_info (TAG_NAME) VALUES ('%1')", first));
            });
        QVERIFY(other->wrote());
        break;
    case Fault::HeldLock:
        if (onMariaDb) {
            // Shortens the wait to one second, so that the insert fails soon.
            Db::exec("SET SESSION innodb_lock_wait_timeout = 1");
            // Without a second function the session keeps its lock on E until other.reset().
            other = std::make_unique<OtherSession>(
                QStringList{sql("INSERT INTO fes_dev_info (TAG_NAME) VALUES ('%1')", second)});
            QVERIFY(other->wrote());
        } else {
            sqlite3_busy_timeout(sqliteHandle(), 100);
            // A second connection is needed, since SQLite's lock would not hold up the connection
            // that owns it.
            locking = QSqlDatabase::cloneDatabase(QSqlDatabase::database(), "locking");
            QVERIFY(locking->open() && QSqlQuery(*locking).exec("BEGIN EXCLUSIVE"));
        }
        break;
    }
    QSignalSpy errors(TezTableDataMgr::getInstance(), &TezTableDataMgr::databaseError);

    const QString told = instantiate({sampleRtu, sampleRtu}, {"STA.G", "STA.H"},
                                     {"D", fault == Fault::SameDeviceTwice ? "D" : "E"}, {"", ""});
    // Ends the other session and its locks before the tables are read again.
    other.reset();
    if (locking) {
        // The order matters: Qt expects no QSqlDatabase object to use a connection any more when
        // removeDatabase() is called.
        locking->close();
        locking.reset();
        QSqlDatabase::removeDatabase("locking");
    }

    if (tries >= 0)
        QCOMPARE(triesOfSecond.count(), tries);
    // Each reported error must be in the log once, and an error that was overcome must not appear
    // there either.
    QCOMPARE(loggedErrors(project), errors.size());
    if (stored) {
        QCOMPARE(told, "");
        QCOMPARE(errors.size(), 0);
        QCOMPARE(wiring("STA.H_FEEDER", second), feederWiring());
        return;
    }
    QCOMPARE(errors.size(), 1);
    const QString reason = errors.first().first().toString();
    // Only a failure that belongs to one device names it. A lost transaction or a lock concerns
    // the kits as a whole, so the reason follows directly.
    if (fault == Fault::SameDeviceTwice)
        QCOMPARE(told, kitFailed + "前置设备 " + sampleRtu + ".D: " + reason);
    else
        QCOMPARE(told, kitFailed + reason);
    // The rollback must cover both sides; the two front-end devices that remain are the sample's.
    QCOMPARE(backEndRows(), before);
    QCOMPARE(Db::count("fes_dev_info"), 2);
}

QTEST_MAIN(tst_Worker)
#include "tst_worker.moc"
