#pragma once

#include <QStyledItemDelegate>

/// Gives each cell of a TezTableModel the editor that fits its column. An edit goes to the model's
/// setData() in display form, which suits rows that were appended as standard items.
class TezTableDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

    /// The values of the cell's row, in stored form.
    virtual QStringList rowValues(const QModelIndex &index) const;
    /// Takes a value, in stored form, that differs from the cell's.
    virtual void storeValue(QAbstractItemModel *model, const QModelIndex &index,
                            const QString &value) const;
};
