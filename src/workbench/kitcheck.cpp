/*
 * Decides by queries whether a kit is complete and returns a text for the first one that selects a
 * row. checkKit goes through the back-end templates first, collecting their front-end templates on
 * the way, and then checks the collected ones. A query that fails also ends the check with a text,
 * so a lost connection does not pass for a complete kit.
 */
#include "kitcheck.h"

#include "data/sqltext.h"
#include "data/tezdbdesign.h"
#include "pointkinds.h"
#include "tr.h"

#include <QMap>

namespace {

QString selectUnrelatedPoints(const QString &kitTag, const QString &templateTag)
{
    // One SELECT for each relation that is not a control, joined by UNION with a single semicolon
    // at the end. A row in one of the tables with an empty FES_TEMP_NAME or an empty first kit
    // column is enough for a finding.
    QStringList selects;
    for (const RelationInfo &relation : relations()) {
        if (relation.isControl())
            continue;
        selects.append(sql("SELECT PLUGIN_NAME,TEMP_NAME FROM %3 WHERE PLUGIN_NAME = '%1' "
                           "AND TEMP_NAME = '%2' AND (FES_TEMP_NAME = '' OR %4 = '')",
                           kitTag, templateTag, Identifier{groupInfo(relation.group).kitMapTable},
                           Identifier{relation.kitColumns.first()}));
    }
    return selects.join(" UNION ") + ';';
}

QString selectPointsWithParameter(const QString &fesTemplateTag)
{
    return sql("SELECT * FROM fes_dev_pt_temp_def WHERE DEV_TP_NAME = '%1' "
               "AND RES_PARA_INT1 != '-1';",
               fesTemplateTag);
}

/// \a finding if the statement selects a row.
QString findingIfAny(const QString &statement, const QString &finding)
{
    bool found = false;
    if (!TezDbDesign().isExist(statement, found))
        return Tr::tr("数据库链接错误");
    return found ? finding : QString();
}

} // namespace

QString checkKit(const Entry &kit, const QVector<KitMember> &members)
{
    // Keyed by tag, so three members that share one front-end template lead to one query for it,
    // not three.
    QMap<QString, Entry> fesTemplates;
    for (const KitMember &member : members) {
        const QString finding =
            findingIfAny(selectUnrelatedPoints(kit.tag, member.backTemplate.tag),
                         Tr::tr("套件 %1 中的后台模板 %2\r\n 存在未关联的测点请关联")
                             .arg(kit.description, member.backTemplate.description));
        if (!finding.isEmpty())
            return finding;
        for (const Entry &fesTemplate : member.fesTemplates)
            fesTemplates.insert(fesTemplate.tag, fesTemplate);
    }

    for (const Entry &fesTemplate : std::as_const(fesTemplates)) {
        const QString finding = findingIfAny(
            selectPointsWithParameter(fesTemplate.tag),
            Tr::tr("套件 %1 中的前置模板 %2 \r\n 存在规约参数1的值不为-1的点,请修改为-1")
                .arg(kit.description, fesTemplate.description));
        if (!finding.isEmpty())
            return finding;
    }
    return {};
}
