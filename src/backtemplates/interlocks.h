#pragma once

#include "pointtemplates.h"

#include <QStringList>

/// Gives the device points of a control point template an interlock output.
namespace Interlocks {

/// Returns why \a point can have none, in words for the user; else finds its template's subsystem.
QString checkControlPoint(const PointTemp &point, QString &subsystem);

/// Empties the scratch table through which the inputs reach the database's procedure.
bool clearStagedInputs();

/// Stores the interlock that a row of the interlock form describes, in the caller's transaction.
/// The scratch table must be empty.
bool create(const PointTemp &point, const TezTableModel *form, const QStringList &row);

} // namespace Interlocks
