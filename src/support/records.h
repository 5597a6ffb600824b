#pragma once

#include "entry.h"
#include "transaction.h"

#include <optional>

class QListWidget;
class QWidget;
class TezPropertyDlg;
class TezTableModel;

// What the pages do alike with the records of kits and templates.

/// The view of the record with that tag, freshly read; null when it cannot be read.
TezTableModel *createRecordModel(const QString &definitionFile, const QString &tag);

/// Runs a dialog that shows a record. Nothing when the user cancels.
std::optional<Entry> askForRecord(TezPropertyDlg &dialog, const QString &title);
/// Asks only for the tag and the description of a new record, and stores nothing.
std::optional<Entry> askForName(QWidget *parent, const QString &title, TezTableModel *model);
/// Lets the user edit and store a row; a new one if \a row is the model's row count. Without a
/// title the dialog is named after the table. Nothing unless the row is stored.
std::optional<Entry> editRecord(TezWidget *page, const QString &title, TezTableModel *model,
                                int row);

/// Calls the database's \a procedure that copies a record with all that belongs to it.
TransactionResult copyRecord(TezWidget *page, const QString &procedure, const QString &sourceTag,
                             const Entry &copy);
/// Deletes the records that are selected in \a list, up to the first that fails, for which the page
/// shows \a failure. It takes out the items of the records that are gone, and returns true only if
/// all are.
bool removeSelectedRecords(TezWidget *page, TezTableModel *model, QListWidget *list,
                           const QString &failure);
