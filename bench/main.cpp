// The benchmark starts itself once for each step and engine, so that no operation inherits the
// memory or the warm caches of another, or of making the data.

#include "desk.h"
#include "floor.h"
#include "report.h"
#include "soak.h"
#include "steps.h"
#include "testproject.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <cstdio>
#include <optional>

namespace {

/// Runs one step as a test, since the helpers that work the widgets report to Qt Test.
class StepTest : public QObject
{
    Q_OBJECT

public:
    StepTest(const Step &step, const ProjectOptions &project, const Plant::Size &size)
        : m_step(step)
        , m_project(project)
        , m_size(size)
    {}

private slots:
    // Qt Test calls this private slot. A failed check inside it returns before the figure is
    // printed, and the process then ends with a nonzero code.
    void run()
    {
        Desk desk(m_project, m_size);
        m_step.run(desk);
        // A step with a title has to measure something, and one without must not: making data
        // leaves the default 0 seconds, so both sides are false.
        QCOMPARE(desk.figure().seconds > 0, !m_step.title.isEmpty());
        const Figure &figure = desk.figure();
        // runInOwnProcess reads this line back by its pattern. The statement stands last because
        // it contains spaces itself; measure has already put it on one line.
        std::printf("figure %f %f %f %s\n", figure.seconds, figure.megabytes,
                    figure.statementSeconds, qUtf8Printable(figure.statement));
    }

private:
    const Step m_step;
    const ProjectOptions m_project;
    const Plant::Size m_size;
};

/// Runs the benchmark again, for one piece of it: \a arguments name the piece and its project.
/// Nothing, and the process's output on the terminal, if the piece fails or \a read finds
/// nothing in what it printed.
template<typename Result>
std::optional<Result>
runInOwnProcess(const QStringList &arguments,
                const std::function<std::optional<Result>(const QByteArray &)> &read)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    // The parent's own arguments come along, so that the child builds the same list of steps: with
    // --tiny, step 4 is started as --tiny --step 4 and means the same entry in both processes.
    process.start(QCoreApplication::applicationFilePath(),
                  QCoreApplication::arguments().mid(1) + arguments);
    // No time limit, since a step may run longer than the default half minute.
    process.waitForFinished(-1);

    const QByteArray output = process.readAll();
    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0) {
        // A child that ended well but printed nothing usable falls through to the output below,
        // like one that failed.
        if (std::optional<Result> result = read(output))
            return result;
    }
    std::fputs(output, stderr);
    return {};
}

/// Nothing, and the process's output on the terminal, if the step fails.
std::optional<Figure> runInOwnProcess(int step, const QString &home, const QString &databaseUrl)
{
    return runInOwnProcess<Figure>(
        {"--step", QString::number(step), "--home", home, "--database", databaseUrl},
        [](const QByteArray &output) -> std::optional<Figure> {
            // Searches the whole output, as Qt Test prints lines of its own around the figure. The
            // dot stops at the line's end: "figure 1.5 210 0.02 SELECT 1" yields 1.5 s, 210 MB,
            // 0.02 s and "SELECT 1".
            const auto figure =
                QRegularExpression(R"(figure (\S+) (\S+) (\S+) ?(.*))").match(output);
            if (!figure.hasMatch())
                return {};
            return Figure{figure.captured(1).toDouble(), figure.captured(2).toDouble(),
                          figure.captured(3).toDouble(), figure.captured(4).trimmed()};
        });
}

QString mariaDbUrl(const QString &database)
{
    // Several steps share a project, so the database may exist already and has to keep its data.
    TestProject::administer("CREATE DATABASE IF NOT EXISTS " + database);
    return TestProject::mariaDbUrl(database);
}

bool runSteps(const QVector<Step> &steps, EngineFigures &results)
{
    // Lives until the engine's last step is done, so that steps naming the same project find the
    // same home. The homes lie side by side in it, which the floor's comparison needs to reach the
    // other project's stored rows.
    const QTemporaryDir folder;
    for (int index = 0; index < steps.size(); ++index) {
        const Step &step = steps[index];
        std::fprintf(stderr, "%s: %s\n", qPrintable(results.engine),
                     step.title.isEmpty() ? "making data" : qPrintable(step.title));
        // SQLite gets an empty URL.
        const QString url = results.engine == "MariaDB" ? mariaDbUrl(step.project) : QString();
        const std::optional<Figure> figure =
            runInOwnProcess(index, folder.filePath(step.project), url);
        if (!figure)
            return false;
        // Appended in step order, so that figures[i] belongs to steps[i]; poolSeconds depends on
        // this.
        results.figures.append(*figure);
    }
    return true;
}

/// Each soak starts with a new project of its own.
bool runSoaks(const QVector<Soak> &soaks, const QString &engine, QVector<SoakMemory> &results)
{
    const QTemporaryDir folder;
    for (int index = 0; index < soaks.size(); ++index) {
        std::fprintf(stderr, "%s: soak, %s\n", qPrintable(engine), qPrintable(soaks[index].title));
        const QString project = "soak" + QString::number(index);
        const QString url = engine == "MariaDB" ? mariaDbUrl(project) : QString();
        const std::optional<SoakMemory> memory =
            runInOwnProcess<SoakMemory>({"--soak", QString::number(index), "--home",
                                         folder.filePath(project), "--database", url},
                                        [&](const QByteArray &output) -> std::optional<SoakMemory> {
                                            const SoakMemory memory = soakMemory(output);
                                            // A soak counts only if it reported memory at each of
                                            // its marks; otherwise its output is shown and the
                                            // benchmark stops.
                                            if (memory.size() != soaks[index].marks.size())
                                                return {};
                                            return memory;
                                        });
        if (!memory)
            return false;
        results.append(*memory);
    }
    return true;
}

int runBenchmark(const QVector<Step> &steps, const QVector<Soak> &soaks, const Plant::Size &size)
{
    QVector<EngineFigures> engines{{"SQLite", 1, {}}, {"MariaDB", 3, {}}};
    QStringList engineNames;
    QVector<QVector<SoakMemory>> soakMemory(engines.size());
    for (int index = 0; index < engines.size(); ++index) {
        engineNames.append(engines[index].engine);
        // Each engine runs its steps and then its soaks. The first failure ends the benchmark
        // before any table is printed.
        if (!runSteps(steps, engines[index])
            || !runSoaks(soaks, engines[index].engine, soakMemory[index]))
            return EXIT_FAILURE;
    }
    // The tables go to standard output and the progress to standard error, so a redirected report
    // holds the tables alone.
    std::fputs(qPrintable(markdownTable(steps, engines) + floorLines(steps, engines, size)
                          + longestStatements(steps, engines)),
               stdout);
    std::fputs(qPrintable("\n" + soakTable(soaks, engineNames, soakMemory)), stdout);
    return EXIT_SUCCESS;
}

} // namespace

// Serves both the parent and its children: --soak or --step runs that one piece, and with neither
// the whole benchmark runs.
int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    const QCommandLineOption tiny("tiny", "Use very little data.");
    const QCommandLineOption step("step", "Run only this step, in the given project.", "number");
    const QCommandLineOption soak("soak", "Run only this soak, in a new project.", "number");
    const QCommandLineOption home("home", "The step's home.", "DIR");
    const QCommandLineOption database("database", "The step's database.", "URL");
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOptions({tiny, step, soak, home, database});
    parser.process(application);

    const Plant::Size size = parser.isSet(tiny) ? Plant::tinySize : Plant::fullSize;
    const ProjectOptions project{parser.value(home), parser.value(database), false};
    // The --step number is an index into this list, so its order must depend on nothing but the
    // size, which parent and child share.
    const QVector<Step> all = steps(size) + floorSteps(size);
    if (parser.isSet(soak))
        return runSoak(parser.value(soak).toInt(), project, size);
    if (!parser.isSet(step))
        return runBenchmark(all, soaks(size), size);

    StepTest test(all.value(parser.value(step).toInt()), project, size);
    // Called without the command line, so that Qt Test doesn't try to parse the benchmark's
    // options. Its result, the number of failures, becomes the exit code that the parent checks.
    return QTest::qExec(&test);
}

#include "main.moc"
