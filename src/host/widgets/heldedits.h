#pragma once

#include <QMap>
#include <QPointer>
#include <QStringList>

class TezTableModel;

/// Edits of table cells that wait to be saved. They are kept by model and key, so they stay with
/// their records when a model is read again. Values are in stored form.
class HeldEdits
{
public:
    bool isEmpty() const;
    /// How many rows have edits.
    int rowCount() const;
    void clear() { m_models.clear(); }

    /// A value equal to the loaded one is no edit any more.
    void hold(TezTableModel *model, int row, int column, const QString &value);
    bool isHeld(const TezTableModel *model, int row, int column) const;
    /// A loaded row with its edits.
    QStringList editedRow(const TezTableModel *model, int row) const;

    /// Reads the edited models again, so that saving overwrites only the edited cells.
    bool reload();
    /// The keys of the edited rows that their models no longer have.
    QStringList lostRows() const;
    /// Writes the edits of the loaded rows, all or none, and forgets every edit if that succeeds.
    /// Of \a rewritten, which may be null, every row is written. Returns the reason of a failure.
    QString save(TezTableModel *rewritten);

private:
    using Cells = QMap<int, QString>;

    struct ModelEdits
    {
        QPointer<TezTableModel> model;
        QMap<QStringList, Cells> rows;
    };

    ModelEdits &editsOf(TezTableModel *model);
    Cells cellsOf(const TezTableModel *model, int row) const;
    QList<ModelEdits> pending() const;
    QString write(const ModelEdits &edits, bool allRows) const;

    QList<ModelEdits> m_models;
};
