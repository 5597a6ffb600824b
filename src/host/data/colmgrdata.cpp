/*
 * Finds columns by exact name with a linear search and uses the resulting index to read or write
 * the matching value of a row, whose values lie in column order.
 */
#include "data/colmgrdata.h"

int ColMgrDataList::findCol(const QString &name) const
{
    for (int index = 0; index < size(); ++index) {
        if (at(index).name == name)
            return index;
    }
    return -1;
}

bool ColMgrDataList::isColEdit(const QString &name) const
{
    const int index = findCol(name);
    return index >= 0 && at(index).editable;
}

QStringList ColMgrDataList::names() const
{
    QStringList names;
    for (const ColMgrData &column : *this)
        names.append(column.name);
    return names;
}

QVector<int> ColMgrDataList::keyIndexes() const
{
    QVector<int> indexes;
    for (int index = 0; index < size(); ++index) {
        if (at(index).key)
            indexes.append(index);
    }
    return indexes;
}

QString ColMgrDataList::valueIn(const QStringList &row, const QString &name) const
{
    // An unknown name gives index -1, for which value() returns an empty text.
    return row.value(findCol(name));
}

bool ColMgrDataList::setValueIn(QStringList &row, const QString &name, const QString &value) const
{
    const int index = findCol(name);
    // A row may be shorter than the list, so its own size is checked too.
    if (index < 0 || index >= row.size())
        return false;
    row[index] = value;
    return true;
}
