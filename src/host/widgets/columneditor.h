#pragma once

#include "data/colmgrdata.h"

#include <functional>

class QWidget;

/// The editor that fits a column, for forms and for table cells: a line for texts and numbers, a
/// drop-down for choices, a drop-down that also takes typing for references.
///
/// Values go in and out in stored form. What the user leaves alone comes back exactly as it was
/// set, whether or not the column offers or accepts it.
class ColumnEditor
{
public:
    /// The editor is a widget owned by \a parent, with the column's name as object name.
    static ColumnEditor *create(const ColMgrData &column, QWidget *parent);
    /// Null for a widget that create() did not make.
    static ColumnEditor *of(QWidget *widget);

    virtual ~ColumnEditor() = default;

    QWidget *widget();

    virtual QString value() const = 0;
    virtual void setValue(const QString &value) = 0;
    /// Keeps the value.
    virtual void setChoices(const QVector<Choice> &) {}
    virtual void setLocked(bool locked) = 0;

    /// Called whenever the user has changed the value.
    std::function<void()> onEdited;
    /// Called when the user has picked an entry from the open list.
    std::function<void()> onPicked;
};
