#pragma once

#include "data/colmgrdata.h"

#include <QHash>
#include <QMap>
#include <QStandardItemModel>

#include <memory>

struct TableDefinition;

namespace QXlsx {
class Document;
}

/// The rows of a table, or of a filtered view of it.
///
/// A row is a list of texts in the order of getHeadCols(). In stored form a choice is its code; in
/// display form it is "code:text". Writes take either form, check the row against the definition
/// and go to the table whatever the filter and whatever is loaded; TezTableDataMgr::lastError()
/// says why one failed. A rollback restores the loaded rows.
///
/// Loaded values are read through data() or getRowData() and changed through modifyRow() only. A
/// loaded row has a standard item just in column 0, for the caller's tick. Rows that a caller
/// appends as standard items to a model that loads nothing behave as in any standard item model.
class TezTableModel : public QStandardItemModel
{
    Q_OBJECT

public:
    /// Column names and the values that a row must have in them.
    using Match = QMap<QString, QString>;

    /// An empty model with the columns of a definition; without any if the file cannot be read.
    explicit TezTableModel(const QString &definitionPath, QObject *parent = nullptr);
    TezTableModel(std::shared_ptr<const TableDefinition> definition, const QString &where,
                  QObject *parent = nullptr);

    /// In upper case, also for a view.
    QString getTableName() const;
    /// The table's name for the user.
    QString title() const;
    const ColMgrDataList &getHeadCols() const;

    /// Reads the rows; without \a force only if they are not loaded. A failure leaves no rows.
    bool load(bool force);
    void unload();

    /// In stored form; empty when there is no such row.
    QStringList getRowData(int row) const;
    /// The largest number that the loaded rows have in a column; 0 without rows.
    int getMaxValue(const QString &column) const;

    /// A new row in stored form. With \a numbered, running numbers continue after the highest that
    /// the view has in the database; one that cannot be read is left empty, which no write accepts.
    QStringList createDefaultValue(bool numbered) const;
    /// A new row with these values, and the plain defaults in the other columns.
    QStringList createRow(const Match &values) const;

    /// To stored form and to display form. Each accepts both.
    QStringList unwrapData(const QStringList &row) const;
    QStringList wrapData(const QStringList &row) const;
    /// One value of a row, given in stored form, in display form.
    QString displayValue(int column, const QStringList &row) const;
    /// What a column offers, given the other values of \a row. When the database cannot be asked,
    /// that is nothing, and \a error gets the reason.
    QVector<Choice> choices(int column, const QStringList &row, QString *error = nullptr) const;
    /// The choices of choice columns are queried once; this, like each load, makes them count anew.
    void forgetChoices();

    /// With \a show, the new rows also join the loaded ones.
    bool addRow(const QStringList &values, bool show);
    bool addRows(const QList<QStringList> &rows, bool show);
    /// The same, faster for many rows: all are checked, then stored in few statements, each of at
    /// most \a rowsPerStatement rows. A failure does not say which row caused it, and a clash
    /// between two of the rows is only a database error; addRows() tells both as they happen.
    bool addRowsAtOnce(const QList<QStringList> &rows, bool show, int rowsPerStatement);
    /// Writes a loaded row by the key it had, and fails if that row is gone. The loaded row follows
    /// whatever \a show says, and stays even if it no longer fits the filter.
    bool modifyRow(int row, const QStringList &values, bool show);
    bool removeTableRows(const QList<int> &rows);
    bool removeTableRows(const Match &match);
    bool removeTableRows(const QList<Match> &matches);

    /// Appends a sheet: column names in row 1, titles in row 2, the stored values from row 3. With
    /// \a reload the rows are read first. Returns the reason of a failure.
    QString exportExcel(QXlsx::Document &document, const QString &sheetName, bool reload);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    bool isLoadedCell(const QModelIndex &index) const;
    QString whereClause() const;
    bool checkWritable() const;
    Match keyOf(const QStringList &row) const;

    void setRows(const QList<QStringList> &rows);
    void appendLoadedRows(const QList<QStringList> &rows);
    void removeLoadedRows(const QList<Match> &matches);
    void restoreRowsOnRollback();

    std::shared_ptr<const TableDefinition> m_definition;
    QString m_filter;
    QString m_order;
    QList<QStringList> m_rows;
    bool m_loaded = false;
    /// By the text of their query.
    mutable QHash<QString, QVector<Choice>> m_queriedChoices;
};
