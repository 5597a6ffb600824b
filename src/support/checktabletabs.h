#pragma once

#include <QTabWidget>

class TezTable;

/// Tabs of tables whose rows the user ticks, with a click anywhere in a row's first cell.
class CheckTableTabs : public QTabWidget
{
    Q_OBJECT

public:
    using QTabWidget::QTabWidget;

    TezTable *addTable(const QString &title);
    TezTable *table(int tab) const;

    /// A new row of the buttons that tick and untick every row of the current tab.
    QLayout *createButtons();

    /// Gives each row that \a table shows now an unticked box.
    static void setTableCheckable(TezTable *table);
    /// In ascending order.
    static QList<int> checkedRows(const TezTable *table);

private:
    static void setTableAllChecked(TezTable *table, bool checked);

    void onSelect();
    void onUnselect();
    void onTableClicked(const QModelIndex &index);
};
