#pragma once

#include "plant.h"
#include "project.h"
#include "testuser.h"

#include <memory>

class MainWindow;
class QAbstractItemView;
class QListWidget;
class TezTable;

/// What an operation cost.
struct Figure
{
    double seconds = 0;
    /// The most memory that the whole process held meanwhile.
    double megabytes = 0;
    /// The longest that one statement took on any connection meanwhile, and its beginning.
    double statementSeconds = 0;
    QString statement = {};
};

/// A template page as the user finds it, and the tables behind it.
struct Page
{
    QString tab;
    QString templateList;
    QString recordTable;
    QStringList pointTables;
};

const Page &backPage();
const Page &fesPage();

/// An engineer's desk: the program's window on a project, the hands that work it and a stopwatch.
/// What cannot be done fails the running test.
class Desk
{
public:
    Desk(const ProjectOptions &project, const Plant::Size &size);
    ~Desk();

    void openProject();
    /// Does what the program does at its start.
    void start();

    /// Measures \a operation up to the moment when the window shows its outcome.
    void measure(const std::function<void()> &operation);
    Figure figure() const { return m_figure; }

    QWidget &window() const;
    /// A file that later steps in this project find again.
    QString filePath(const QString &name) const;
    QListWidget *list(const QString &name) const;
    /// The table on show.
    TezTable *table() const;

    void showPage(const Page &page);
    /// Clicks the item of that tag.
    void pick(const QString &listName, const QString &tag);
    /// Announce what the entry provokes through \a then.
    void useMenu(QAbstractItemView *view, const QString &entry, const std::function<void()> &then);

    const Plant::Size size;
    TestUser user;

private:
    const ProjectOptions m_project;
    std::unique_ptr<MainWindow> m_window;
    Figure m_figure;
};
