/*
 * Keeps the tick of a table row in the check state of its item in column 0, with no second list
 * beside it. The buttons act on the current tab, a click on the table it came from, and
 * checkedRows reads the result from the items.
 */
#include "checktabletabs.h"

#include "data/teztablemodel.h"
#include "widgets/teztable.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace {

/// The view itself answers the clicks on the box, in this many pixels at the left.
constexpr int checkBoxWidth = 20;

// Without a table or a model the list is empty, so callers need no check for that. They do use the
// items unchecked, so each row needs one in column 0.
QList<QStandardItem *> firstItems(const TezTable *table)
{
    QList<QStandardItem *> items;
    const TezTableModel *model = table ? table->tableModel() : nullptr;
    for (int row = 0; model && row < model->rowCount(); ++row)
        items.append(model->item(row, 0));
    return items;
}

} // namespace

TezTable *CheckTableTabs::addTable(const QString &title)
{
    auto table = new TezTable(this, CommitAtOnce);
    addTab(table, title);
    connect(table, &TezTable::clicked, this, &CheckTableTabs::onTableClicked);
    return table;
}

// Null if there is no such tab, as with the current index -1 of an empty widget; the buttons then
// do nothing.
TezTable *CheckTableTabs::table(int tab) const
{
    return qobject_cast<TezTable *>(widget(tab));
}

QLayout *CheckTableTabs::createButtons()
{
    auto select = new QPushButton(tr("全选"));
    auto unselect = new QPushButton(tr("全不选"));
    connect(select, &QPushButton::clicked, this, &CheckTableTabs::onSelect);
    connect(unselect, &QPushButton::clicked, this, &CheckTableTabs::onUnselect);

    auto row = new QHBoxLayout;
    for (QPushButton *button : {select, unselect}) {
        // Otherwise Enter in a surrounding dialog could press one of them.
        button->setAutoDefault(false);
        row->addWidget(button);
    }
    row->addStretch();
    return row;
}

void CheckTableTabs::setTableCheckable(TezTable *table)
{
    for (QStandardItem *item : firstItems(table))
        item->setCheckable(true);
}

QList<int> CheckTableTabs::checkedRows(const TezTable *table)
{
    QList<int> rows;
    for (const QStandardItem *item : firstItems(table)) {
        if (item->checkState() == Qt::Checked)
            rows.append(item->row());
    }
    return rows;
}

void CheckTableTabs::setTableAllChecked(TezTable *table, bool checked)
{
    for (QStandardItem *item : firstItems(table))
        item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void CheckTableTabs::onSelect()
{
    setTableAllChecked(table(currentIndex()), true);
}

void CheckTableTabs::onUnselect()
{
    setTableAllChecked(table(currentIndex()), false);
}

// Toggles the box for a click beside it. A click on the box is left to the view, since toggling
// twice would cancel out.
void CheckTableTabs::onTableClicked(const QModelIndex &index)
{
    const auto table = qobject_cast<TezTable *>(sender());
    const TezTableModel *model = table ? table->tableModel() : nullptr;
    QStandardItem *item = model ? model->item(index.row(), index.column()) : nullptr;
    if (!item || !item->isCheckable())
        return;

    QRect besideBox = table->visualRect(index);
    // The rectangle keeps its width: a cell from 0 to 99 becomes 20 to 119, so a click at 50
    // toggles and one at 10 does not. The part beyond the cell does not matter, because index is
    // already the clicked cell.
    besideBox.moveLeft(checkBoxWidth);
    if (besideBox.contains(table->viewport()->mapFromGlobal(QCursor::pos())))
        item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}
