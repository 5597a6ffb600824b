#pragma once

#include "kit.h"

#include <QStandardItemModel>

/// The back-end templates of one kit, each with its front-end template as a child. A drop changes
/// nothing here: it only raises a signal.
class MyPluginTreeModel : public QStandardItemModel
{
    Q_OBJECT

public:
    using QStandardItemModel::QStandardItemModel;

    /// Replaces the tree with that of a kit. A query that fails leaves its level empty.
    void loadPlugin(const QString &kitTag);
    void unload();
    /// The tag of the kit that the tree shows completely; empty when there is none.
    QString kitTag() const { return m_kitTag; }

    /// The top-level row that \a index is or belongs to.
    static QModelIndex memberIndex(const QModelIndex &index);
    KitMember member(const QModelIndex &index) const;
    QVector<KitMember> members() const;
    QStringList childTags(const QModelIndex &parent) const;
    bool hasChildTag(const QModelIndex &parent, const QString &tag) const;

    void appendEntry(const Entry &entry, const QModelIndex &parent);
    /// Removes the rows, their children with them, whatever their parents.
    void removeTreeIndexes(const QModelIndexList &indexes);

    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    bool canDropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                         const QModelIndex &parent) const override;
    bool dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                      const QModelIndex &parent) override;
    Qt::DropActions supportedDropActions() const override;
    Qt::DropActions supportedDragActions() const override;

signals:
    /// \a indexPos is the row dropped on or, for a drop between rows, their parent.
    void sigDropDataFromFesTemp(const QModelIndex &indexPos);
    void sigDropDataFromTemp(const QModelIndex &indexPos);

private:
    /// Removes the rows of \a indexes under \a parent, the highest first.
    void removeTreeRows(const QList<QPersistentModelIndex> &indexes, const QModelIndex &parent);

    bool appendRowsFromSql(const QString &statement, const QModelIndex &parent);

    QString m_kitTag;
};
