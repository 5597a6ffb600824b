#pragma once

#include <QPersistentModelIndex>
#include <QPointer>
#include <QStringList>

class TezTableModel;

/// The values that identify a loaded row.
QStringList rowKey(const TezTableModel *model, int row);

/// Follows a loaded row while its key is changed, its neighbours go or its model is read again, so
/// that a write by row number never hits another record.
class TrackedRow : public QObject
{
public:
    TrackedRow(const TezTableModel *model, int row);

    /// -1 while the model lacks the row.
    int row();

private:
    void noteKey();
    QModelIndex findByKey() const;

    QPointer<const TezTableModel> m_model;
    QPersistentModelIndex m_index;
    /// The keys that the row has had, latest first; a rollback brings an earlier one back.
    QList<QStringList> m_keys;
};
