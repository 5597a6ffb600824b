#pragma once

#include "entry.h"

#include <QListWidget>

// The item of a template, a kit or a point shows its DESCRIPTION and keeps its TAG_NAME here.
constexpr int TagRole = Qt::UserRole;

/// Empty for no item.
QString tagOf(const QListWidgetItem *item);
QString tagOf(const QModelIndex &index);
QStringList tagsOf(const QList<QListWidgetItem *> &items);
Entry entryOf(const QListWidgetItem *item);
/// Empty when the list has no current item.
QString currentTag(const QListWidget *list);

/// Appends an item and returns it.
QListWidgetItem *addListItem(QListWidget *list, const Entry &entry);
/// Makes \a item show and keep \a entry.
void setEntry(QListWidgetItem *item, const Entry &entry);
/// The first item with that tag, or null.
QListWidgetItem *findListItem(const QListWidget *list, const QString &tag);
/// Deletes the items. The list's signals fire once for each that was current or selected.
void removeListItems(QListWidget *list, const QList<QListWidgetItem *> &items);
/// Deletes those of \a items whose record \a table no longer holds, as after a removal that
/// stopped part-way. All stay when the database cannot be asked.
void removeGoneItems(QListWidget *list, const QList<QListWidgetItem *> &items,
                     const QString &table);

/// Replaces the items of \a list, which takes the new ones over. A null list just deletes them.
void setListItems(QListWidget *list, const QList<QListWidgetItem *> &items);
/// Replaces the items of \a list, if there is one, with the records of \a table. A failed query
/// leaves it empty.
void fillList(QListWidget *list, const QString &table);

/// Shows the items whose text contains \a text, in the same case, and hides the others.
void filterList(QListWidget *list, const QString &text);
