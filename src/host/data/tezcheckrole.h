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
    /// The same for a value of an edit of \a oldRow, which is judged only if the edit can have
    /// changed it (see checkTBLModifyRow()). Without old values the value is new.
    static QString checkChangedValue(const TezTableModel *model, int column,
                                     const QStringList &oldRow, const QStringList &row);

    /// Every value, the make-up of the tag, that what the row belongs to exists, and a free key.
    /// An edit is judged only on what it can change: the values it changes, a choice whose list
    /// is queried with one of them, a tag whose owner it changes, and the key if it changes it.
    /// So a row that was stored before a rule, or by SQL, can still be edited and mended: a value
    /// that the edit keeps is not refused, not even a required one that the row has left empty.
    static QString checkTBLAppendRow(const TezTableModel *model, const QStringList &values);
    static QString checkTBLModifyRow(const TezTableModel *model, const QStringList &oldValues,
                                     const QStringList &newValues);
};
