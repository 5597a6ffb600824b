/*
 * Holds one kit as a tree of two levels, with the description as the text of an item and the tag
 * under TagRole. loadPlugin fills it with one query for the top level and one for each row found
 * there; the accessors turn rows back into Entry and KitMember. A drop ends in one of two signals
 * and leaves the tree alone, so new rows come in through appendEntry.
 */
#include "myplugintreemodel.h"

#include "data/sqltext.h"
#include "data/tezdbdesign.h"
#include "dragformats.h"
#include "listitems.h"

#include <algorithm>
#include <functional>

namespace {

Entry entryAt(const QModelIndex &index)
{
    return {tagOf(index), index.data().toString()};
}

} // namespace

void MyPluginTreeModel::loadPlugin(const QString &kitTag)
{
    // Clears the tag as well, so a load that fails halfway leaves the rows it got but no kit tag.
    unload();
    bool complete =
        appendRowsFromSql(sql("SELECT TEMP_NAME,DESCRIPTION FROM TEMP_PLUGIN_DEV_MAP,DEV_TEMP_DEF "
                              "WHERE PLUGIN_NAME = '%1' AND TEMP_NAME = TAG_NAME;",
                              kitTag),
                          {});
    for (int row = 0; row < rowCount(); ++row) {
        // The &= runs the query even after an earlier one has failed, so a failure costs only the
        // children of its own row.
        complete &= appendRowsFromSql(
            sql("SELECT TAG_NAME,DESCRIPTION FROM temp_plugin_fes_dev_map,fes_dev_temp_def "
                "WHERE PLUGIN_NAME = '%1' AND  TEMP_NAME = '%2' AND FES_TEMP_NAME = TAG_NAME;",
                kitTag, tagOf(index(row, 0))),
            index(row, 0));
    }
    if (complete)
        m_kitTag = kitTag;
}

void MyPluginTreeModel::unload()
{
    m_kitTag.clear();
    clear();
}

QModelIndex MyPluginTreeModel::memberIndex(const QModelIndex &index)
{
    // With two levels, a row that has a valid parent is a front-end template and its parent the
    // member. An invalid index comes back as it is.
    return index.parent().isValid() ? index.parent() : index;
}

KitMember MyPluginTreeModel::member(const QModelIndex &index) const
{
    // For a front-end row this gives its back-end template with all children, not just that row.
    // The index must be valid, since the children of an invalid one are the top-level rows.
    const QModelIndex top = memberIndex(index);
    KitMember member{entryAt(top), {}};
    for (int row = 0; row < rowCount(top); ++row)
        member.fesTemplates.append(entryAt(this->index(row, 0, top)));
    return member;
}

QVector<KitMember> MyPluginTreeModel::members() const
{
    QVector<KitMember> all;
    for (int row = 0; row < rowCount(); ++row)
        all.append(member(index(row, 0)));
    return all;
}

QStringList MyPluginTreeModel::childTags(const QModelIndex &parent) const
{
    // An invalid parent gives the tags of the top level, that is, of the back-end templates.
    QStringList tags;
    for (int row = 0; row < rowCount(parent); ++row)
        tags.append(tagOf(index(row, 0, parent)));
    return tags;
}

bool MyPluginTreeModel::hasChildTag(const QModelIndex &parent, const QString &tag) const
{
    return childTags(parent).contains(tag);
}

void MyPluginTreeModel::appendEntry(const Entry &entry, const QModelIndex &parent)
{
    auto item = new QStandardItem(entry.description);
    item->setData(entry.tag, TagRole);
    (parent.isValid() ? itemFromIndex(parent) : invisibleRootItem())->appendRow(item);
}

void MyPluginTreeModel::removeTreeIndexes(const QModelIndexList &indexes)
{
    // Persistent, since a removed row moves the rows below it and takes its children along.
    QList<QPersistentModelIndex> left(indexes.begin(), indexes.end());
    // Each pass takes out the indexes that share the parent of the first, so the list shrinks
    // until it is empty. With row 0, row 2 and a child of row 0 given in that order, the first
    // pass removes both rows; the child's index turns invalid and is skipped in the second.
    while (!left.isEmpty()) {
        const QPersistentModelIndex parent = left.first().parent();
        QList<QPersistentModelIndex> siblings;
        for (auto index = left.begin(); index != left.end();) {
            if (index->parent() == parent) {
                siblings.append(*index);
                index = left.erase(index);
            } else {
                ++index;
            }
        }
        removeTreeRows(siblings, parent);
    }
}

void MyPluginTreeModel::removeTreeRows(const QList<QPersistentModelIndex> &indexes,
                                       const QModelIndex &parent)
{
    QVector<int> rows;
    for (const QPersistentModelIndex &index : indexes) {
        if (index.isValid())
            rows.append(index.row());
    }
    // From the highest row down, a removal does not move the rows still to go: for 1 and 3,
    // removing 1 first would turn 3 into 2. The sort also brings equal rows together, which unique
    // needs to drop an index given twice.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (const int row : std::as_const(rows))
        removeRow(row, parent);
}

QStringList MyPluginTreeModel::mimeTypes() const
{
    // The tree's own format is missing here, so what is dragged out of the tree cannot be dropped
    // back on it.
    return {DragFormat::fesTemplates, DragFormat::backTemplates};
}

QMimeData *MyPluginTreeModel::mimeData(const QModelIndexList &) const
{
    return DragFormat::createData(DragFormat::kitTree);
}

bool MyPluginTreeModel::canDropMimeData(const QMimeData *data, Qt::DropAction, int, int,
                                        const QModelIndex &) const
{
    // The position does not matter, so a drop beside the rows is accepted too.
    return data->hasFormat(DragFormat::backTemplates) || data->hasFormat(DragFormat::fesTemplates);
}

bool MyPluginTreeModel::dropMimeData(const QMimeData *data, Qt::DropAction action, int row,
                                     int column, const QModelIndex &parent)
{
    if (!canDropMimeData(data, action, row, column, parent))
        return false;
    if (action == Qt::IgnoreAction)
        return true;

    // The parent is passed on as it came and is invalid for a drop outside the rows.
    if (data->hasFormat(DragFormat::backTemplates))
        emit sigDropDataFromTemp(parent);
    else
        emit sigDropDataFromFesTemp(parent);
    return true;
}

Qt::DropActions MyPluginTreeModel::supportedDropActions() const
{
    return DragFormat::dropActions;
}

Qt::DropActions MyPluginTreeModel::supportedDragActions() const
{
    return DragFormat::dragAction;
}

bool MyPluginTreeModel::appendRowsFromSql(const QString &statement, const QModelIndex &parent)
{
    QStringList tags;
    QStringList descriptions;
    if (!TezDbDesign().getTwoColumnResult(statement, tags, descriptions))
        return false;
    // Pairs the two lists by position. A failed query has returned before this, so it appends
    // nothing.
    for (int row = 0; row < tags.size(); ++row)
        appendEntry({tags[row], descriptions[row]}, parent);
    return true;
}
