#pragma once

#include "common.h"

#include <optional>

class TezTableModel;

/// Names a point of a back-end template.
struct PointTemp
{
    QString tag;
    Common::TezGroup group;

    /// The tag of the point's template.
    QString devTemp() const { return Common::getBeforeLastDot(tag); }
};

/// Reads and writes the points of back-end templates; their devices are left alone. Writes run in
/// the caller's transaction. A model is null when it cannot be made.
namespace PointTemplates {

/// A view of the one point, freshly read; without rows for an empty tag.
TezTableModel *createPointTempModel(const PointTemp &point);
/// A view of a template's points of one group, freshly read, by SEQ_NO.
TezTableModel *createGroupModel(const QString &devTpTag, Common::TezGroup group);

/// The point in a row of one of these models.
PointTemp pointInRow(const TezTableModel *model, const QStringList &row);
/// The row that the table of \a model holds for a tag now, whatever is loaded; empty for none,
/// nothing when it cannot be read.
std::optional<QStringList> readRow(const TezTableModel *model, const QString &tag);

/// The highest SEQ_NO that a template has in a table, 0 without points; nothing when it cannot be
/// read.
std::optional<qint64> getMaxSeqNo(const QString &table, const QString &devTpTag);

/// The row of a new point, with the defaults of \a model in every other column.
QStringList newRow(const TezTableModel *model, const QString &devTpTag, const QString &name,
                   qint64 seqNo);
/// The row of a point's copy, whose name ends in its new SEQ_NO.
QStringList copiedRow(const TezTableModel *model, QStringList row, qint64 seqNo);

/// Goes group by group and stops at the first that fails.
bool remove(const QVector<PointTemp> &points);

} // namespace PointTemplates
