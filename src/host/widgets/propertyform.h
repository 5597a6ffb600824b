#pragma once

#include "data/colmgrdata.h"

#include <QMap>
#include <QWidget>

class ColumnEditor;
class QCheckBox;
class QLabel;

/// The widgets of a property panel for one row: a line of tick box, title and editor per column.
/// Columns are given by index; calls for a column that is not shown do nothing.
class PropertyForm : public QWidget
{
    Q_OBJECT

public:
    PropertyForm(const ColMgrDataList &columns, const QList<int> &shown,
                 const QMap<int, QString> &headings);

    /// From top to bottom.
    QList<int> shownColumns() const { return m_order; }
    /// Null for a column that is not shown.
    ColumnEditor *editor(int column) const { return m_lines.value(column).editor; }

    bool isEditable(int column) const { return m_lines.value(column).editable; }
    void setEditable(int column, bool editable);
    void moveEditableUp();
    void showPrefix(int column, const QString &prefix);

    void showTicks(bool show);
    QList<int> tickedColumns() const;

    /// Makes the Tab key go from \a first through the lines.
    void chainFocusAfter(QWidget *first);
    /// Deletes the form once control is back in the event loop, as one of its editors may be at
    /// work.
    void retire();

signals:
    void edited(int column, const QString &value);

private:
    struct Line
    {
        QLabel *heading = nullptr;
        QCheckBox *tick = nullptr;
        QLabel *title = nullptr;
        QLabel *prefix = nullptr;
        ColumnEditor *editor = nullptr;
        bool editable = false;
    };

    void addLine(int index, const ColMgrData &column, const QString &heading);
    void arrangeLines();

    QMap<int, Line> m_lines;
    QList<int> m_order;
};
