/*
 * Brings changes in point templates to the device points made from them, as SQL statements limited
 * to a list of devices. The affected rows are found by POINT_TP_NAME, which holds the point
 * template's tag, together with their device. getSyncTables decides which tables take a column,
 * and deviceOfRow gives the expression for the device in each. A false result leaves the
 * statements already run for the caller's transaction to undo.
 */
#include "pointsync.h"

#include "data/sqltext.h"
#include "data/teztabledatamgr.h"
#include "data/teztablemodel.h"
#include "instancecolumns.h"
#include "pointkinds.h"
#include "synctables.h"

namespace {

bool execute(const QString &statement)
{
    return TezTableDataMgr::getInstance()->executeOnly(statement);
}

/// The expression for the device of a row in one of a group's tables.
SqlFragment deviceOfRow(const PointGroupInfo &info, const QString &table)
{
    if (table == info.pointTable)
        return {"DEVICE"};
    // This key has one more part in front of the device: k.S1.D1.IA loses its last part, then its
    // first, which leaves S1.D1.
    if (table == info.relationTable)
        return {"getAfterFirstDot(getBeforeLastDot(KEY_ID_TAG))"};
    return {"getBeforeLastDot(TAG_NAME)"};
}

/// What a new device point takes from its point template t and its device d, by column; the other
/// columns keep their defaults. The trigger dev_info_insert gives a new device the same points.
/// Empty when a definition cannot be read.
QMap<QString, QString> newPointValues(const PointGroupInfo &info)
{
    QMap<QString, QString> values =
        inheritedValues(info.pointTable, info.templateTable, "dev_info");
    if (values.isEmpty())
        return {};

    // The flag comes from the device instead of the template, but only where the column is among
    // the inherited ones.
    if (values.contains("IS_SUMMARY"))
        values["IS_SUMMARY"] = "d.IS_SUMMARY";
    // Point template T1.IA and device S1.D1 give the point S1.D1.IA.
    values["TAG_NAME"] = "concat(d.TAG_NAME, '.', getAfterLastDot(t.TAG_NAME))";
    values["DEVICE"] = "d.TAG_NAME";
    values["POINT_TP_NAME"] = "t.TAG_NAME";
    return values;
}

bool addPoint(const PointTemp &point, const QStringList &devices)
{
    const PointGroupInfo &info = groupInfo(point.group);
    const QMap<QString, QString> values = newPointValues(info);
    // Without a template row the INSERT would select nothing and still succeed, so the row is
    // required first. QMap returns keys and values in the same order, which keeps each expression
    // matched to its column. Joining the one template row with the listed devices yields one point
    // per device.
    return !values.isEmpty() && requireTemplateRow(info.templateTable, point.tag)
           && execute(sql("INSERT INTO %1 (%2) SELECT %3 FROM %4 t, dev_info d "
                          "WHERE t.TAG_NAME = '%5' AND d.TAG_NAME IN (%6);",
                          Identifier{info.pointTable}, SqlFragment{values.keys().join(',')},
                          SqlFragment{values.values().join(',')}, Identifier{info.templateTable},
                          point.tag, devices));
}

bool removePoint(const PointTemp &point, const QStringList &devices)
{
    const PointGroupInfo &info = groupInfo(point.group);
    // The device points go first; if that fails, the template row is not touched.
    return execute(sql("DELETE FROM %1 WHERE POINT_TP_NAME = '%2' AND DEVICE IN (%3);",
                       Identifier{info.pointTable}, point.tag, devices))
           && execute(sql("DELETE FROM %1 WHERE TAG_NAME = '%2';", Identifier{info.templateTable},
                          point.tag));
}

} // namespace

namespace PointSync {

bool reachesDevices(const QString &templateTable, const QStringList &columns)
{
    return std::any_of(columns.begin(), columns.end(), [&](const QString &column) {
        return !getSyncTables(templateTable, column).isEmpty();
    });
}

bool renamePointRefs(const PointTemp &point, const QString &oldTag, const QStringList &devices)
{
    // Rows are found by the old tag, while name and link are built from the new one: a rename from
    // T1.IA to T1.IB turns S1.D1.IA into S1.D1.IB.
    return execute(sql("UPDATE %1 SET TAG_NAME = concat(DEVICE, '.', getAfterLastDot('%2')), "
                       "POINT_TP_NAME = '%2' WHERE POINT_TP_NAME = '%3' AND DEVICE IN (%4);",
                       Identifier{groupInfo(point.group).pointTable}, point.tag, oldTag, devices));
}

bool copyProperties(const TezTableModel *model, int row, const QStringList &columns,
                    const QStringList &devices)
{
    const QStringList values = model->getRowData(row);
    const PointTemp point = PointTemplates::pointInRow(model, values);

    // By name the point table comes first, whose switches make and drop the side rows.
    QMap<QString, QStringList> assignments;
    for (const QString &column : columns) {
        // Columns bound for the same table are gathered, so each table gets a single UPDATE. A
        // column without a sync table adds nothing; if none has one, no statement runs and the
        // result is true.
        for (const QString &table : getSyncTables(model->getTableName(), column))
            assignments[table] += sqlEquals(column, model->getHeadCols().valueIn(values, column));
    }

    for (auto each = assignments.cbegin(); each != assignments.cend(); ++each) {
        if (!execute(sql("UPDATE %1 SET %2 WHERE POINT_TP_NAME = '%3' AND %4 IN (%5);",
                         Identifier{each.key()}, SqlFragment{each->join(',')}, point.tag,
                         deviceOfRow(groupInfo(point.group), each.key()), devices)))
            return false;
    }
    return true;
}

bool addPoints(const QVector<PointTemp> &points, const QStringList &devices)
{
    return std::all_of(points.begin(), points.end(),
                       [&](const PointTemp &point) { return addPoint(point, devices); });
}

bool removePoints(const QVector<PointTemp> &points, const QStringList &devices)
{
    return std::all_of(points.begin(), points.end(),
                       [&](const PointTemp &point) { return removePoint(point, devices); });
}

} // namespace PointSync
