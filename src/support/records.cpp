/*
 * Runs the dialogs and transactions with which pages name, edit, copy and delete records. Both
 * ways of asking the user end in askForRecord(), which returns tag and description. Writes go
 * through inTransaction(), which reports a failed start or commit on the page, so only failed work
 * is left to handle.
 */
#include "records.h"

#include "common.h"
#include "data/sqltext.h"
#include "data/teztabledatamgr.h"
#include "data/teztablemodel.h"
#include "listitems.h"
#include "widgets/tezpropertydlg.h"
#include "widgets/tezpropertypanel.h"
#include "widgets/tezwidget.h"

TezTableModel *createRecordModel(const QString &definitionFile, const QString &tag)
{
    return TezTableDataMgr::getInstance()->createModel(
        Common::createViewName(definitionFile, sqlEquals("TAG_NAME", tag)));
}

std::optional<Entry> askForRecord(TezPropertyDlg &dialog, const QString &title)
{
    dialog.setWindowTitle(title);
    if (dialog.exec() != QDialog::Accepted)
        return {};

    const QStringList values = dialog.panel()->getPropertyData();
    const ColMgrDataList &columns = dialog.panel()->currentModel()->getHeadCols();
    return Entry{columns.valueIn(values, "TAG_NAME"), columns.valueIn(values, "DESCRIPTION")};
}

std::optional<Entry> askForName(QWidget *parent, const QString &title, TezTableModel *model)
{
    const ColMgrDataList &columns = model->getHeadCols();
    TezPropertyDlg dialog(false, parent);
    dialog.panel()->setDisplayRow(model, model->rowCount(), {},
                                  {columns.findCol("TAG_NAME"), columns.findCol("DESCRIPTION")});
    return askForRecord(dialog, title);
}

std::optional<Entry> editRecord(TezWidget *page, const QString &title, TezTableModel *model,
                                int row)
{
    TezPropertyDlg dialog(true, page);
    dialog.panel()->setDisplayRow(model, row);
    dialog.panel()->relayoutByEditable();

    std::optional<Entry> record;
    // The dialog runs inside the transaction. A cancel counts as failed work, which
    // inTransaction() does not report, so the user sees no error for it.
    const bool stored = inTransaction(page, [&] {
        record = askForRecord(dialog, title);
        return record.has_value();
    });
    // The commit can fail after the dialog was accepted; record is then filled but not stored.
    return stored ? record : std::nullopt;
}

TransactionResult copyRecord(TezWidget *page, const QString &procedure, const QString &sourceTag,
                             const Entry &copy)
{
    return inTransaction(page, [&] {
        return TezTableDataMgr::getInstance()->callProcedure(
            procedure, {sourceTag, copy.tag, copy.description});
    });
}

bool removeSelectedRecords(TezWidget *page, TezTableModel *model, QListWidget *list,
                           const QString &failure)
{
    const QList<QListWidgetItem *> items = list->selectedItems();
    const QStringList tags = tagsOf(items);
    const TransactionResult removed = inTransaction(page, [&] {
        // all_of stops at the first failure, so later records are not tried. An empty selection
        // counts as success.
        return std::all_of(tags.begin(), tags.end(), [model](const QString &tag) {
            return model->removeTableRows(TezTableModel::Match{{"TAG_NAME", tag}});
        });
    });
    if (removed.workFailed)
        page->onMsg(failure);
    // Failed work is still committed: if A is deleted and B fails, A is gone and C was not tried,
    // so the table is asked which items to drop. If the transaction did not start, the list stays
    // as it is.
    if (removed)
        removeListItems(list, items);
    else if (removed.started())
        removeGoneItems(list, items, model->getTableName());
    return removed;
}
