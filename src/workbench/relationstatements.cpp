/*
 * Turns the relation rules into UPDATE statements for one member of a kit, without running them.
 * For each point kind a KindBuilder reads which of the ruled back-end points the kit holds, then
 * which of the wanted front-end points its attached templates offer, and combines the two in
 * updatesOf(). Both reads must succeed before any statement of that kind is built, so a kind
 * contributes either its whole result or nothing.
 */
#include "relationstatements.h"

#include "data/sqltext.h"
#include "data/tezdbdesign.h"
#include "pointkinds.h"
#include "relationrules.h"

namespace {

constexpr Common::FesPtTempType kindOrder[] = {
    Common::FesDig,     Common::FesAna,     Common::FesAcc,     Common::FesMix,
    Common::FesDigCtrl, Common::FesAnaCtrl, Common::FesMixCtrl,
};

/// Applies the rules of one kind to one member of a kit.
class KindBuilder
{
public:
    KindBuilder(const QString &kitTag, const KitMember &member, Common::FesPtTempType kind,
                const QJsonObject &rules)
        : m_kitTag(kitTag)
        , m_member(member)
        , m_relation(relationInfo(kind))
        , m_table{groupInfo(m_relation.group).kitMapTable}
        , m_rules(rulesOfKind(rules, kind))
    {}

    bool appendUpdates(QStringList &updates)
    {
        // A kind without rules needs no query and counts as success, so it does not make the
        // result incomplete.
        if (m_rules.isEmpty())
            return true;

        QStringList backPoints;
        if (!readBackPoints(backPoints) || !readFesPoints())
            return false;
        for (const QString &backPoint : std::as_const(backPoints))
            updates += updatesOf(backPoint);
        return true;
    }

private:
    QStringList fesNamesOf(const QString &backPoint) const
    {
        // "a,b" gives two names. A missing or non-string value gives one empty name and not an
        // empty list, because split() keeps empty parts.
        return m_rules.value(backPoint).toString().split(',');
    }

    bool readBackPoints(QStringList &names) const
    {
        // Needed only to receive the first column; the names in the second are what counts.
        QStringList templates;
        return TezDbDesign().getTwoColumnResult(
            sql("SELECT TEMP_NAME,TEMP_POINT_NAME FROM %4 WHERE PLUGIN_NAME = '%1' "
                "AND TEMP_NAME = '%2' AND TEMP_POINT_NAME IN (%3);",
                m_kitTag, m_member.backTemplate.tag, m_rules.keys(), m_table),
            templates, names);
    }

    bool readFesPoints()
    {
        QStringList attached;
        for (const Entry &fesTemplate : m_member.fesTemplates)
            attached += fesTemplate.tag;
        QStringList wanted;
        for (const QString &backPoint : m_rules.keys())
            wanted += fesNamesOf(backPoint);

        const QString select =
            sql("SELECT DEV_TP_NAME,getAfterLastDot(TAG_NAME) FROM fes_dev_pt_temp_def "
                "WHERE DEV_TP_NAME IN (%1) AND  POINT_TYPE = getFesPointType('%3') "
                "AND getAfterLastDot(TAG_NAME) IN (%2);",
                attached, wanted, fesKindInfo(m_relation.kind).word);
        return TezDbDesign().getTwoColumnResult(select, m_fesTemplates, m_fesPoints);
    }

    /// The first point that was read under that name, if it belongs to \a fesTemplate; else -1.
    int indexOfFesPoint(const QString &name, const QString &fesTemplate) const
    {
        const int index = m_fesPoints.indexOf(name);
        // For a name that was not read, index is -1 and value(-1) yields an empty string. That
        // cannot equal fesTemplate, since updatesOf() returns early when it is empty.
        return m_fesTemplates.value(index) == fesTemplate ? index : -1;
    }

    QStringList updatesOf(const QString &backPoint) const
    {
        // The position of a name selects the column it goes to, so names beyond the last column
        // are dropped: with two columns, "a,b,c" keeps a and b.
        const QStringList names = fesNamesOf(backPoint).mid(0, m_relation.kitColumns.size());
        // The first name decides the front-end template of the whole row. If it was not read, the
        // back-end point gets no update, even when later names were found.
        const QString fesTemplate = m_fesTemplates.value(m_fesPoints.indexOf(names.first()));
        if (fesTemplate.isEmpty())
            return {};

        QStringList updates;
        for (int component = 0; component < names.size(); ++component) {
            // A row holds one FES_TEMP_NAME, so a component from another template is skipped: with
            // P read from T1 and Q from T2, the rule "P,Q" writes only P, together with T1.
            if (indexOfFesPoint(names[component], fesTemplate) < 0)
                continue;
            updates += sql("UPDATE %6 SET FES_TEMP_NAME = '%4' ,%7 = '%5' WHERE PLUGIN_NAME = '%1' "
                           "AND TEMP_NAME = '%2' AND TEMP_POINT_NAME = '%3';",
                           m_kitTag, m_member.backTemplate.tag, backPoint, fesTemplate,
                           names[component], m_table, Identifier{m_relation.kitColumns[component]});
        }
        return updates;
    }

    // Members are initialised in the order of declaration, so m_relation has to stay before
    // m_table, whose initialiser reads it.
    const QString m_kitTag;
    const KitMember m_member;
    const RelationInfo &m_relation;
    const Identifier m_table;
    const QJsonObject m_rules;
    /// The names of the front-end points that the rules ask for, and the template of each.
    QStringList m_fesPoints;
    QStringList m_fesTemplates;
};

} // namespace

RelationStatements relationStatements(const QString &kitTag, const KitMember &member,
                                      const QJsonObject &rules)
{
    RelationStatements statements;
    for (const Common::FesPtTempType kind : kindOrder) {
        // A kind that fails does not stop the others; their updates are still collected.
        if (!KindBuilder(kitTag, member, kind, rules).appendUpdates(statements.updates))
            statements.complete = false;
    }
    return statements;
}
