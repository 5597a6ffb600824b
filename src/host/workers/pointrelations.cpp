/*
 * Reads and writes the numbers that relate back-end points to the points of a front-end device.
 * KitPointMap and FesDevicePoints load which template points belong together and which numbers the
 * device gives them; readBackPoints() loads what is stored on the back-end side. The functions at
 * the end only build SQL texts, which the caller has to execute. A RelationInfo supplies the
 * tables, columns and key prefix, and a component is an index into its number columns.
 */
#include "workers/pointrelations.h"

#include "data/sqltext.h"
#include "data/tezdbdesign.h"

namespace {

/// Each row walks through the cases of its statement, so they must be few.
constexpr int changesPerStatement = 100;
/// A list of tags costs little per tag.
constexpr int tagsPerRtuStatement = 1000;

/// The first text that sorts after all that begin with \a prefix.
QString endOfRange(const QString &prefix)
{
    // Raises the last character by one: the prefix AB. gives AB/, the exclusive end of a range
    // that starts at AB. itself. The prefix must not be empty.
    return prefix.chopped(1) + QChar(prefix.back().unicode() + 1);
}

QString updateSideRows(const RelationInfo &relation, const QString &assignments,
                       const QStringList &pointTags)
{
    // The rows are keyed by the tag with the relation's prefix in front, not by the bare tag.
    QStringList keys;
    for (const QString &tag : pointTags)
        keys.append(relation.keyPrefix + tag);
    return sql("UPDATE %1 SET %2 WHERE %3 IN (%4)", Identifier{relation.table},
               SqlFragment{assignments}, Identifier{relation.keyColumn}, keys);
}

QString numberAssignments(const RelationInfo &relation, const QVector<RelationChange> &changes)
{
    // Collects the WHEN branches by column. If P1 has 7 for component 0, and P2 has 8 for
    // component 0 and 9 for component 1, the first column gets two branches and the second gets
    // one.
    QMap<int, QString> casesByComponent;
    for (const RelationChange &change : changes) {
        for (auto number = change.numbers.begin(); number != change.numbers.end(); ++number) {
            casesByComponent[number.key()] +=
                sql(" WHEN '%1' THEN %2", relation.keyPrefix + change.pointTag, number.value());
        }
    }

    QStringList assignments;
    for (auto cases = casesByComponent.cbegin(); cases != casesByComponent.cend(); ++cases) {
        // The ELSE branch keeps the stored number of a point that has no branch for this column;
        // without it CASE would give NULL. At least one change must carry a number, or the UPDATE
        // would have nothing to set.
        assignments.append(sql("%1 = CASE %2%3 ELSE %1 END",
                               Identifier{relation.numberColumns[cases.key()]},
                               Identifier{relation.keyColumn}, SqlFragment{cases.value()}));
    }
    return assignments.join(", ");
}

QStringList countStatements(const RelationInfo &relation, const QVector<RelationChange> &changes,
                            CountChange countChange)
{
    // Points with equal counts share a statement: counts of 2, 2 and 4 make two statements. A
    // count of 0 leaves the stored one alone, as does a relation without a count column.
    QMap<int, QStringList> tagsByCount;
    for (const RelationChange &change : changes) {
        if (change.count > 0 && !relation.countColumn.isEmpty())
            tagsByCount[change.count].append(change.pointTag);
    }

    QStringList statements;
    // With RaiseOnly a stored 4 survives a new count of 2, while a stored 1 becomes 2. Otherwise
    // each differing count is replaced.
    const SqlFragment differs{countChange == CountChange::RaiseOnly ? "<" : "<>"};
    for (auto tags = tagsByCount.cbegin(); tags != tagsByCount.cend(); ++tags) {
        statements.append(sql("UPDATE %1 SET %2 = %3 WHERE TAG_NAME IN (%4) AND %2 %5 %3",
                              Identifier{relation.countTable}, Identifier{relation.countColumn},
                              tags.key(), tags.value(), differs));
    }
    return statements;
}

} // namespace

bool KitPointMap::read(const RelationInfo &relation, const QString &kitTag)
{
    QList<QStringList> rows;
    const bool read = TezDbDesign().getRows(
        sql("SELECT TEMP_NAME, TEMP_POINT_NAME, FES_TEMP_NAME, %1 FROM %2 WHERE PLUGIN_NAME = '%3'",
            SqlFragment{relation.kitColumns.join(", ")},
            Identifier{groupInfo(relation.group).kitMapTable}, kitTag),
        rows);

    m_links.clear();
    for (const QStringList &row : std::as_const(rows)) {
        const QString &fesTemplate = row[2];
        // Keyed by template and point, joined by a dot, which is the form that
        // getKitFesPointName() expects.
        QStringList &links = m_links[row[0] + '.' + row[1]];
        // The first three columns are names; the relation's kit columns follow. A missing name is
        // kept as an empty text, so that the position in the list remains the component.
        for (const QString &name : row.mid(3))
            links.append(fesTemplate.isEmpty() || name.isEmpty() ? "" : fesTemplate + '.' + name);
    }
    return read;
}

QString KitPointMap::getKitFesPointName(const QString &templatePoint, int component) const
{
    // An unknown point or a component out of range gives an empty text.
    return m_links.value(templatePoint).value(component);
}

bool FesDevicePoints::read(const RelationInfo &relation, const QString &deviceTag)
{
    const FesKindInfo &kind = fesKindInfo(relation.kind);
    QList<QStringList> rows;
    // The outer join keeps points whose link matches no template row. For these the third column
    // is true, and they end up among the orphans.
    const bool read =
        TezDbDesign().getRows(sql("SELECT p.DOT_NO, p.%1, t.TAG_NAME IS NULL FROM %2 p "
                                  "LEFT JOIN %3 t ON t.TAG_NAME = p.%1 WHERE p.DEV_TAG = ?",
                                  Identifier{kind.linkColumn}, Identifier{kind.instanceTable},
                                  Identifier{kind.templateTable}),
                              {deviceTag}, rows);

    *this = {};
    for (const QStringList &row : std::as_const(rows)) {
        const int number = row[0].toInt();
        const QString &link = row[1];
        // A point without a link, or with the number that stands for no relation, cannot be
        // related and is left out.
        if (link.isEmpty() || number == unrelated)
            continue;
        m_links.insert(number, link);
        // Several points may link to the same template point. Each number then leads to the link,
        // but the link leads only to the number read first.
        if (!m_numbers.contains(link))
            m_numbers.insert(link, number);
        if (row[2] == "1")
            m_orphans.insert(number);
    }
    return read;
}

bool readBackPoints(const RelationInfo &relation, const QString &tagPrefix,
                    QVector<BackPoint> &points)
{
    // The count, if any, comes with the point, so that a count that is high enough can stay.
    QString count = "0";
    QString countJoin;
    // The count may be in the table of the numbers, in a table of its own, or nowhere. In the last
    // case the constant 0 fills the column, so the positions in the result stay the same.
    if (relation.countTable == relation.table) {
        count = "s." + relation.countColumn;
    } else if (!relation.countTable.isEmpty()) {
        count = "c." + relation.countColumn;
        // Cuts the prefix off the key to get the tag. SQL counts characters from 1, so a prefix of
        // 2 characters makes substr start at 3. The outer join keeps points that have no row in
        // the count table.
        countJoin =
            sql(" LEFT JOIN %1 c ON c.TAG_NAME = substr(s.%2, %3)", Identifier{relation.countTable},
                Identifier{relation.keyColumn}, relation.keyPrefix.size() + 1);
    }
    QStringList numbers;
    for (const QString &column : relation.numberColumns)
        numbers.append("s." + column);

    // Selects by a range from the prefix up to endOfRange(). Unlike a LIKE pattern, this gives no
    // special meaning to an underscore in a tag.
    const QString firstKey = relation.keyPrefix + tagPrefix;
    QList<QStringList> rows;
    const bool read = TezDbDesign().getRows(
        sql("SELECT s.%1, s.POINT_TP_NAME, %2, %3 FROM %4 s%5 WHERE s.%1 >= ? AND s.%1 < ?",
            Identifier{relation.keyColumn}, SqlFragment{count}, SqlFragment{numbers.join(", ")},
            Identifier{relation.table}, SqlFragment{countJoin}),
        {firstKey, endOfRange(firstKey)}, rows);

    for (const QStringList &row : std::as_const(rows)) {
        // Column 0 is the key, 1 the template point, 2 the count, and the numbers start at 3.
        // Points are appended, so what the caller's list already holds stays.
        BackPoint point{row[0].mid(relation.keyPrefix.size()), row[1], {}, row[2].toInt()};
        for (const QString &number : row.mid(3))
            point.numbers.append(number.toInt());
        points.append(point);
    }
    return read;
}

bool readPointsOnOtherRtus(Common::TezGroup group, const QStringList &pointTags,
                           const QString &rtuTag, QStringList &found)
{
    QStringList isRelated;
    for (const RelationInfo &relation : relations()) {
        if (relation.group != group)
            continue;
        // The separator supplies the comparison for all columns but the last, which gets its own
        // in the statement below. With columns a and b the result reads: a <> n OR b <> n.
        const QString anyNumber = relation.numberColumns.join(sql(" <> %1 OR ", unrelated));
        isRelated.append(
            sql("EXISTS (SELECT 1 FROM %1 s WHERE s.%2 = concat('%3', p.TAG_NAME) AND (%4 <> %5))",
                Identifier{relation.table}, Identifier{relation.keyColumn}, relation.keyPrefix,
                SqlFragment{anyNumber}, unrelated));
    }
    // Finds points with a number in at least one relation of the group whose RTU is neither empty
    // nor the given one. The group must have a relation, or the last condition would be empty.
    return TezDbDesign().getOneColumnResult(
        sql("SELECT TAG_NAME FROM %1 p WHERE TAG_NAME IN (%2) AND RTU_TAG NOT IN ('', '%3') AND (%4)",
            Identifier{groupInfo(group).pointTable}, pointTags, rtuTag,
            SqlFragment{isRelated.join(" OR ")}),
        found);
}

namespace {

QStringList pointTagsOf(const QVector<RelationChange> &changes)
{
    QStringList tags;
    for (const RelationChange &change : changes)
        tags.append(change.pointTag);
    return tags;
}

} // namespace

QStringList relatingStatements(const RelationInfo &relation, const QString &rtuTag,
                               const QVector<RelationChange> &changes, CountChange countChange)
{
    QStringList statements;
    // 250 changes make slices of 100, 100 and 50. Each slice sets the RTU of its points and then
    // their numbers. numberingStatements() slices again, but a slice of this size passes through
    // it whole.
    for (int first = 0; first < changes.size(); first += changesPerStatement) {
        const QVector<RelationChange> some = changes.mid(first, changesPerStatement);
        statements.append(rtuStatements(relation.group, rtuTag, pointTagsOf(some)));
        statements.append(numberingStatements(relation, some, countChange));
    }
    return statements;
}

QStringList numberingStatements(const RelationInfo &relation,
                                const QVector<RelationChange> &changes, CountChange countChange)
{
    QStringList statements;
    for (int first = 0; first < changes.size(); first += changesPerStatement) {
        const QVector<RelationChange> some = changes.mid(first, changesPerStatement);
        // The single UPDATE for the numbers precedes those for the counts, of which there is one
        // per distinct count in the slice.
        statements.append(
            updateSideRows(relation, numberAssignments(relation, some), pointTagsOf(some)));
        statements.append(countStatements(relation, some, countChange));
    }
    return statements;
}

QStringList rtuStatements(Common::TezGroup group, const QString &rtuTag,
                          const QStringList &pointTags)
{
    QStringList statements;
    // 2500 tags make three statements, as mid() shortens the last slice to 500. An empty list
    // makes none.
    for (int first = 0; first < pointTags.size(); first += tagsPerRtuStatement) {
        statements.append(sql("UPDATE %1 SET RTU_TAG = '%2' WHERE TAG_NAME IN (%3)",
                              Identifier{groupInfo(group).pointTable}, rtuTag,
                              pointTags.mid(first, tagsPerRtuStatement)));
    }
    return statements;
}

QString clearingStatement(const RelationInfo &relation, int component, const QStringList &pointTags)
{
    // Resets one component and leaves the others as they are. All tags go into one statement,
    // without slicing, and the component must be a valid index into the number columns.
    return updateSideRows(relation,
                          sql("%1 = %2", Identifier{relation.numberColumns[component]}, unrelated),
                          pointTags);
}
