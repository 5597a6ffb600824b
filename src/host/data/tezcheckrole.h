#pragma once

#include <QObject>
#include <QStringList>

class TezTableModel;

/// Checks rows, in display or stored form, against their table definition and the table.
/// Each check returns its first finding, which names the column; an empty text means all is well.
class TezCheckRole : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// One value by itself: type, length, required, choice, no character that cannot be stored,
    /// and in a plain name no dot and none that a name must not hold.
    static QString checkValue(const TezTableModel *model, int column, const QStringList &row);

    /// Every value, the make-up of the tag, that what the row belongs to exists, and a free key.
    static QString checkTBLAppendRow(const TezTableModel *model, const QStringList &values);
    static QString checkTBLModifyRow(const TezTableModel *model, const QStringList &oldValues,
                                     const QStringList &newValues);
};
