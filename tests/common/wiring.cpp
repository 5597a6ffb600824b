/*
 * Turns the links between back-end and front-end points into lines of text that a test can
 * compare. wiring() runs one query for each number column of each relation and merges the results,
 * while feederWiring() holds the lines expected for a feeder in the same form. backEndRows() dumps
 * the tables behind them, which suits a comparison before and after an operation.
 */
#include "wiring.h"

#include "data/sqltext.h"
#include "pointkinds.h"
#include "testproject.h"

QStringList wiring(const QString &deviceTag, const QString &fesDeviceTag)
{
    QStringList lines;
    for (const RelationInfo &relation : relations()) {
        const FesKindInfo &kind = fesKindInfo(relation.kind);
        for (const QString &column : relation.numberColumns) {
            // A number of -1 is left out, as is a point without a row in the relation table. The
            // LEFT JOIN keeps a number that matches no front-end point; DEV_TAG is then NULL and
            // the CASE falls through to "?".
            lines +=
                Db::rows(sql("SELECT getAfterLastDot(p.TAG_NAME), '%1', "
                             "CASE WHEN f.DEV_TAG = '%2' THEN getAfterLastDot(f.%3) ELSE '?' END "
                             "FROM %4 p JOIN %5 s ON s.%6 = concat('%7', p.TAG_NAME) "
                             "LEFT JOIN %8 f ON f.RTU_TAG = p.RTU_TAG AND f.DOT_NO = s.%1 "
                             "WHERE p.DEVICE = '%9' AND s.%1 <> -1",
                             column, fesDeviceTag, Identifier{kind.linkColumn},
                             Identifier{groupInfo(relation.group).pointTable},
                             Identifier{relation.table}, Identifier{relation.keyColumn},
                             relation.keyPrefix, Identifier{kind.instanceTable}, deviceTag));
        }
    }
    lines.replaceInStrings("|", " ").sort();
    return lines;
}

QStringList feederWiring()
{
    // Kept in sorted order, because wiring() sorts its lines and lists compare position by
    // position.
    return {"CB DOT_NO1 CB_OPENED",
            "CB DOT_NO2 CB_CLOSED",
            "CB OFFSET_NO1 CB_OPEN",
            "CB OFFSET_NO2 CB_CLOSE",
            "EP DOT_NO EP",
            "EQ DOT_NO EQ",
            "ES DOT_NO1 ES_CLOSED",
            "IA DOT_NO IA",
            "IB DOT_NO IB",
            "IC DOT_NO IC",
            "LOAD_LIMIT DOT_NO LOAD_LIMIT",
            "LOAD_LIMIT OFFSET_NO LOAD_LIMIT_SET",
            "OC_TRIP DOT_NO1 OC_TRIP",
            "P DOT_NO P",
            "Q DOT_NO Q",
            "REMOTE DOT_NO1 REMOTE",
            "UAB DOT_NO UAB",
            "ZONE DOT_NO ZONE",
            "ZONE OFFSET_NO ZONE_SET"};
}

QStringList backEndRows()
{
    QStringList rows;
    for (const PointGroupInfo &group : pointGroups()) {
        for (const QString &table : {group.pointTable, group.relationTable, group.controlTable}) {
            // A group may lack one of these tables; its name is empty then.
            if (!table.isEmpty())
                rows += Db::rows(sql("SELECT * FROM %1 ORDER BY 1", Identifier{table}));
        }
    }
    return rows;
}
