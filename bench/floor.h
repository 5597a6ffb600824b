#pragma once

#include "report.h"
#include "steps.h"

// The program's kit instantiation beside the fewest set-based statements that store the same rows:
// the floor that the engine sets. Each pair of runs starts from a plant of its own, and the one of
// the pair that runs second compares every stored instance row with the other's.

/// The steps that make the plants and run the pairs, to be appended to the others.
QVector<Step> floorSteps(const Plant::Size &size);

/// The lines of the table that compare the program with the floor.
QString floorLines(const QVector<Step> &steps, const QVector<EngineFigures> &engines,
                   const Plant::Size &size);
