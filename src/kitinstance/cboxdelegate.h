#pragma once

#include <QItemDelegate>

/// Edits a cell with a drop-down list. The first element of an entry becomes the cell's text, the
/// last its Qt::UserRole; a typed text that no entry has leaves that role empty.
class CboxDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    CboxDelegate(const QList<QStringList> &items, bool editable, QObject *parent = nullptr);

    /// The column that shows the last element of a cell's entry. Among entries with equal texts it
    /// tells which is the cell's own, also when the cell was filled without this editor.
    void setPartnerColumn(int column) { m_partnerColumn = column; }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;

private:
    int findEntry(const QString &text, const QModelIndex &cell) const;

    QList<QStringList> m_items;
    bool m_editable;
    int m_partnerColumn = -1;
};
