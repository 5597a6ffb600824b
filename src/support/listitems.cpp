/*
 * Ties list widgets to database records: an item shows the description and carries the tag under
 * TagRole, and lookups and removals go by that tag. Lists are filled from a whole table. After a
 * deletion the items are taken out directly, or first compared with the table when some records
 * may remain.
 */
#include "listitems.h"

#include "data/sqltext.h"
#include "data/tezdbdesign.h"

QString tagOf(const QListWidgetItem *item)
{
    return item ? item->data(TagRole).toString() : QString();
}

QString tagOf(const QModelIndex &index)
{
    return index.data(TagRole).toString();
}

QStringList tagsOf(const QList<QListWidgetItem *> &items)
{
    QStringList tags;
    for (const QListWidgetItem *item : items)
        tags.append(tagOf(item));
    return tags;
}

Entry entryOf(const QListWidgetItem *item)
{
    return item ? Entry{tagOf(item), item->text()} : Entry();
}

QString currentTag(const QListWidget *list)
{
    return tagOf(list ? list->currentItem() : nullptr);
}

QListWidgetItem *addListItem(QListWidget *list, const Entry &entry)
{
    auto item = new QListWidgetItem;
    // Set before the item joins the list, so that the list emits no itemChanged for it.
    setEntry(item, entry);
    list->addItem(item);
    return item;
}

void setEntry(QListWidgetItem *item, const Entry &entry)
{
    item->setText(entry.description);
    item->setData(TagRole, entry.tag);
}

QListWidgetItem *findListItem(const QListWidget *list, const QString &tag)
{
    for (int row = 0; row < list->count(); ++row) {
        if (tagOf(list->item(row)) == tag)
            return list->item(row);
    }
    return nullptr;
}

void removeListItems(QListWidget *list, const QList<QListWidgetItem *> &items)
{
    if (!list)
        return;

    // Rows are collected first and removed from the highest down: of rows 1 and 3, taking 1 first
    // would move 3 to 2. takeItem() hands the item over, so it is deleted here.
    QVector<int> rows;
    for (const QListWidgetItem *item : items)
        rows.append(list->row(item));
    std::sort(rows.begin(), rows.end(), std::greater<>());
    for (const int row : std::as_const(rows))
        delete list->takeItem(row);
}

void removeGoneItems(QListWidget *list, const QList<QListWidgetItem *> &items, const QString &table)
{
    QStringList kept;
    const QString select =
        sql("SELECT TAG_NAME FROM %1 WHERE TAG_NAME IN (%2);", Identifier{table}, tagsOf(items));
    // Without items the statement is built but not run. A failed query ends here, so that its
    // missing tags do not pass for deleted records.
    if (items.isEmpty() || !TezDbDesign().getOneColumnResult(select, kept))
        return;

    QList<QListWidgetItem *> gone;
    for (QListWidgetItem *item : items) {
        if (!kept.contains(tagOf(item)))
            gone.append(item);
    }
    removeListItems(list, gone);
}

void setListItems(QListWidget *list, const QList<QListWidgetItem *> &items)
{
    if (!list) {
        // The caller has given the items up, so without a list they would leak.
        qDeleteAll(items);
        return;
    }
    list->clear();
    for (QListWidgetItem *item : items)
        list->addItem(item);
}

void fillList(QListWidget *list, const QString &table)
{
    const QString records = sql("SELECT TAG_NAME,DESCRIPTION FROM %1;", Identifier{table});
    setListItems(list, TezDbDesign().getSqlItems(records, "DESCRIPTION", "TAG_NAME", false));
}

void filterList(QListWidget *list, const QString &text)
{
    // An empty text is contained in every string, so it shows all items again.
    for (int row = 0; row < list->count(); ++row)
        list->setRowHidden(row, !list->item(row)->text().contains(text));
}
