#pragma once

#include "common.h"

class TezTableModel;

/// Back-end point templates that are made from the points of a front-end template and name them by
/// their SEQ_NO. A control kind shares the table and the link columns of its input kind.
namespace LinkedPoints {

/// A view of the front-end template's points of a kind that the back-end template does not name
/// yet; null when it cannot be made.
TezTableModel *createUnlinkedModel(const QString &devTpTag, const QString &fesTempTag,
                                   Common::FesPtTempType kind);

/// Adds a point for each of the \a rows of such a view, in the caller's transaction. Stops at the
/// first that is refused.
bool add(const QString &devTpTag, Common::FesPtTempType kind, const TezTableModel *fesPoints,
         const QList<int> &rows);

} // namespace LinkedPoints
