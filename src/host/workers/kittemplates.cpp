/*
 * Loads the templates of a kit from the database and checks that the kit is usable.
 * KitTemplates::read() fetches the description, then calls readMembers() once for the back-end and
 * once for the front-end templates, each with the child tables whose rows are to be counted. A kit
 * passes with at least one back-end template and exactly one front-end template.
 */
#include "workers/kittemplates.h"

#include "data/sqltext.h"
#include "data/tezdbdesign.h"
#include "data/teztabledatamgr.h"
#include "pointkinds.h"
#include "tr.h"

namespace {

// The tables of the template rows from which the database makes a device's rows.

QStringList backEndChildTables()
{
    QStringList tables;
    for (const PointGroupInfo &group : pointGroups())
        tables.append(group.templateTable);
    return tables;
}

QStringList frontEndChildTables()
{
    QStringList tables;
    for (const FesKindInfo &kind : fesKinds()) {
        // Kinds may share a template table. Listed twice, its rows would be counted twice in
        // rowsPerDevice.
        if (!tables.contains(kind.templateTable))
            tables.append(kind.templateTable);
    }
    return tables;
}

bool readMembers(const QString &kitTag, const QString &memberTable, const QString &memberColumn,
                 const QString &templateTable, const QStringList &childTables,
                 QVector<KitTemplates::Template> &templates)
{
    // One subquery per child table, later joined by plus signs: 3 rows in one table and 2 in
    // another make 5. The list of tables must not be empty, or the SELECT would lack its fourth
    // column.
    QStringList counts;
    for (const QString &table : childTables) {
        counts.append(
            sql("(SELECT count(*) FROM %1 c WHERE c.DEV_TP_NAME = t.TAG_NAME)", Identifier{table}));
    }
    QList<QStringList> rows;
    const bool read = TezDbDesign().getRows(
        sql("SELECT TAG_NAME, DESCRIPTION, DEV_TYPE_ID, %5 FROM %1 t WHERE TAG_NAME IN "
            "(SELECT %2 FROM %3 WHERE PLUGIN_NAME = '%4') ORDER BY TAG_NAME",
            Identifier{templateTable}, Identifier{memberColumn}, Identifier{memberTable}, kitTag,
            SqlFragment{counts.join(" + ")}),
        rows);
    templates.clear();
    for (const QStringList &row : std::as_const(rows))
        templates.append({row[0], row[1], row[2], row[3].toInt()});
    return read;
}

} // namespace

QString KitTemplates::read(const QString &kitTag)
{
    QStringList descriptions;
    QVector<Template> fesTemplates;
    // The chain stops at the first query that fails, so no later one runs before lastError() is
    // asked.
    if (!TezDbDesign().getOneColumnResult(
            sql("SELECT DESCRIPTION FROM temp_plugin WHERE TAG_NAME = '%1'", kitTag), descriptions)
        || !readMembers(kitTag, "temp_plugin_dev_map", "TEMP_NAME", "dev_temp_def",
                        backEndChildTables(), backTemplates)
        || !readMembers(kitTag, "temp_plugin_fes_dev_map", "FES_TEMP_NAME", "fes_dev_temp_def",
                        frontEndChildTables(), fesTemplates)) {
        return Tr::tr("读取套件 %1 失败: %2")
            .arg(kitTag, TezTableDataMgr::getInstance()->lastError());
    }
    // The queries succeeded at this point, so an empty list means that no kit has this tag.
    if (descriptions.isEmpty())
        return Tr::tr("套件 %1 不存在").arg(kitTag);

    // Set before the checks below, whose messages show the description instead of the tag.
    description = descriptions.first();
    if (backTemplates.isEmpty() || fesTemplates.isEmpty())
        return Tr::tr("套件 %1 不完整").arg(description);
    if (fesTemplates.size() > 1)
        return Tr::tr("套件 %1 含有多个前置模板").arg(description);
    fesTemplate = fesTemplates.first();
    return {};
}

QString kitDeviceTag(const QString &groupTag, const QString &templateTag)
{
    // Group G1 and template T2 give G1_T2.
    return groupTag + '_' + templateTag;
}
