#pragma once

#include "widgets/heldedits.h"

#include <QAction>
#include <QTableView>

#include <functional>

/// When a table stores what the user edits in its cells.
enum CommitType {
    /// Each edit is stored at once; a refused one is taken back with the reason. A double click
    /// opens no editor, so that the owner can use it.
    CommitAtOnce = 0,
    /// Edits are held until they are saved, even if the model is read again meanwhile.
    CommitOnSave = 1
};

/// Shows a TezTableModel, selects whole rows and edits cells in place.
///
/// model() is the table model itself, and there always is a selection model. A right click on a
/// selected row keeps the selection and makes the clicked cell current.
class TezTable : public QTableView
{
    Q_OBJECT

public:
    explicit TezTable(QWidget *parent = nullptr, CommitType commitType = CommitAtOnce);

    /// Null shows nothing. Before it leaves a model, the table asks whether to save held edits.
    void setModel(QAbstractItemModel *model) override;
    /// Null while the table shows none.
    TezTableModel *tableModel() const;

    /// Empties the context menu, for the entries of addMenuAction().
    void useDefineMenu();
    template<typename Receiver, typename Slot>
    QAction *addMenuAction(const QString &text, const Receiver *receiver, Slot slot)
    {
        auto action = new QAction(text, this);
        connect(action, &QAction::triggered, receiver, slot);
        addAction(action);
        return action;
    }

    /// Ends the edit of a cell, then tells whether the table holds edits that are not stored.
    bool needSave();
    /// Stores the held edits, all or none, and tells the user the outcome. With \a reWrite the rows
    /// without edits are written too.
    bool saveWithReWrite(bool reWrite);
    /// Forgets the held edits without a word, for when the caller has told the user that their
    /// rows are gone.
    void discardHeldEdits();

    using QTableView::edit;

public slots:
    /// Reads the rows again; the current cell and the held edits stay.
    void reFresh();
    /// Each asks for a workbook and tells the user the outcome. The import is all or nothing.
    void onExcelExport();
    void onImportExcel();

protected:
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    void rowsAboutToBeRemoved(const QModelIndex &parent, int first, int last) override;
    int sizeHintForColumn(int column) const override;

    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class CellDelegate;

    void initView();
    void initEditing();

    void dropHeaderSelections();
    void widenColumns();
    void widenColumn(int column, int width);
    void openDropDown(const QModelIndex &index);
    void finishEditing();
    void editCell(const QModelIndex &index, const QString &value);
    bool keepingPosition(const std::function<bool()> &reload);
    bool settleHeldEdits();
    bool saveHeldEdits(bool reWrite);

    const CommitType m_commitType;
    HeldEdits m_held;
    /// Whether the latest click was a single one on the cell that was current already.
    bool m_clickedAgain = false;
};
