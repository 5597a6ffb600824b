/*
 * Drives the program's main window for one benchmark step and records what an operation costs. A
 * step opens its project either through openProject alone, which needs no window, or through
 * start, which also builds and shows the window that the widget methods search. measure runs an
 * operation and leaves its cost in m_figure for figure to hand out. Failures either end the
 * process through qFatal or fail the running test through QVERIFY.
 */
#include "desk.h"

#include "data/connection.h"
#include "mainwindow.h"
#include "pointkinds.h"
#include "widgets/teztable.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QListWidget>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>

namespace {

QString contentOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("Cannot read %s", qUtf8Printable(path));
    return file.readAll();
}

void resetPeakMemory()
{
    // Writing 5 here makes Linux lower the process's peak resident size to its present size.
    // Unbuffered, so that the write's result is the kernel's answer.
    QFile file("/proc/self/clear_refs");
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write("5") == 1);
}

double peakMegabytes()
{
    const QRegularExpression peak(R"(VmHWM:\s*(\d+) kB)");
    // The kernel's kB are 1024 bytes, the result is in units of a million: 500000 kB gives 512.
    return peak.match(contentOf("/proc/self/status")).captured(1).toDouble() * 1024 / 1e6;
}

QStringList backPointTables()
{
    QStringList tables;
    for (const PointGroupInfo &info : pointGroups())
        tables.append(info.templateTable);
    return tables;
}

} // namespace

const Page &backPage()
{
    static const Page page{"后台模板", "tempList", "dev_temp_def", backPointTables()};
    return page;
}

const Page &fesPage()
{
    static const Page page{"前置模板", "fesTempList", "fes_dev_temp_def", {"fes_dev_pt_temp_def"}};
    return page;
}

Desk::Desk(const ProjectOptions &project, const Plant::Size &size)
    : size(size)
    , m_project(project)
{}

Desk::~Desk()
{
    // The window goes first, while the project is still open; left to the member's own
    // destruction, it would outlive closeProject.
    m_window.reset();
    closeProject();
}

void Desk::openProject()
{
    if (const QString error = ::openProject(m_project); !error.isEmpty())
        qFatal("%s", qUtf8Printable(error));
}

void Desk::start()
{
    openProject();
    qApp->setStyleSheet(contentOf(Common::getStylePath("plantforge.qss")));
    m_window = std::make_unique<MainWindow>();
    if (const QString error = m_window->loadPlugin("kitmanage"); !error.isEmpty())
        qFatal("%s", qUtf8Printable(error));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void Desk::measure(const std::function<void()> &operation)
{
    // Handles what earlier steps left in the event queue, so that it isn't charged to the
    // operation.
    QCoreApplication::processEvents();
    resetPeakMemory();
    Connection::takeLongestStatement();
    QElapsedTimer timer;
    timer.start();

    operation();
    // Views put off their layout and their reading until they are painted.
    QCoreApplication::processEvents();
    // Paints at once instead of queueing a paint event, so the clock below includes the painting.
    m_window->repaint();

    const StatementTime longest = Connection::takeLongestStatement();
    m_figure = {timer.nsecsElapsed() / 1e9, peakMegabytes(), longest.nanoseconds / 1e9,
                longest.statement.simplified().left(60)};
}

QWidget &Desk::window() const
{
    return *m_window;
}

QString Desk::filePath(const QString &name) const
{
    return m_project.home + "/data/" + name;
}

QListWidget *Desk::list(const QString &name) const
{
    auto list = m_window->findChild<QListWidget *>(name);
    if (!list)
        qFatal("No list %s", qUtf8Printable(name));
    return list;
}

TezTable *Desk::table() const
{
    for (TezTable *table : m_window->findChildren<TezTable *>()) {
        if (table->isVisible())
            return table;
    }
    qFatal("No table is on show");
}

void Desk::showPage(const Page &page)
{
    auto tabs = m_window->findChild<QTabBar *>("modeTabs");
    for (int tab = 0; tab < tabs->count(); ++tab) {
        if (tabs->tabText(tab) == page.tab)
            tabs->setCurrentIndex(tab);
    }
    QVERIFY(list(page.templateList)->isVisible());
}

void Desk::pick(const QString &listName, const QString &tag)
{
    QListWidget *view = list(listName);
    const QAbstractItemModel *model = view->model();
    const QModelIndex row =
        model->match(model->index(0, 0), Qt::UserRole, tag, 1, Qt::MatchExactly).value(0);
    QVERIFY2(row.isValid(), qUtf8Printable("The list lacks " + tag));
    // visualRect is relative to the viewport, so the row has to be scrolled into view before its
    // centre can be clicked.
    view->scrollTo(row);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(row).center());
}

void Desk::useMenu(QAbstractItemView *view, const QString &entry, const std::function<void()> &then)
{
    // The answers are arranged before the event, because sendEvent returns only after the view has
    // handled it.
    user.picksMenuEntry(entry);
    then();
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(9, 9));
    QCoreApplication::sendEvent(view->viewport(), &rightClick);
}
