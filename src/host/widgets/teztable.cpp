/*
 * Shows a model in a table and takes edits that are either written to the model at once or, with
 * CommitOnSave, wait in m_held. A value goes from the editor through CellDelegate::storeValue() to
 * editCell(), which checks it and then holds or writes it; the delegate paints held cells in their
 * own style. Another model, an Excel export or import and the closing of the window first pass
 * through settleHeldEdits(), which commits an open editor and asks the user. Reloads run inside
 * keepingPosition(), since rows may move.
 */
#include "widgets/teztable.h"

#include "data/tezcheckrole.h"
#include "data/teztabledatamgr.h"
#include "data/teztablemodel.h"
#include "widgets/messages.h"
#include "widgets/tableworkbook.h"
#include "widgets/tezmsgcontrl.h"
#include "widgets/teztabledelegate.h"
#include "widgets/trackedrow.h"

#include <QComboBox>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>

namespace {

/// A column is sized by this many rows from the top and as many spread over the rest.
constexpr int sampleRows = 32;
constexpr int minimumColumnWidth = 64;
constexpr int minimumChoiceWidth = 84;
constexpr int maximumColumnWidth = 320;
constexpr int cellPadding = 20;

int minimumWidthOf(const ColMgrData &column)
{
    return column.offersChoices() ? minimumChoiceWidth : minimumColumnWidth;
}

/// A key names its row, and the end of a tag tells one row from the next: a key column is measured
/// on every row and never cut.
int maximumWidthOf(const ColMgrData &column)
{
    return column.key ? QWIDGETSIZE_MAX : maximumColumnWidth;
}

QString lastError()
{
    return TezTableDataMgr::getInstance()->lastError();
}

} // namespace

/// Shows the held edits over the loaded values and hands new edits to the table.
class TezTable::CellDelegate : public TezTableDelegate
{
public:
    explicit CellDelegate(TezTable *table)
        : TezTableDelegate(table)
        , m_table(table)
    {}

    /// Frames the current cell, which a selected row would hide, since operations take its column.
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        TezTableDelegate::paint(painter, option, index);
        if (index != m_table->currentIndex() || !(option.state & QStyle::State_Selected))
            return;
        painter->save();
        painter->setPen(option.palette.color(QPalette::HighlightedText));
        // drawRect() with a thin pen covers one pixel more than the width. In a cell 100 pixels
        // wide the rectangle is 97 wide and covers pixels 1 to 98, one inside each edge.
        painter->drawRect(option.rect.adjusted(1, 1, -2, -2));
        painter->restore();
    }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        TezTableDelegate::initStyleOption(option, index);
        if (!m_table->m_held.isHeld(m_table->tableModel(), index.row(), index.column()))
            return;
        option->backgroundBrush = QColor(0xff, 0xf3, 0xc4);
        option->font.setBold(true);
    }

    QStringList rowValues(const QModelIndex &index) const override
    {
        // The held edits lie over the loaded row, so the base class works with what the user has
        // entered so far.
        return m_table->m_held.editedRow(m_table->tableModel(), index.row());
    }

    void storeValue(QAbstractItemModel *, const QModelIndex &index,
                    const QString &value) const override
    {
        // The model passed in is left alone: editCell() decides whether the value is held or
        // written.
        m_table->editCell(index, value);
    }

private:
    TezTable *m_table;
};

TezTable::TezTable(QWidget *parent, CommitType commitType)
    : QTableView(parent)
    , m_commitType(commitType)
{
    initView();
    initEditing();
    addMenuAction(tr("Excel导出"), this, &TezTable::onExcelExport);
    // The base method is called by name because the override would return early: model() is null
    // here too. The call gives the view a selection model before the first table model arrives.
    QTableView::setModel(nullptr);
}

void TezTable::setModel(QAbstractItemModel *model)
{
    // Setting the same model again keeps the selection, the scroll position and the held edits,
    // and just makes room for longer texts.
    if (model == this->model())
        return widenColumns();
    // Settling may open a message box and reload data, during which the new model could be
    // destroyed. The view then gets null instead of a dangling pointer.
    const QPointer<QAbstractItemModel> next = model;
    settleHeldEdits();

    // The view makes a new selection model for each model but does not delete the one before it.
    if (QItemSelectionModel *selection = selectionModel())
        selection->deleteLater();
    QTableView::setModel(next);
    dropHeaderSelections();
    resizeColumnsToContents();
}

/// Each header makes a selection model of its own for a new model, then follows the table's. Its
/// own one would stay, with its connections to the model, as long as the model lives: for a model
/// of the data manager, as long as the project is open.
void TezTable::dropHeaderSelections()
{
    for (QHeaderView *header : {horizontalHeader(), verticalHeader()}) {
        const auto ownSelections =
            header->findChildren<QItemSelectionModel *>(QString(), Qt::FindDirectChildrenOnly);
        for (QItemSelectionModel *selection : ownSelections) {
            if (selection != header->selectionModel())
                delete selection;
        }
    }
}

TezTableModel *TezTable::tableModel() const
{
    return qobject_cast<TezTableModel *>(model());
}

void TezTable::useDefineMenu()
{
    // The context menu is made of the widget's actions, so this empties it, the Excel export from
    // the constructor included. actions() returns a copy, which deleting the actions does not
    // disturb.
    qDeleteAll(actions());
}

bool TezTable::needSave()
{
    // Text in an open editor is not in m_held yet, so it is committed before the question is
    // answered.
    finishEditing();
    return !m_held.isEmpty();
}

bool TezTable::saveWithReWrite(bool reWrite)
{
    // needSave() stands first so that it runs with reWrite too and commits an open editor.
    if (needSave() || reWrite)
        return saveHeldEdits(reWrite);
    TezMsgContrl::getInstance()->showMsg(tr("没有需要保存的修改"), this);
    return true;
}

void TezTable::discardHeldEdits()
{
    // The editor is closed before the edits are cleared; committed later, its value would be held
    // again.
    finishEditing();
    m_held.clear();
    viewport()->update();
}

void TezTable::reFresh()
{
    finishEditing();
    if (tableModel() && !keepingPosition([this] { return tableModel()->load(true); }))
        Messages::warn(this, tr("刷新失败:%1").arg(lastError()));
}

void TezTable::onExcelExport()
{
    // Held edits are not in the model, so they are saved or dropped first. A failed save calls the
    // export off.
    if (tableModel() && settleHeldEdits())
        TableWorkbook::exportRows(tableModel(), this);
}

void TezTable::onImportExcel()
{
    if (tableModel() && settleHeldEdits())
        TableWorkbook::importRows(tableModel(), this);
}

bool TezTable::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    // With whole rows selected, a first click on a cell of a selected row only chooses the column.
    if (trigger == SelectedClicked && !m_clickedAgain)
        trigger = NoEditTriggers;
    return QTableView::edit(index, trigger, event);
}

void TezTable::rowsAboutToBeRemoved(const QModelIndex &parent, int first, int last)
{
    // With single selection the view would commit an open editor, to the row that moves up.
    if (QWidget *editor = indexWidget(currentIndex()))
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    QTableView::rowsAboutToBeRemoved(parent, first, last);
}

int TezTable::sizeHintForColumn(int column) const
{
    const TezTableModel *model = tableModel();
    if (!model)
        return QTableView::sizeHintForColumn(column);

    const ColMgrData &definition = model->getHeadCols().value(column);
    QSet<QString> texts;
    // With 320 rows the stride is 11: rows 0 to 32 are taken one by one, then 43, 54 and so on, 59
    // in all. For a key column it is 1, which takes every row.
    const int stride = definition.key ? 1 : 1 + model->rowCount() / sampleRows;
    for (int row = 0; row < model->rowCount(); row += row < sampleRows ? 1 : stride)
        texts.insert(model->index(row, column).data().toString());
    int width = 0;
    for (const QString &text : std::as_const(texts))
        width = qMax(width, fontMetrics().horizontalAdvance(text) + cellPadding);
    // The first row decides whether the column needs room for a check box. In an empty model the
    // index is invalid and nothing is added.
    if (model->index(0, column).data(Qt::CheckStateRole).isValid())
        width += cellPadding;
    return qBound(minimumWidthOf(definition), width, maximumWidthOf(definition));
}

void TezTable::mousePressEvent(QMouseEvent *event)
{
    // Must come before the base call, which makes the clicked cell the current one; after it, a
    // first click would look like a second.
    m_clickedAgain = event->button() == Qt::LeftButton && indexAt(event->pos()) == currentIndex();
    QTableView::mousePressEvent(event);
}

void TezTable::mouseDoubleClickEvent(QMouseEvent *event)
{
    // With CommitAtOnce, initEditing() leaves DoubleClicked out of the edit triggers, so the call
    // below opens no editor of its own.
    m_clickedAgain = false;
    // Calls off the editor that the first click has scheduled, before the owner opens its dialog.
    if (m_commitType == CommitAtOnce)
        QTableView::edit(indexAt(event->pos()), DoubleClicked, nullptr);
    QTableView::mouseDoubleClickEvent(event);
}

void TezTable::showEvent(QShowEvent *event)
{
    // Done on each show, as the table may have been put into another window since its
    // construction. Installing the filter again does not make it run twice.
    if (m_commitType == CommitOnSave)
        window()->installEventFilter(this);
    QTableView::showEvent(event);
}

bool TezTable::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != window())
        return QTableView::eventFilter(watched, event);
    // The user is asked on a close event alone. A failed save leaves the edits held, and the
    // window has to stay open for them: the event is ignored and goes no further.
    if (event->type() != QEvent::Close || settleHeldEdits())
        return false;
    event->ignore();
    return true;
}

void TezTable::initView()
{
    setSelectionBehavior(SelectRows);
    setAlternatingRowColors(true);
    setWordWrap(false);
    setHorizontalScrollMode(ScrollPerPixel);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setHighlightSections(false);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
}

void TezTable::initEditing()
{
    setItemDelegate(new CellDelegate(this));
    setEditTriggers(SelectedClicked | EditKeyPressed | AnyKeyPressed);
    if (m_commitType == CommitAtOnce)
        return;
    setEditTriggers(editTriggers() | DoubleClicked);
    connect(this, &TezTable::clicked, this, &TezTable::openDropDown);
}

void TezTable::widenColumns()
{
    for (int column = 0; column < horizontalHeader()->count(); ++column)
        widenColumn(column, sizeHintForColumn(column));
}

void TezTable::widenColumn(int column, int width)
{
    if (isColumnHidden(column))
        return;
    // The limit caps the requested width, not the present one: a column that the user has dragged
    // wider stays so, and no column gets narrower here.
    const int limit = tableModel() ? maximumWidthOf(tableModel()->getHeadCols().value(column))
                                   : maximumColumnWidth;
    setColumnWidth(column, qMax(columnWidth(column), qMin(width, limit)));
}

void TezTable::openDropDown(const QModelIndex &index)
{
    if (!tableModel() || !tableModel()->getHeadCols().value(index.column()).offersChoices())
        return;
    // While several rows are selected, a click belongs to choosing rows and opens no list. A cell
    // that gets no combo box as its editor is left without a popup.
    if (selectionModel()->selectedRows().size() != 1)
        return;
    QTableView::edit(index, AllEditTriggers, nullptr);
    if (auto dropDown = qobject_cast<QComboBox *>(indexWidget(index)))
        dropDown->showPopup();
}

void TezTable::finishEditing()
{
    QWidget *editor = indexWidget(currentIndex());
    if (!editor)
        return;
    // Committing comes first, since closing with NoHint would drop the typed text. The value
    // reaches editCell() before this returns.
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void TezTable::editCell(const QModelIndex &index, const QString &value)
{
    TezTableModel *model = tableModel();
    // The check and the write get the whole row, with the edits held earlier in it. On an error
    // nothing is stored, so the repaint shows the former value.
    QStringList values = m_held.editedRow(model, index.row());
    values[index.column()] = value;

    QString error = TezCheckRole::checkValue(model, index.column(), values);
    if (error.isEmpty() && m_commitType == CommitOnSave)
        m_held.hold(model, index.row(), index.column(), value);
    else if (error.isEmpty() && !model->modifyRow(index.row(), values, true))
        error = lastError();
    if (error.isEmpty())
        widenColumn(index.column(), fontMetrics().horizontalAdvance(value) + 2 * cellPadding);
    viewport()->update();

    // The box waits until the view is done with its editor, which must not lose the focus now.
    if (!error.isEmpty())
        QTimer::singleShot(0, this, [=] { Messages::warn(this, tr("修改失败:%1").arg(error)); });
}

bool TezTable::keepingPosition(const std::function<bool()> &reload)
{
    if (!tableModel())
        return reload();
    // Follows the current row through the reload, which may move it. If the row is gone, its
    // number is -1 and the invalid index leaves no cell current.
    TrackedRow current(tableModel(), currentIndex().row());
    const int column = currentIndex().column();
    const QPoint position(horizontalScrollBar()->value(), verticalScrollBar()->value());

    const bool reloaded = reload();

    setCurrentIndex(model()->index(current.row(), column));
    widenColumns();
    updateGeometries();
    // Comes last: setCurrentIndex() may scroll, and the scroll bars clamp a value to their range,
    // which updateGeometries() has to adapt to the reloaded rows first.
    horizontalScrollBar()->setValue(position.x());
    verticalScrollBar()->setValue(position.y());
    return reloaded;
}

/// Lets the user save or drop the held edits. False if a failed save leaves them held.
bool TezTable::settleHeldEdits()
{
    if (!needSave())
        return true;
    if (Messages::confirm(this, tr("表格已经修改,是否保存?"), tr("提示")))
        return saveHeldEdits(false);
    // Declining drops the edits and counts as settled, so the caller goes on.
    m_held.clear();
    viewport()->update();
    return true;
}

bool TezTable::saveHeldEdits(bool reWrite)
{
    // The reload comes before the write, so that lostRows() tells which edited records no longer
    // exist. If the user declines to go on without them, the edits stay held.
    if (!keepingPosition([this] { return m_held.reload(); })) {
        Messages::warn(this, tr("保存失败:%1").arg(lastError()));
        return false;
    }
    const QStringList lost = m_held.lostRows();
    const QString question = tr("以下记录已不存在:\n%1\n是否放弃对它们的修改并继续保存?");
    if (!lost.isEmpty() && !Messages::confirm(this, question.arg(lost.join('\n'))))
        return false;
    // Counted before save(), which may change m_held. With two edited rows, both lost, nothing is
    // left to write, and the notice says so instead of reporting success.
    const bool onlyLost = !reWrite && lost.size() == m_held.rowCount();

    const QString error = m_held.save(reWrite ? tableModel() : nullptr);
    viewport()->update();
    if (!error.isEmpty()) {
        Messages::warn(this, tr("保存失败:%1").arg(error));
        return false;
    }
    TezMsgContrl::getInstance()->showMsg(onlyLost ? tr("没有需要保存的修改") : tr("保存成功!"),
                                         this);
    return true;
}
