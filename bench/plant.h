#pragma once

#include <QStringList>

/// The benchmark's data. All of it is written to the current project.
namespace Plant {

struct Size
{
    /// Half of them back-end, half front-end.
    int templates;
    int kits;
    int pointsToChoose;
    int pointsToExchange;
    int rows;
    int fewRows;
    int rowsToUpdate;
    /// A plant five times the size, instantiated once, to show how the cost grows beyond it.
    int manyRows;
};

constexpr Size fullSize{1000, 200, 2000, 10'000, 500, 50, 100, 2500};
constexpr Size tinySize{12, 2, 20, 400, 4, 2, 3, 8};

/// A kit has this many points on either side.
constexpr int kitPoints = 200;

// Each tag names both a back-end and a front-end template.
/// Also the kit that pairs the two. It is the one that gets instantiated.
inline const QString bay = "BAY0";
/// Only analog points, so that a single table has to show them all.
inline const QString toChoose = "ANALOGS";
/// The points of many bays.
inline const QString toExchange = "STATION";

/// The templates and the kits, with every point related.
void createLibrary(const Size &size);

/// Rewires the bay's kit: each point reads the inputs of the point \a shift places on.
void shiftInputs(int shift);
/// The wiring() that the bay's kit then gives a device.
QStringList bayWiring(int shift);

/// The cells of the kit-instantiation dialog's rows, in its order: kit, group name and description,
/// device name and description, channel, RTU. Ten rows share a channel and an RTU.
QList<QStringList> kitRows(int count);
/// The workbook of those rows for the dialog.
void writeKitRows(const QString &path, const QStringList &titles, int count);
/// The tags of the devices that a row makes.
QString backDevice(int row);
QString fesDevice(int row);

} // namespace Plant
