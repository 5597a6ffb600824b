#pragma once

#include "plant.h"

#include <QVector>

#include <functional>

class Desk;

/// What an operation may cost on SQLite; 0 sets no limit.
struct Goal
{
    double seconds = 0;
    int megabytes = 0;
    /// How many times as long as the step before it the operation may take.
    int timesPrevious = 0;
    /// How long its longest single statement may take, on either engine; 0 shows none.
    double statementSeconds = 0;
};

/// One piece of the benchmark. It runs in a process of its own, in the project as the steps before
/// it have left it, and fails the running test unless its work is done.
struct Step
{
    QString project;
    /// Empty for a step that only makes data.
    QString title;
    Goal goal;
    std::function<void(Desk &)> run;
    /// A step of a pool gives no line of its own: the lines that compare the pools read it.
    QString pool = {};
};

QVector<Step> steps(const Plant::Size &size);

/// Instantiates so many rows of the bay's kit through the dialog, measures it and checks the
/// wiring.
void instantiate(Desk &desk, int rows);
