#pragma once

#include <QHash>
#include <QStandardItemModel>

/// A tree that a definition file fills from the database with one query per level.
///
/// Each <level> of the file holds a SELECT of the identifiers of an item's ancestors, from the top
/// down, then its own identifier and its text. Common::getIDData() gives the identifier, which also
/// stands in for an empty text.
class TezDomModel : public QStandardItemModel
{
    Q_OBJECT

public:
    explicit TezDomModel(const QString &definitionPath, QObject *parent = nullptr);

    /// The texts for the markers '%1', '%2', … in the query of \a level, counted from 0.
    void setItemSqlArgs(int level, const QStringList &arguments);

    /// Builds the tree anew. A definition or a query that fails ends it above that level, and
    /// gives false.
    bool refresh();

private:
    QString statementOf(int level) const;

    QStringList m_queries;
    QHash<int, QStringList> m_arguments;
};
