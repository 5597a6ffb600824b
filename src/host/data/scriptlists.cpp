/*
 * Flattens the tables of point kinds, groups and relations into nested lists of maps that the
 * script expander can walk. Each name in the outer map can follow "@each", and the keys of an
 * entry become the ${...} variables inside that block. An entry may hold a list itself, which a
 * nested "@each" then repeats over. The keys are therefore an interface to the scripts: renaming
 * one here makes the expansion of a script that uses it fail.
 */
#include "data/scriptlists.h"

#include "pointkinds.h"

namespace {

// A group without a limit or control table gets no entry for it, so a block repeated over this
// list vanishes for that group instead of naming an empty table.
QVariantList optionalSideTables(const PointGroupInfo &group)
{
    QVariantList tables;
    if (!group.limitTable.isEmpty())
        tables.append(QVariantMap{{"side", group.limitTable}, {"flag", "IS_LIMIT"}});
    if (!group.controlTable.isEmpty())
        tables.append(QVariantMap{{"side", group.controlTable}, {"flag", "IS_CONTROL"}});
    return tables;
}

QVariantMap groupTables(const PointGroupInfo &group)
{
    return {{"template", group.templateTable},
            {"point", group.pointTable},
            {"relation", group.relationTable},
            {"map", group.kitMapTable}};
}

/// The first \a count components of a relation.
QVariantList components(const RelationInfo &relation, int count)
{
    QVariantList list;
    for (int component = 0; component < count; ++component) {
        // Each component carries its group's tables as well, because in a nested "@each" the inner
        // entry's keys replace the outer ones of the same name.
        QVariantMap entry = groupTables(groupInfo(relation.group));
        entry.insert("kitColumn", relation.kitColumns.at(component));
        // value() gives an empty text where a relation has fewer number columns than kit columns,
        // while at() above demands that count stays within the kit columns.
        entry.insert("numberColumn", relation.numberColumns.value(component));
        entry.insert("side", relation.table);
        entry.insert("key", relation.keyColumn);
        entry.insert("keyPrefix", relation.keyPrefix);
        list.append(entry);
    }
    return list;
}

QVariantList groups()
{
    QVariantList list;
    for (const PointGroupInfo &group : pointGroups()) {
        // The group's own code is used as a point kind here, so it must be one for which
        // relationInfo() has a relation with at least one kit column.
        const RelationInfo &input = relationInfo(Common::FesPtTempType(group.group));
        QVariantMap entry = groupTables(group);
        entry.insert("inputCode", int(input.kind));
        entry.insert("firstInput", input.kitColumns.first());
        entry.insert("optionalSide", optionalSideTables(group));

        QVariantList kitComponents;
        for (const RelationInfo &relation : relations()) {
            if (relation.group == group.group)
                kitComponents += components(relation, relation.kitColumns.size());
        }
        entry.insert("groupComponent", kitComponents);
        list.append(entry);
    }
    return list;
}

QVariantMap kindEntry(const FesKindInfo &kind)
{
    // isOfKind is a complete condition for either case, so a script can put it after WHERE or AND
    // without a test: code 3 gives "POINT_TYPE = 3" for a point kind, and other kinds get "1 = 1",
    // which holds for every row.
    QVariantMap entry{
        {"code", kind.code},
        {"word", kind.word},
        {"fesTemplate", kind.templateTable},
        {"instance", kind.instanceTable},
        {"link", kind.linkColumn},
        {"isOfKind", kind.isPoint() ? "POINT_TYPE = " + QString::number(kind.code) : "1 = 1"}};
    if (kind.isPoint()) {
        const RelationInfo &relation = relationInfo(Common::FesPtTempType(kind.code));
        entry.insert("kitComponent", components(relation, relation.kitColumns.size()));
        entry.insert("deviceComponent", components(relation, relation.numberColumns.size()));
    }
    return entry;
}

} // namespace

QVariantMap scriptLists()
{
    QVariantList all, numbered, points, templateTables;
    for (const FesKindInfo &kind : fesKinds()) {
        const QVariantMap entry = kindEntry(kind);
        all.append(entry);
        if (kind.isNumbered())
            numbered.append(entry);
        if (kind.isPoint())
            points.append(entry);

        // Kinds can share a template table. Maps compare by content, so a table is listed once, at
        // its first kind, and a block over this list does not repeat its statements.
        const QVariantMap table{{"fesTemplate", kind.templateTable}};
        if (!templateTables.contains(table))
            templateTables.append(table);
    }
    return {{"group", groups()},
            {"fesKind", all},
            {"numberedKind", numbered},
            {"pointKind", points},
            {"fesTemplateTable", templateTables}};
}
