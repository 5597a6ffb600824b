#pragma once

#include <QItemDelegate>

/// Edits a cell in a line of limited length, under a pattern of TezRegExpValidator.
class ClineEditDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    ClineEditDelegate(int maxLength, const QString &regExp, QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;

private:
    int m_maxLength;
    QString m_regExp;
};
