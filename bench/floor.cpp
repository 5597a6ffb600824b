#include "floor.h"

#include "data/sqltext.h"
#include "data/teztabledatamgr.h"
#include "data/teztablemodel.h"
#include "desk.h"
#include "pointkinds.h"
#include "testproject.h"

#include <QFile>
#include <QSqlDatabase>
#include <QTest>

#include <algorithm>

namespace {

constexpr int pairs = 3;
const QString programPool = "program";
const QString floorPool = "floor";
const QString storedRowsFile = "stored-rows.txt";

// The place that the dialog proposes, in which the plant's rows are made.
const QString locationTag = "STA";
const QString subsystemTag = "POWER";

/// The input rows, one per kit row, with what the dialog works out from them: the tags, and which
/// row is the first to name its channel, RTU and group.
const QString rowsTable = "floor_rows";
/// The front-end point of each related component: the relation's kind, the point and component,
/// the number and the RTU.
const QString linksTable = "floor_links";

bool onMariaDb()
{
    return QSqlDatabase::database().driverName() == "QMYSQL";
}

/// MariaDB's estimates for the tables that this transaction has filled still count them empty.
/// SQLite has none and takes the index by itself.
QString forcedIndex(const QString &index)
{
    return onMariaDb() ? " FORCE INDEX (" + index + ')' : QString();
}

QString projectName(const QString &pool, int rows, int pair)
{
    return QString("%1_%2_%3").arg(pool).arg(rows).arg(pair);
}

/// Every table that an instantiation writes: places, devices, points and their side rows.
QStringList instanceTables()
{
    QStringList tables{"fes_channel_para", "fes_rtu_para",         "dev_group",          "dev_info",
                       "fes_dev_info",     "opt_interlock_output", "opt_interlock_input"};
    for (const PointGroupInfo &group : pointGroups()) {
        for (const QString &table :
             {group.pointTable, group.relationTable, group.limitTable, group.controlTable}) {
            if (!table.isEmpty())
                tables.append(table);
        }
    }
    for (const FesKindInfo &kind : fesKinds())
        tables.append(kind.instanceTable);
    return tables;
}

/// Each row of those tables after its table's name, sorted.
QStringList storedRows()
{
    QStringList rows;
    for (const QString &table : instanceTables()) {
        for (const QString &row : Db::rows("SELECT * FROM " + table))
            rows.append(table + ": " + row);
    }
    rows.sort();
    return rows;
}

void writeRows(const QString &path, const QStringList &rows)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    for (const QString &row : rows)
        file.write(row.toUtf8() + '\n');
    QVERIFY(file.flush());
}

QStringList readRows(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("Cannot read %s", qUtf8Printable(path));
    QStringList rows = QString::fromUtf8(file.readAll()).split('\n');
    rows.removeLast();
    return rows;
}

/// Stores what this project holds, and compares it row by row with what the other project of the
/// pair stored, if \a other is given.
void compareStoredRows(Desk &desk, const QString &other, int deviceRows)
{
    const QStringList mine = storedRows();
    QVERIFY(Db::count("fes_dev_info") == deviceRows);
    writeRows(desk.filePath(storedRowsFile), mine);
    if (other.isEmpty())
        return;

    const QStringList theirs =
        readRows(desk.filePath("../../" + other + "/data/" + storedRowsFile));
    const auto differ = std::mismatch(mine.begin(), mine.end(), theirs.begin(), theirs.end());
    QVERIFY2(differ.first == mine.end() && differ.second == theirs.end(),
             qUtf8Printable(QString("%1 rows against %2 of %3; first difference:\n%4\n%5")
                                .arg(mine.size())
                                .arg(theirs.size())
                                .arg(other, differ.first == mine.end() ? "-" : *differ.first,
                                     differ.second == theirs.end() ? "-" : *differ.second)));
}

QString placeId(const QString &table, const QString &idColumn, const QString &tag)
{
    const QString id = Db::value(sql("SELECT %1 FROM %2 WHERE TAG_NAME = '%3'",
                                     Identifier{idColumn}, Identifier{table}, tag));
    if (id.isEmpty())
        qFatal("No place %s", qUtf8Printable(tag));
    return id;
}

/// The kit rows, with the tags that the dialog gives them and the order in which it makes the
/// channels, RTUs and groups that they name first; -1 in a row that names them again.
QString rowValues(int count)
{
    QStringList values;
    QStringList channels;
    QStringList rtus;
    QStringList groups;
    const QList<QStringList> rows = Plant::kitRows(count);
    for (int number = 0; number < rows.size(); ++number) {
        const QStringList &cells = rows[number];
        const QString groupTag = locationTag + '.' + cells[1];
        const QString channelTag = locationTag + '.' + subsystemTag + '.' + cells[5];
        const QString rtuTag = channelTag + '.' + cells[7];
        const auto order = [](QStringList &seen, const QString &tag) {
            if (seen.contains(tag))
                return -1;
            seen.append(tag);
            return int(seen.size() - 1);
        };
        const int channelOrder = order(channels, channelTag);
        const int groupOrder = order(groups, groupTag);
        const int rtuOrder = order(rtus, rtuTag);
        values.append(
            sql("(%1, %2, %3, %4, '%5', '%6', '%7', '%8', '%9', ", number, channelOrder, rtuOrder,
                groupOrder, groupTag, cells[2], cells[3], cells[4], channelTag)
            + sql("'%1', '%2', '%3', '%4', '%5')", cells[5], cells[6], rtuTag, cells[7], cells[8]));
    }
    return values.join(",\n");
}

/// Made before the work is timed: a table on MariaDB is a change of the schema, which commits.
/// Their texts take the collation of the tables that they meet.
void createWorkTables()
{
    for (const QString &table : {rowsTable, linksTable})
        Db::exec(sql("DROP TABLE IF EXISTS %1", Identifier{table}));
    Db::exec(sql("CREATE TABLE %1 AS SELECT 0 AS ROW_NO, 0 AS CHANNEL_ORDER, 0 AS RTU_ORDER, "
                 "0 AS GROUP_ORDER, TAG_NAME AS GROUP_TAG, TAG_NAME AS GROUP_DESC, "
                 "TAG_NAME AS DEV_NAME, TAG_NAME AS DEV_DESC, TAG_NAME AS CHAN_TAG, "
                 "TAG_NAME AS CHAN_NAME, TAG_NAME AS CHAN_DESC, TAG_NAME AS RTU_TAG, "
                 "TAG_NAME AS RTU_NAME, TAG_NAME AS RTU_DESC FROM fes_dev_info WHERE 1 = 0",
                 Identifier{rowsTable}));
    Db::exec(sql("CREATE TABLE %1 AS SELECT 0 AS KIND, p.TAG_NAME AS POINT_TAG, 0 AS COMPONENT, "
                 "f.DOT_NO, f.RTU_TAG FROM analog p CROSS JOIN fes_analog f WHERE 1 = 0",
                 Identifier{linksTable}));
    Db::exec(sql("CREATE INDEX %1_kind ON %1 (KIND, POINT_TAG)", Identifier{linksTable}));
    Db::exec(sql("CREATE INDEX %1_point ON %1 (POINT_TAG)", Identifier{linksTable}));
}

void dropWorkTables()
{
    for (const QString &table : {rowsTable, linksTable})
        Db::exec(sql("DROP TABLE %1", Identifier{table}));
}

QStringList placeStatements(const QString &location, const QString &subsystem)
{
    const Identifier rows{rowsTable};
    return {
        sql("INSERT INTO fes_channel_para (TAG_NAME, CHAN_NAME, DESCRIPTION, CHAN_NO, LOCATION_ID, "
            "SUB_SYSTEM) SELECT CHAN_TAG, CHAN_NAME, CHAN_DESC, "
            "(SELECT coalesce(max(CHAN_NO), -1) + 1 FROM fes_channel_para) + CHANNEL_ORDER, "
            "%2, %3 FROM %1 WHERE CHANNEL_ORDER >= 0",
            rows, SqlFragment{location}, SqlFragment{subsystem}),
        sql("INSERT INTO fes_rtu_para (TAG_NAME, RTU_NAME, DESCRIPTION, CHAN_TAG, CHAN_NO, RTU_NO, "
            "LOCATION_ID, SUB_SYSTEM) SELECT r.RTU_TAG, r.RTU_NAME, r.RTU_DESC, r.CHAN_TAG, "
            "c.CHAN_NO, (SELECT coalesce(max(RTU_NO), -1) + 1 FROM fes_rtu_para) + r.RTU_ORDER, "
            "%2, %3 FROM %1 r JOIN fes_channel_para c ON c.TAG_NAME = r.CHAN_TAG "
            "WHERE r.RTU_ORDER >= 0",
            rows, SqlFragment{location}, SqlFragment{subsystem}),
        sql("INSERT INTO dev_group (TAG_NAME, DESCRIPTION, DEV_GROUP_NO, REGION_ID, RTU_NO, "
            "LOCATION_ID, SUB_SYSTEM) SELECT r.GROUP_TAG, r.GROUP_DESC, (SELECT "
            "coalesce(max(DEV_GROUP_NO), 0) + 1 FROM dev_group WHERE LOCATION_ID = %2 AND "
            "SUB_SYSTEM = %3) + r.GROUP_ORDER, 1, u.RTU_NO, %2, %3 FROM %1 r "
            "JOIN fes_rtu_para u ON u.TAG_NAME = r.RTU_TAG WHERE r.GROUP_ORDER >= 0",
            rows, SqlFragment{location}, SqlFragment{subsystem}),
    };
}

QStringList deviceStatements(int descriptionLength)
{
    const Identifier rows{rowsTable};
    return {
        sql("INSERT INTO fes_dev_info (TAG_NAME, DEV_NAME, DEV_DESC, RTU_TAG, RTU_NO, LOCATION_ID, "
            "SUB_SYSTEM, DEV_TP_NAME, DEV_TYPE_ID) SELECT concat(r.RTU_TAG, '.', r.DEV_NAME), "
            "r.DEV_NAME, CASE WHEN r.DEV_DESC = '' THEN r.DEV_NAME ELSE r.DEV_DESC END, "
            "r.RTU_TAG, u.RTU_NO, u.LOCATION_ID, u.SUB_SYSTEM, t.TAG_NAME, t.DEV_TYPE_ID "
            "FROM %1 r JOIN fes_rtu_para u ON u.TAG_NAME = r.RTU_TAG CROSS JOIN fes_dev_temp_def t "
            "WHERE t.TAG_NAME IN (SELECT FES_TEMP_NAME FROM temp_plugin_fes_dev_map "
            "WHERE PLUGIN_NAME = '%2') ORDER BY r.ROW_NO",
            rows, Plant::bay),
        sql("INSERT INTO dev_info (TAG_NAME, DESCRIPTION, GROUP_TAG_NAME, LOCATION_ID, SUB_SYSTEM, "
            "REGION_ID, DEV_TP_NAME, DEV_TYPE) SELECT concat(g.TAG_NAME, '_', t.TAG_NAME), "
            "substr(concat(CASE WHEN g.DESCRIPTION = '' THEN getAfterLastDot(g.TAG_NAME) "
            "ELSE g.DESCRIPTION END, ' ', t.DESCRIPTION), 1, %3), g.TAG_NAME, g.LOCATION_ID, "
            "g.SUB_SYSTEM, g.REGION_ID, t.TAG_NAME, t.DEV_TYPE_ID "
            "FROM %1 r JOIN dev_group g ON g.TAG_NAME = r.GROUP_TAG CROSS JOIN dev_temp_def t "
            "WHERE t.TAG_NAME IN (SELECT TEMP_NAME FROM temp_plugin_dev_map "
            "WHERE PLUGIN_NAME = '%2') ORDER BY r.ROW_NO, t.TAG_NAME",
            rows, Plant::bay, descriptionLength),
    };
}

/// Every component of a new back-end point that the kit relates to a front-end point of the row's
/// device, one statement per relation. The kit map leads to the points, by their template point
/// and device, and to the front-end points, by their link and device. An output needs the point's
/// control row, which exists while IS_CONTROL is on.
QStringList linkStatements()
{
    QStringList statements;
    for (const RelationInfo &relation : relations()) {
        const PointGroupInfo &group = groupInfo(relation.group);
        const FesKindInfo &kind = fesKindInfo(relation.kind);
        QStringList components;
        for (int component = 0; component < relation.numberColumns.size(); ++component) {
            // Each table follows the one before it, by an index, whatever the engine's estimates.
            // SQLite keeps the order of a CROSS JOIN; MariaDB has to be told.
            components.append(
                sql("SELECT %8%1, p.TAG_NAME, %2, f.DOT_NO, r.RTU_TAG FROM %3 r "
                    "CROSS JOIN %4 m CROSS JOIN %5 p %9 CROSS JOIN %6 f WHERE m.PLUGIN_NAME = '%7' "
                    "AND p.POINT_TP_NAME = concat(m.TEMP_NAME, '.', m.TEMP_POINT_NAME) "
                    "AND p.DEVICE = concat(r.GROUP_TAG, '_', m.TEMP_NAME) ",
                    relation.kind, component, Identifier{rowsTable}, Identifier{group.kitMapTable},
                    Identifier{group.pointTable}, Identifier{kind.instanceTable}, Plant::bay,
                    SqlFragment{onMariaDb() ? "STRAIGHT_JOIN " : ""},
                    SqlFragment{forcedIndex("POINT_TP_NAME")}));
            components.last().replace(" f WHERE ", " f" + forcedIndex(kind.linkColumn) + " WHERE ");
            components.last() +=
                sql("AND f.%1 = concat(m.FES_TEMP_NAME, '.', m.%2) "
                    "AND f.DEV_TAG = concat(r.RTU_TAG, '.', r.DEV_NAME) "
                    "AND m.FES_TEMP_NAME <> '' AND m.%2 <> '' AND f.DOT_NO <> -1 %3",
                    Identifier{kind.linkColumn}, Identifier{relation.kitColumns[component]},
                    SqlFragment{relation.isControl() ? "AND p.IS_CONTROL <> 0" : ""});
        }
        statements.append(sql("INSERT INTO %1 (KIND, POINT_TAG, COMPONENT, DOT_NO, RTU_TAG) %2",
                              Identifier{linksTable}, SqlFragment{components.join(" UNION ALL ")}));
    }
    return statements;
}

/// The related points of \a relation, and of the table whose rows name them by \a pointTag.
QString linked(const RelationInfo &relation, const QString &pointTag)
{
    return sql("%1 IN (SELECT POINT_TAG FROM %2%4 WHERE KIND = %3)", SqlFragment{pointTag},
               Identifier{linksTable}, relation.kind,
               SqlFragment{forcedIndex(linksTable + "_kind")});
}

QString linkValue(const QString &value, const RelationInfo &relation, const QString &pointTag,
                  const QString &condition = {})
{
    return sql("(SELECT %1 FROM %2%6 WHERE KIND = %3 AND POINT_TAG = %4%5)", SqlFragment{value},
               Identifier{linksTable}, relation.kind, SqlFragment{pointTag}, SqlFragment{condition},
               SqlFragment{forcedIndex(linksTable + "_kind")});
}

/// The numbers of each relation, one statement per side table.
QStringList numberStatements()
{
    QStringList statements;
    for (const RelationInfo &relation : relations()) {
        const QString pointTag = sql("substr(%1.%2, %3)", Identifier{relation.table},
                                     Identifier{relation.keyColumn}, relation.keyPrefix.size() + 1);
        QStringList assignments;
        for (int component = 0; component < relation.numberColumns.size(); ++component) {
            const QString number =
                linkValue("min(DOT_NO)", relation, pointTag, sql(" AND COMPONENT = %1", component));
            assignments.append(sql("%1 = coalesce(%2, %1)",
                                   Identifier{relation.numberColumns[component]},
                                   SqlFragment{number}));
        }
        statements.append(sql("UPDATE %1 SET %2 WHERE %3", Identifier{relation.table},
                              SqlFragment{assignments.join(", ")},
                              SqlFragment{linked(relation, pointTag)}));
    }
    return statements;
}

/// The RTU of each point that the kit relates, one statement per point table.
QStringList rtuStatements()
{
    QStringList statements;
    for (const PointGroupInfo &group : pointGroups()) {
        const QString pointTag = sql("%1.TAG_NAME", Identifier{group.pointTable});
        QStringList related;
        for (const RelationInfo &relation : relations()) {
            if (relation.group == group.group)
                related.append(linked(relation, pointTag));
        }
        statements.append(sql("UPDATE %1 SET RTU_TAG = (SELECT min(RTU_TAG) FROM %2%5 "
                              "WHERE POINT_TAG = %3) WHERE %4",
                              Identifier{group.pointTable}, Identifier{linksTable},
                              SqlFragment{pointTag}, SqlFragment{related.join(" OR ")},
                              SqlFragment{forcedIndex(linksTable + "_point")}));
    }
    return statements;
}

/// The counts of the relations with several components: each at least the last related one.
QStringList countStatements()
{
    QStringList statements;
    for (const RelationInfo &relation : relations()) {
        if (relation.countTable.isEmpty())
            continue;
        const QString pointTag = sql("%1.TAG_NAME", Identifier{relation.countTable});
        const QString count = linkValue("max(COMPONENT) + 1", relation, pointTag);
        statements.append(sql("UPDATE %1 SET %2 = %3 WHERE %4 AND %2 < %3",
                              Identifier{relation.countTable}, Identifier{relation.countColumn},
                              SqlFragment{count}, SqlFragment{linked(relation, pointTag)}));
    }
    return statements;
}

/// What the dialog and the worker do for the bay's kit, in the fewest set-based statements.
QStringList floorStatements(int rows)
{
    const QString location = placeId("sys_model_location_info", "LOCATION_ID", locationTag);
    const QString subsystem = placeId("sys_model_sub_system_info", "SUB_SYSTEM_ID", subsystemTag);
    TezTableModel *devices = TezTableDataMgr::getInstance()->createModel("DEV_INFO.xml");
    const ColMgrDataList &columns = devices->getHeadCols();
    const int descriptionLength = columns.value(columns.findCol("DESCRIPTION")).length;

    QStringList statements{
        sql("INSERT INTO %1 VALUES %2", Identifier{rowsTable}, SqlFragment{rowValues(rows)})};
    statements += placeStatements(location, subsystem);
    statements += deviceStatements(descriptionLength);
    statements += linkStatements();
    statements += numberStatements();
    statements += rtuStatements();
    statements += countStatements();
    return statements;
}

void runFloor(Desk &desk, int rows, const QString &other)
{
    // The stopwatch stops when the window has painted, as it does for the program.
    desk.start();
    createWorkTables();
    const QStringList statements = floorStatements(rows);

    desk.measure([&] {
        QVERIFY(TezTableDataMgr::getInstance()->atomically(
            [&] { return TezTableDataMgr::getInstance()->executeOnly(statements); }));
    });

    dropWorkTables();
    compareStoredRows(desk, other, rows);
}

void runProgram(Desk &desk, int rows, const QString &other)
{
    instantiate(desk, rows);
    compareStoredRows(desk, other, rows);
}

void createLibrary(Desk &desk)
{
    desk.openProject();
    Plant::createLibrary(desk.size);
}

double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values[values.size() / 2];
}

QString timesText(double value, int decimals)
{
    return QString::number(value, 'f', decimals) + " times";
}

/// The figures of a pool's steps, in the order in which they ran.
QVector<double> poolSeconds(const QVector<Step> &steps, const EngineFigures &engine,
                            const QString &pool)
{
    QVector<double> seconds;
    for (int index = 0; index < steps.size(); ++index) {
        if (steps[index].pool == pool)
            seconds.append(engine.figures[index].seconds);
    }
    return seconds;
}

QVector<double> ratios(const QVector<double> &of, const QVector<double> &to)
{
    QVector<double> result;
    for (int index = 0; index < of.size() && index < to.size(); ++index)
        result.append(of[index] / to[index]);
    return result;
}

QString spreadText(const QVector<double> &values, int decimals)
{
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    return values.isEmpty()
               ? QString()
               : QString("%1 to %2").arg(*low, 0, 'f', decimals).arg(*high, 0, 'f', decimals);
}

QString line(const QStringList &cells)
{
    return "| " + cells.join(" | ") + " |\n";
}

} // namespace

QVector<Step> floorSteps(const Plant::Size &size)
{
    QVector<Step> making;
    QVector<Step> running;
    for (int pair = 0; pair < pairs; ++pair) {
        for (const int rows : {size.fewRows, size.rows}) {
            const QString program = projectName(programPool, rows, pair);
            const QString floor = projectName(floorPool, rows, pair);
            const QString title = QString("bare SQL pair %1, %2 rows: ").arg(pair).arg(rows);
            making.append({program, {}, {}, createLibrary});
            making.append({floor, {}, {}, createLibrary});
            // Which of the two runs first changes from pair to pair.
            Step programStep{program, title + "program", {}, [=](Desk &desk) {
                                 runProgram(desk, rows, pair % 2 ? floor : QString());
                             }};
            Step floorStep{floor, title + "floor", {}, [=](Desk &desk) {
                               runFloor(desk, rows, pair % 2 ? QString() : program);
                           }};
            programStep.pool = programPool + QString::number(rows);
            floorStep.pool = floorPool + QString::number(rows);
            if (pair % 2)
                running += {floorStep, programStep};
            else
                running += {programStep, floorStep};
        }
    }
    return making + running;
}

QString floorLines(const QVector<Step> &steps, const QVector<EngineFigures> &engines,
                   const Plant::Size &size)
{
    const QString many = QString::number(size.rows);
    const QString few = QString::number(size.fewRows);
    QStringList floorCells{
        QString("bare SQL: instantiate %1 kit rows, median of %2 (spread beside)")
            .arg(many)
            .arg(pairs)};
    QStringList againstCells{QString("bare SQL: the program against it, %1 rows, median of %2 "
                                     "interleaved pairs (spread beside)")
                                 .arg(many)
                                 .arg(pairs)};
    QStringList growthCells{
        QString("bare SQL: %1 rows against %2, the program's growth against the floor's")
            .arg(many, few)};
    for (const EngineFigures &engine : engines) {
        const QVector<double> floorMany = poolSeconds(steps, engine, floorPool + many);
        const QVector<double> programMany = poolSeconds(steps, engine, programPool + many);
        const QVector<double> floorFew = poolSeconds(steps, engine, floorPool + few);
        const QVector<double> programFew = poolSeconds(steps, engine, programPool + few);
        const QVector<double> against = ratios(programMany, floorMany);
        const QVector<double> growth =
            ratios(ratios(programMany, programFew), ratios(floorMany, floorFew));
        floorCells += {QString::number(median(floorMany), 'f', 2) + " s", spreadText(floorMany, 2)};
        againstCells += {timesText(median(against), 1), spreadText(against, 2)};
        growthCells += {timesText(median(growth), 2), spreadText(growth, 2)};
    }
    return line(floorCells << "") + line(againstCells << "1.3 times, on MariaDB 1.15")
           + line(growthCells << "1.05 times");
}
