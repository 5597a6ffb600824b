#include "widgets/trackedrow.h"

#include "data/teztablemodel.h"

QStringList rowKey(const TezTableModel *model, int row)
{
    const QStringList values = model->getRowData(row);
    QStringList key;
    for (const int column : model->getHeadCols().keyIndexes())
        key.append(values.value(column));
    return key;
}

TrackedRow::TrackedRow(const TezTableModel *model, int row)
    : m_model(model)
    , m_index(model->index(row, 0))
{
    noteKey();
    connect(model, &TezTableModel::dataChanged, this,
            [this](const QModelIndex &first, const QModelIndex &last) {
                // One row changes when it is written; several when a rollback puts others back.
                if (first.row() == last.row())
                    noteKey();
                else
                    m_index = QModelIndex();
            });
}

int TrackedRow::row()
{
    if (!m_model)
        return -1;
    if (!m_index.isValid())
        m_index = findByKey();
    return m_index.row();
}

void TrackedRow::noteKey()
{
    if (!m_index.isValid())
        return;
    const QStringList key = rowKey(m_model, m_index.row());
    m_keys.removeAll(key);
    m_keys.prepend(key);
}

QModelIndex TrackedRow::findByKey() const
{
    for (const QStringList &key : m_keys) {
        for (int row = 0; row < m_model->rowCount(); ++row) {
            if (rowKey(m_model, row) == key)
                return m_model->index(row, 0);
        }
    }
    return {};
}
