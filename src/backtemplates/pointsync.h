#pragma once

#include "pointtemplates.h"

#include <QStringList>

/// Carries changes of point templates to the points of the given devices; the database keeps the
/// side tables in step with added, renamed and removed points.
///
/// Each call runs in the caller's transaction and stops at its first failed statement.
namespace PointSync {

/// Whether any of the \a columns of a point template table is carried to devices.
bool reachesDevices(const QString &templateTable, const QStringList &columns);

/// Gives the points made from \a point, which was tagged \a oldTag, its new name and link.
bool renamePointRefs(const PointTemp &point, const QString &oldTag, const QStringList &devices);

/// Copies the stored values that a loaded row of a point template model has in \a columns.
bool copyProperties(const TezTableModel *model, int row, const QStringList &columns,
                    const QStringList &devices);

/// A device that has a point of that name already fails the point for all devices.
bool addPoints(const QVector<PointTemp> &points, const QStringList &devices);

/// Deletes the devices' points, and the point templates too.
bool removePoints(const QVector<PointTemp> &points, const QStringList &devices);

} // namespace PointSync
