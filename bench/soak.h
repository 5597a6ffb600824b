#pragma once

#include "plant.h"

#include <QStringList>
#include <QVector>

#include <functional>

struct ProjectOptions;

/// Clicking back and forth between two templates of a page, as an engineer who compares them does
/// all day. The program must not grow with it.
struct Soak
{
    QString title;
    /// Where the memory is read, in clicks.
    QVector<int> marks;
};

/// The memory of the whole program at each of a soak's marks, in megabytes.
using SoakMemory = QVector<double>;

QVector<Soak> soaks(const Plant::Size &size);

/// Runs soak number \a index in this process, in a new project, and prints its memory for
/// soakMemory(). Returns the process's exit code.
int runSoak(int index, const ProjectOptions &project, const Plant::Size &size);
/// What runSoak() printed; empty if it printed nothing of the kind.
SoakMemory soakMemory(const QByteArray &output);

/// The soaks of each engine beside their goal, in Markdown. Growth that misses the goal is marked.
QString soakTable(const QVector<Soak> &soaks, const QStringList &engines,
                  const QVector<QVector<SoakMemory>> &memory);
