/*
 * Fills a project with made-up templates, points and kits, and predicts what the program should
 * build from them. A layout lists series of points, and linksOf() turns each back-end point into
 * the front-end points it reads and writes. That one rule feeds the front-end templates, the kit's
 * map tables and the expected wiring, so the three agree. Rows reach the database through store().
 * createLibrary() has to run before shiftInputs(), which rewrites the map rows of a kit. The
 * remaining functions describe dialog rows and the device tags that these rows lead to.
 */
#include "plant.h"

#include "data/sqltext.h"
#include "data/teztabledatamgr.h"
#include "pointkinds.h"
#include "testproject.h"
#include "workbook/tezxlsxread.h"

#include <QTest>

namespace Plant {

namespace {

constexpr int rowsPerRtu = 10;

/// Back-end points that differ only in their number.
struct Series
{
    Common::TezGroup group;
    QString name;
    QString description;
    int count;
    int inputs = 1;
    int outputs = 0;
    bool hasLimits = false;
    /// The series whose inputs it reads, if it has none of its own.
    QString source = {};
};

using Layout = QVector<Series>;

/// Controls and second components need more front-end points than there are back-end points. The
/// series that read another's inputs make up for it, so that each side has kitPoints.
const Layout bayLayout{
    {Common::GroupAcc, "EP", "有功电度", 20},
    {Common::GroupAna, "I", "相电流", 50},
    {Common::GroupAna, "U", "线电压", 20, 1, 0, true},
    {Common::GroupAna, "SET", "负荷限值", 4, 1, 1},
    {Common::GroupAna, "OVERLOAD", "过负荷监视", 12, 1, 0, true, "I"},
    {Common::GroupDig, "TRIP", "保护动作", 74},
    {Common::GroupDig, "CB", "断路器位置", 4, 2, 2},
    {Common::GroupDig, "ALARM", "事故告警", 6, 1, 0, false, "TRIP"},
    {Common::GroupMix, "MODE", "运行方式", 8},
    {Common::GroupMix, "TAP", "调压档位", 2, 1, 1},
};

Layout bays(int count)
{
    Layout layout = bayLayout;
    for (Series &series : layout)
        series.count *= count;
    return layout;
}

/// One front-end point of a back-end point.
struct Link
{
    const RelationInfo *relation;
    int component;
    QString fesPoint;
};

// Finds the front-end points of one back-end point, one per component of each relation in its
// group. The shift moves the inputs and wraps round at the count of the reading series, even if
// the inputs belong to another: with shift 1, OVERLOAD11 of 12 reads I0_IN1, not I12_IN1. Outputs
// keep the point's own number. The links point into relations(), so its container has to outlive
// them.
QVector<Link> linksOf(const Series &series, int number, int shift = 0)
{
    const QString input = (series.source.isEmpty() ? series.name : series.source)
                          + QString::number((number + shift) % series.count) + "_IN";
    const QString output = series.name + QString::number(number) + "_OUT";

    QVector<Link> links;
    for (const RelationInfo &relation : relations()) {
        const int count = relation.isControl() ? series.outputs : series.inputs;
        const QString &name = relation.isControl() ? output : input;
        // Components count from 0 but names from 1: the second input of CB3 is CB3_IN2.
        for (int component = 0; relation.group == series.group && component < count; ++component)
            links.append({&relation, component, name + QString::number(component + 1)});
    }
    return links;
}

using Record = QMap<QString, QVariant>;

/// The records all have the same columns. They replace the rows that have their keys.
void store(const QString &table, const QVector<Record> &records)
{
    // QMap sorts its keys, so the values of each record line up with the column list, which is
    // taken from the first record.
    QStringList rows;
    for (const Record &record : records)
        rows.append(sql("(%1)", QVariant(record.values()).toStringList()));
    if (rows.isEmpty())
        return;
    Db::exec(sql("REPLACE INTO %1 (%2) VALUES %3", Identifier{table},
                 SqlFragment{records.first().keys().join(',')}, SqlFragment{rows.join(',')}));
}

Record pointRecord(const QString &owner, const QString &name, const QString &description, int order)
{
    return {{"DEV_TP_NAME", owner},
            {"TAG_NAME", owner + '.' + name},
            {"DESCRIPTION", description},
            {"SEQ_NO", order}};
}

// Which optional columns are set depends on the series and not on the number, so the points of a
// series have the same columns, as store() needs. U0 to U19 of a bay get upper limits from 600 to
// 619.
Record backPoint(const QString &owner, const Series &series, int number, int order)
{
    const QString suffix = QString::number(number);
    Record point = pointRecord(owner, series.name + suffix, series.description + suffix, order);
    if (series.hasLimits)
        point.insert({{"IS_LIMIT", 1}, {"LIMIT_UP1", 600 + number}, {"LIMIT_LOW1", 0.5}});
    if (series.outputs > 0)
        point["IS_CONTROL"] = 1;
    if (series.inputs > 1)
        point["VALUE_NUM"] = series.inputs;
    if (series.outputs > 1)
        point["OFFSET_NUM"] = series.outputs;
    return point;
}

void createBackTemplate(const QString &tag, const Layout &layout)
{
    store("dev_temp_def", {Record{{"TAG_NAME", tag}, {"DESCRIPTION", "间隔" + tag}}});
    int order = 0;
    for (const Series &series : layout) {
        QVector<Record> points;
        for (int number = 0; number < series.count; ++number)
            points.append(backPoint(tag, series, number, order++));
        store(groupInfo(series.group).templateTable, points);
    }
}

void createFesTemplate(const QString &tag, const Layout &layout)
{
    store("fes_dev_temp_def", {Record{{"TAG_NAME", tag}, {"DESCRIPTION", "装置" + tag}}});
    QVector<Record> points;
    for (const Series &series : layout) {
        // A series with a source adds no points here, since the source series makes them and a
        // second copy would repeat their tags.
        for (int number = 0; series.source.isEmpty() && number < series.count; ++number) {
            for (const Link &link : linksOf(series, number)) {
                // The size before appending numbers the points from 0 without gaps, both as
                // sequence number and in RES_PARA_INT2.
                Record point = pointRecord(tag, link.fesPoint, series.description + link.fesPoint,
                                           points.size());
                point["POINT_TYPE"] = Common::getFesPointTempType(link.relation->kind);
                point["RES_PARA_INT2"] = points.size();
                points.append(point);
            }
        }
    }
    store("fes_dev_pt_temp_def", points);
}

void createTemplates(const QString &tag, const Layout &layout)
{
    createBackTemplate(tag, layout);
    createFesTemplate(tag, layout);
}

// Maps each back-end point of a bay to its inputs and outputs. A second run with another shift
// replaces the rows of the first, which is how shiftInputs() rewires a kit.
void relateKit(const QString &tag, int shift)
{
    for (const Series &series : bayLayout) {
        QVector<Record> rows;
        for (int number = 0; number < series.count; ++number) {
            Record row{{"PLUGIN_NAME", tag},
                       {"TEMP_NAME", tag},
                       {"FES_TEMP_NAME", tag},
                       {"TEMP_POINT_NAME", series.name + QString::number(number)}};
            for (const Link &link : linksOf(series, number, shift))
                row[link.relation->kitColumns[link.component]] = link.fesPoint;
            rows.append(row);
        }
        store(groupInfo(series.group).kitMapTable, rows);
    }
}

void createKit(const QString &tag)
{
    // The kit and both its templates share one tag. FES_TEMP_NAME joins the record after the
    // back-end row is stored, as that row goes without it.
    Record member{{"PLUGIN_NAME", tag}, {"TEMP_NAME", tag}};
    store("temp_plugin", {Record{{"TAG_NAME", tag}, {"DESCRIPTION", "套件" + tag}}});
    store("temp_plugin_dev_map", {member});
    member["FES_TEMP_NAME"] = tag;
    store("temp_plugin_fes_dev_map", {member});
    relateKit(tag, 0);
}

} // namespace

void createLibrary(const Size &size)
{
    QVERIFY(TezTableDataMgr::getInstance()->atomically([&] {
        createTemplates(toChoose, {{Common::GroupAna, "I", "相电流", size.pointsToChoose}});
        // The division drops a remainder, so the number of points has to be a multiple of
        // kitPoints: 10,000 / 200 gives 50 bays.
        createTemplates(toExchange, bays(size.pointsToExchange / kitPoints));
        // Each tag makes two templates, and two tags are already taken: 1000 templates need 500
        // tags, 498 of them bays. The kits go to the first bays, so there must be no more kits
        // than bays.
        for (int number = 0; number < size.templates / 2 - 2; ++number) {
            const QString tag = "BAY" + QString::number(number);
            createTemplates(tag, bayLayout);
            if (number < size.kits)
                createKit(tag);
        }
        return true;
    }));
}

// Changes the kit alone. Devices already made from it keep their wiring until their relations are
// updated.
void shiftInputs(int shift)
{
    relateKit(bay, shift);
}

// Derives the expected lines from linksOf() and not from the database. They are sorted because the
// steps compare whole lists, in which order counts.
QStringList bayWiring(int shift)
{
    QStringList lines;
    for (const Series &series : bayLayout) {
        for (int number = 0; number < series.count; ++number) {
            for (const Link &link : linksOf(series, number, shift)) {
                lines.append(series.name + QString::number(number) + ' '
                             + link.relation->numberColumns[link.component] + ' ' + link.fesPoint);
            }
        }
    }
    lines.sort();
    return lines;
}

QList<QStringList> kitRows(int count)
{
    QList<QStringList> rows;
    // Row 23 has its own group G23 and device D23 but shares channel C2 with rows 20 to 29, by
    // integer division.
    for (int row = 0; row < count; ++row) {
        const QString own = QString::number(row);
        const QString shared = QString::number(row / rowsPerRtu);
        rows.append({bay, 'G' + own, "馈线" + own, 'D' + own, "保护" + own, 'C' + shared,
                     "通道" + shared, "R", "管理机" + shared});
    }
    return rows;
}

void writeKitRows(const QString &path, const QStringList &titles, int count)
{
    tezXlsxRead workbook;
    workbook.setSaveColLable({{"Sheet1", titles}});
    workbook.setSaveData({{"Sheet1", kitRows(count)}});
    QVERIFY(workbook.saveAs(path));
}

QString backDevice(int row)
{
    return QString("STA.G%1_").arg(row) + bay;
}

// Has to divide as kitRows() does: row 23 gives STA.POWER.C2.R.D23.
QString fesDevice(int row)
{
    return QString("STA.POWER.C%1.R.D%2").arg(row / rowsPerRtu).arg(row);
}

} // namespace Plant
