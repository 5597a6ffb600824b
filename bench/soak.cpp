/*
 * Measures whether the program's memory grows while templates are clicked back and forth.
 * runSoak() runs one soak as a Qt Test in its own process and prints the readings as one line;
 * soakMemory() reads that line back from the output, and soakTable() sets the readings of several
 * engines beside the goal. The printed line is the sole link between the two halves, so its format
 * has to change on both sides at once. soaks() and soakPages() share their order, since one index
 * picks from both.
 */
#include "soak.h"

#include "data/teztablemodel.h"
#include "desk.h"
#include "widgets/teztable.h"

#include <QListWidget>
#include <QRegularExpression>
#include <QTest>

#include <unistd.h>

#include <cstdio>

namespace {

/// Growth that the soaks may show between their second mark and their last one.
constexpr double goalKilobytesPerClick = 0.5;
// Counts the clicks between the two marks, not the total: marks 20 and 100 leave 80 clicks, which
// are not judged, while 1000 and 5000 leave 4000, which are.
constexpr int minimumClicksJudged = 1000;

/// Neighbouring bays, alike in size and make-up.
const QStringList bays{Plant::bay, "BAY1"};

struct SoakPage
{
    QString title;
    const Page *page;
    bool tableMode;
    /// The tag of the first point that a click on a template shows; empty for none.
    std::function<QString(Desk &)> firstPoint;
};

QVector<SoakPage> soakPages()
{
    const auto listed = [](Desk &desk) {
        const QListWidget *points = desk.list("pointTempList");
        return points->count() > 0 ? points->item(0)->data(Qt::UserRole).toString() : QString();
    };
    // Looks the table up anew at each call, as a click may have changed its model. Without a model
    // the tag is empty, which fails the check in run().
    const auto tabled = [](Desk &desk) {
        const TezTableModel *model = desk.table()->tableModel();
        return model ? model->getRowData(0).value(model->getHeadCols().findCol("TAG_NAME"))
                     : QString();
    };
    return {
        {"back-end, detail mode", &backPage(), false, listed},
        {"back-end, table mode", &backPage(), true, tabled},
        {"front-end", &fesPage(), false, tabled},
    };
}

// The second field of statm is the number of resident pages. With pages of 4096 bytes, 25,600 of
// them make 104.9 MB, at a million bytes each.
double residentMegabytes()
{
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly))
        qFatal("Cannot read the process's memory");
    const long pages = statm.readAll().split(' ').value(1).toLong();
    return double(pages) * double(sysconf(_SC_PAGESIZE)) / 1e6;
}

/// A click as the program's event loop would see it through: the deferred deletions and the
/// painting that follow it included.
void click(Desk &desk, const QString &list, const QString &tag)
{
    // processEvents() leaves out the deletions asked for with deleteLater(), so they are sent by
    // hand. Otherwise such objects would pile up and count as growth.
    desk.pick(list, tag);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    desk.window().repaint();
}

/// Runs a soak as a test, since the helpers that work the widgets report to Qt Test.
class SoakTest : public QObject
{
    Q_OBJECT

public:
    SoakTest(const Soak &soak, const SoakPage &page, const ProjectOptions &project)
        : m_soak(soak)
        , m_page(page)
        , m_project(project)
    {}

private slots:
    void run()
    {
        // The library is tiny whatever size the benchmark has; the size affects just the marks.
        // The project has to be open before the library is written to it.
        Desk desk(m_project, Plant::tinySize);
        desk.openProject();
        Plant::createLibrary(Plant::tinySize);
        desk.start();
        desk.showPage(*m_page.page);
        if (m_page.tableMode)
            clickButton(desk.window(), "表格模式");

        QStringList memory;
        // The marks must ascend, as the last one ends the loop. The click count picks the bay
        // before it is raised, so the first click goes to BAY0 and a mark of 2 is read after BAY1
        // was shown.
        for (int clicks = 0; clicks < m_soak.marks.last();) {
            const QString &bay = bays[clicks % 2];
            click(desk, m_page.page->templateList, bay);
            // Proves that the click really changed the template. A failure returns before the line
            // is printed, so soakMemory() then finds no readings. The dot keeps BAY1 from matching
            // BAY10.
            QVERIFY(m_page.firstPoint(desk).startsWith(bay + '.'));
            if (m_soak.marks.contains(++clicks))
                memory.append(QString::number(residentMegabytes(), 'f', 3));
        }
        std::printf("memory %s\n", qPrintable(memory.join(' ')));
    }

private:
    // Copies, because runSoak() passes elements of temporary lists.
    const Soak m_soak;
    const SoakPage m_page;
    const ProjectOptions m_project;
};

QString number(int count)
{
    return QLocale(QLocale::English).toString(count);
}

QString line(const QStringList &cells)
{
    return "| " + cells.join(" | ") + " |\n";
}

// The marks come from one soak but head the columns of all, so the soaks of a table need the same
// marks, as soaks() gives them.
QString head(const Soak &soak)
{
    QStringList titles{"clicking back and forth between two templates", "engine"};
    for (const int mark : soak.marks)
        titles.append("after " + number(mark));
    titles += {"growth a click", "goal"};
    return line(titles) + "|---|---|" + QString("--:|").repeated(soak.marks.size() + 1) + "---|\n";
}

// Starts at the second mark, so that what the first clicks load once is left out. From 104.0 MB at
// 1000 clicks to 106.4 MB at 5000, growth is 2.4 * 1000 / 4000 = 0.60 KB a click, a miss. The
// memory must hold a reading for each mark.
QString growthCell(const Soak &soak, const SoakMemory &memory)
{
    const int clicks = soak.marks.last() - soak.marks[1];
    const double kilobytes = (memory.last() - memory[1]) * 1000 / clicks;
    const QString text = QString::number(kilobytes, 'f', 2) + " KB";
    // The heap grows in steps of a hundred kilobytes and more: a few clicks cannot miss the goal.
    const bool judged = clicks >= minimumClicksJudged;
    return judged && kilobytes > goalKilobytesPerClick ? "**" + text + " (missed)**" : text;
}

} // namespace

QVector<Soak> soaks(const Plant::Size &size)
{
    const QVector<int> marks = size.templates == Plant::tinySize.templates
                                   ? QVector<int>{2, 20, 100}
                                   : QVector<int>{2, 1000, 5000};
    QVector<Soak> soaks;
    for (const SoakPage &page : soakPages())
        soaks.append({page.title, marks});
    return soaks;
}

// The index has to lie within soakPages(), as at() demands. The variable must be set before
// qExec() starts the test; it is in milliseconds, here one hour.
int runSoak(int index, const ProjectOptions &project, const Plant::Size &size)
{
    // Thousands of clicks outlast Qt Test's five minutes on a slow disk.
    qputenv("QTEST_FUNCTION_TIMEOUT", "3600000");
    SoakTest test(soaks(size).value(index), soakPages().at(index), project);
    return QTest::qExec(&test);
}

SoakMemory soakMemory(const QByteArray &output)
{
    // Takes the first match in the output. Without one the captured text is empty, and skipping
    // empty parts then leaves an empty list.
    const auto found = QRegularExpression(R"(memory ([^\n]+))").match(output);
    SoakMemory memory;
    for (const QString &megabytes : found.captured(1).split(' ', Qt::SkipEmptyParts))
        memory.append(megabytes.toDouble());
    return memory;
}

QString soakTable(const QVector<Soak> &soaks, const QStringList &engines,
                  const QVector<QVector<SoakMemory>> &memory)
{
    if (soaks.isEmpty())
        return {};
    QString table = head(soaks.first());
    for (int index = 0; index < soaks.size(); ++index) {
        for (int engine = 0; engine < engines.size(); ++engine) {
            // The memory is indexed by engine first and soak second, although the rows are grouped
            // by soak.
            const SoakMemory &figures = memory[engine][index];
            QStringList cells{soaks[index].title, engines[engine]};
            for (const double megabytes : figures)
                cells.append(QString::number(megabytes, 'f', 1) + " MB");
            cells +=
                {growthCell(soaks[index], figures), QString("%1 KB").arg(goalKilobytesPerClick)};
            table += line(cells);
        }
    }
    return table;
}

#include "soak.moc"
