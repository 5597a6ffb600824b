#pragma once

#include <QList>

#include <functional>

class TezTable;
class TezWidget;

// The steps of "属性同步至实例设备" that both template pages share.

QList<int> selectedRows(const TezTable *table);

/// Whether the table's current column can be carried to devices for its selected rows. The page
/// tells the user why not, unless nothing is selected.
bool checkColumnToSync(TezWidget *page, TezTable *table);

/// Calls \a sync for each selected row in one transaction, up to the first that fails, and tells
/// the user the outcome.
void syncSelectedRows(TezWidget *page, const TezTable *table, const std::function<bool(int)> &sync);
