#pragma once

#include "common.h"

#include <QStringList>
#include <QVector>

class QIcon;

// Kinds of points differ by a row in one of these tables, never by a copy of the code.
// Table names are in lower case.

/// The definition file of a table: "ANALOG.xml" for analog.
QString definitionFile(const QString &table);

/// A group of back-end points. A side table that the group lacks is empty.
struct PointGroupInfo
{
    Common::TezGroup group;
    QString templateTable;
    QString pointTable;
    QString limitTable;
    QString controlTable;
    QString relationTable;
    QString kitMapTable;
    QString icon;
};

/// In the order of Common::TezGroup.
const QVector<PointGroupInfo> &pointGroups();
const PointGroupInfo &groupInfo(Common::TezGroup group);
/// Empty for no group.
QIcon getGroupIcon(Common::TezGroup group);
/// The group of a point template table, named in any case; null for any other table.
const PointGroupInfo *groupOfTemplateTable(const QString &table);
/// The order in which tabs show the groups: analog, digital, accumulator, mix.
const QVector<Common::TezGroup> &groupsInTabOrder();

/// A kind of row in a front-end template: the seven point kinds, settings and data blocks.
struct FesKindInfo
{
    /// What getFesPointType() gives for the word; for a point kind, its Common::FesPtTempType.
    int code;
    /// Empty for data blocks.
    QString word;
    QString templateTable;
    QString instanceTable;
    /// The column of the instance table that holds the template row's tag.
    QString linkColumn;

    bool isPoint() const { return code <= Common::FesMixCtrl; }
    /// Whether the instance rows have a DOT_NO.
    bool isNumbered() const { return !word.isEmpty(); }
};

/// The point kinds in the order of Common::FesPtTempType, then settings, then data blocks.
const QVector<FesKindInfo> &fesKinds();
const FesKindInfo &fesKindInfo(Common::FesPtTempType kind);
/// The kind of a row of a template table, named in any case; null when there is none.
/// \a pointType counts only in the table of the point templates.
const FesKindInfo *fesKindOfRow(const QString &templateTable, const QString &pointType);

/// How the front-end points of one kind are tied to back-end points, in a kit and on a device.
struct RelationInfo
{
    Common::FesPtTempType kind;
    Common::TezGroup group;
    /// The columns of the group's kit map that name the front-end points, component 1 first.
    QStringList kitColumns;
    /// The side table that holds the front-end points' numbers.
    QString table;
    /// The side table's key is the prefix followed by the back-end point's tag.
    QString keyColumn;
    QString keyPrefix;
    /// Component 1 first. There may be fewer of them than of kitColumns.
    QStringList numberColumns;
    /// Where a point says how many components it has, in a table keyed by its tag. Both are empty
    /// for a kind with only one.
    QString countTable = {};
    QString countColumn = {};

    bool isControl() const { return kind >= Common::FesAnaCtrl; }
};

/// In the order of Common::FesPtTempType.
const QVector<RelationInfo> &relations();
const RelationInfo &relationInfo(Common::FesPtTempType kind);
