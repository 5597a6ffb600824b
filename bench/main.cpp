// The benchmark starts itself once for each step and engine, so that no operation inherits the
// memory or the warm caches of another, or of making the data.

#include "desk.h"
#include "report.h"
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
    void run()
    {
        Desk desk(m_project, m_size);
        m_step.run(desk);
        QCOMPARE(desk.figure().seconds > 0, !m_step.title.isEmpty());
        std::printf("figure %f %f\n", desk.figure().seconds, desk.figure().megabytes);
    }

private:
    const Step m_step;
    const ProjectOptions m_project;
    const Plant::Size m_size;
};

/// Nothing, and the process's output on the terminal, if the step fails.
std::optional<Figure> runInOwnProcess(int step, const QString &home, const QString &databaseUrl)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QCoreApplication::applicationFilePath(), QCoreApplication::arguments().mid(1)
                                                               << "--step" << QString::number(step)
                                                               << "--home" << home << "--database"
                                                               << databaseUrl);
    process.waitForFinished(-1);

    const QByteArray output = process.readAll();
    const auto figure = QRegularExpression(R"(figure (\S+) (\S+))").match(output);
    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0
        && figure.hasMatch())
        return Figure{figure.captured(1).toDouble(), figure.captured(2).toDouble()};
    std::fputs(output, stderr);
    return {};
}

QString mariaDbUrl(const QString &database)
{
    TestProject::administer("CREATE DATABASE IF NOT EXISTS " + database);
    return TestProject::mariaDbUrl(database);
}

bool runSteps(const QVector<Step> &steps, EngineFigures &results)
{
    const QTemporaryDir folder;
    for (int index = 0; index < steps.size(); ++index) {
        const Step &step = steps[index];
        std::fprintf(stderr, "%s: %s\n", qPrintable(results.engine),
                     step.title.isEmpty() ? "making data" : qPrintable(step.title));
        const QString url = results.engine == "MariaDB" ? mariaDbUrl(step.project) : QString();
        const std::optional<Figure> figure =
            runInOwnProcess(index, folder.filePath(step.project), url);
        if (!figure)
            return false;
        results.figures.append(*figure);
    }
    return true;
}

int runBenchmark(const QVector<Step> &steps)
{
    QVector<EngineFigures> engines{{"SQLite", 1, {}}, {"MariaDB", 3, {}}};
    for (EngineFigures &engine : engines) {
        if (!runSteps(steps, engine))
            return EXIT_FAILURE;
    }
    std::fputs(qPrintable(markdownTable(steps, engines)), stdout);
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    const QCommandLineOption tiny("tiny", "Use very little data.");
    const QCommandLineOption step("step", "Run only this step, in the given project.", "number");
    const QCommandLineOption home("home", "The step's home.", "DIR");
    const QCommandLineOption database("database", "The step's database.", "URL");
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOptions({tiny, step, home, database});
    parser.process(application);

    const Plant::Size size = parser.isSet(tiny) ? Plant::tinySize : Plant::fullSize;
    if (!parser.isSet(step))
        return runBenchmark(steps(size));

    StepTest test(steps(size).value(parser.value(step).toInt()),
                  {parser.value(home), parser.value(database), false}, size);
    return QTest::qExec(&test);
}

#include "main.moc"
