#pragma once

class QWidget;
class TezTableModel;

/// A table's own Excel actions. Each asks for the file and tells the user the outcome.
namespace TableWorkbook {

/// Writes the loaded rows to a workbook of one sheet, named after the table.
void exportRows(TezTableModel *model, QWidget *parent);
/// Adds the rows of that sheet, or else of the first one, and reads the model again. Nothing is
/// added when a row is refused or lies outside the model's view.
void importRows(TezTableModel *model, QWidget *parent);

} // namespace TableWorkbook
