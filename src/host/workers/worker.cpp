/*
 * Builds the devices of a kit for a list of rows and relates their points, all in one transaction.
 * instPluginByFesDev() pairs the lists into rows, instantiate() reads the kit's templates and
 * opens the transaction, and a KitBuilder works inside it. The devices go in first, because the
 * database makes their points on insertion; then the points are read back and numbered, and last
 * of all they get their RTU. A bulk attempt comes first, and a row-by-row one takes its place if
 * it fails. Inside the builder failures travel as false, with the text kept for the end.
 */
#include "workers/worker.h"

#include "data/sqltext.h"
#include "data/tezdbdesign.h"
#include "data/teztabledatamgr.h"
#include "data/teztablemodel.h"
#include "workers/kittemplates.h"
#include "workers/pointrelations.h"

#include <QSet>

namespace {

using Template = KitTemplates::Template;

struct Row
{
    QString rtuTag;
    QString groupTag;
    QString deviceName;
    QString deviceDescription;

    // Serves both the insertion and the later look-up of the device's points, so the two cannot
    // differ.
    QString fesDeviceTag() const { return rtuTag + '.' + deviceName; }
};

// Counts code points and not UTF-16 units, so a surrogate pair is never cut in half. A text of 3
// characters with a length of 10 comes back unchanged.
QString cutToLength(const QString &text, int length)
{
    const QVector<uint> characters = text.toUcs4();
    return QString::fromUcs4(characters.constData(), qMin(characters.size(), length));
}

/// Every component that the kit names and the device has. The point is to count the last of them:
/// a component beyond its count would be related and yet never be read or driven. A count that is
/// high enough already stays as it is.
RelationChange relate(const BackPoint &point, const KitPointMap &kit, const FesDevicePoints &device)
{
    RelationChange change{point.tag, {}};
    for (int component = 0; component < point.numbers.size(); ++component) {
        const int number = device.numberOf(kit.getKitFesPointName(point.templatePoint, component));
        if (number == unrelated)
            continue;
        change.numbers.insert(component, number);
        // Components rise, so the last one related sets the count: with 0 and 2 related it is 3. A
        // point that counts 2 is raised to 3; one that counts 4 keeps it, as the 0 set below means
        // no change.
        change.count = component + 1;
    }
    if (change.count <= point.count)
        change.count = 0;
    return change;
}

/// Rows that the triggers of one statement may make. A statement takes the longer the more they
/// make, and the connection gives up on a server that keeps it waiting for minutes.
constexpr int rowsMadePerStatement = 5000;

/// How many devices of the templates one statement may insert.
int devicesPerStatement(const QVector<Template> &templates)
{
    // Starts at 1 so that the division is never by zero. The largest template sets the limit: 300
    // rows per device give 5000 / 300 = 16 devices, and 12000 give 0, which is raised to 1.
    int rowsPerDevice = 1;
    for (const Template &each : templates)
        rowsPerDevice = qMax(rowsPerDevice, each.rowsPerDevice);
    return qMax(1, rowsMadePerStatement / rowsPerDevice);
}

/// The points that a kit relates, by RTU and group, each once.
class RelatedPoints
{
public:
    void add(Common::TezGroup group, const QString &rtuTag, const QString &pointTag)
    {
        // Seen tags are kept by group and not by RTU, so a point added under two RTUs stays with
        // the first. A point with several relations in one group is listed once.
        if (!m_seen[group].contains(pointTag)) {
            m_seen[group].insert(pointTag);
            m_tags[rtuTag][group].append(pointTag);
        }
    }

    QStringList rtuTags() const { return m_tags.keys(); }
    /// The statements that give the points on \a rtuTag their RTU.
    QStringList statements(const QString &rtuTag) const
    {
        QStringList statements;
        const QMap<Common::TezGroup, QStringList> groups = m_tags.value(rtuTag);
        for (auto group = groups.cbegin(); group != groups.cend(); ++group)
            statements += rtuStatements(group.key(), rtuTag, group.value());
        return statements;
    }

private:
    QMap<Common::TezGroup, QSet<QString>> m_seen;
    QMap<QString, QMap<Common::TezGroup, QStringList>> m_tags;
};

/// Writes the devices of one kit into the open transaction. The database gives each new device its
/// points. A step that fails returns false and leaves its cause in error().
class KitBuilder
{
public:
    explicit KitBuilder(const KitTemplates &templates)
        : m_templates(templates)
    {}

    bool build(const QString &kitTag, const QVector<Row> &rows);
    // A text set by fail() comes before the database's latest error, which covers the steps that
    // only return false.
    QString error() const { return m_error.isEmpty() ? m_db->lastError() : m_error; }

private:
    using Match = TezTableModel::Match;

    bool prepare(const QString &kitTag);
    bool buildAtOnce(const QVector<Row> &rows);
    bool buildRowByRow(const QVector<Row> &rows);
    bool readFesDevice(const Row &row, Match &device);
    bool readBackDevices(const Row &row, QVector<Match> &devices);
    bool relateDevices(const Row &row);
    bool relateDevice(const RelationInfo &relation, const QString &rtuTag,
                      const QVector<BackPoint> &points, const FesDevicePoints &fesDevice);
    bool giveRtus();

    bool readRecord(const QString &statement, const QString &tag, const QString &missingText,
                    QStringList &record);
    bool addDevice(TezTableModel *model, const Match &values);
    /// Fails with the latest error of the database, at what \a tag names.
    bool failAt(const QString &what, const QString &tag);
    bool fail(const QString &error);

    TezTableDataMgr *const m_db = TezTableDataMgr::getInstance();
    const KitTemplates m_templates;
    TezTableModel *m_fesDevices = nullptr;
    TezTableModel *m_backDevices = nullptr;
    QMap<Common::FesPtTempType, KitPointMap> m_pointMaps;
    RelatedPoints m_related;
    QString m_error;
};

bool KitBuilder::build(const QString &kitTag, const QVector<Row> &rows)
{
    // The result waits in a variable so that endBatch() also runs after a failure.
    m_db->beginBatch();
    // Whatever fails at once is done again row by row, which tells the failure as it happens;
    // unless it could only fail again.
    const bool built = prepare(kitTag)
                       && m_db->atomicallyOrElse([&] { return buildAtOnce(rows); },
                                                 [&] { return buildRowByRow(rows); });
    m_db->endBatch();
    return built;
}

bool KitBuilder::prepare(const QString &kitTag)
{
    m_fesDevices = m_db->createModel("FES_DEV_INFO.xml");
    m_backDevices = m_db->createModel("DEV_INFO.xml");
    return m_fesDevices && m_backDevices
           && std::all_of(relations().begin(), relations().end(), [&](const RelationInfo &each) {
                  // The kit is the same for all rows, so its maps are read once and outlast a
                  // failed bulk attempt.
                  return m_pointMaps[each.kind].read(each, kitTag);
              });
}

/// All devices of a table in few statements, which costs SQLite far less than a statement each.
/// The points get their RTU at the end, once each and many in a statement.
bool KitBuilder::buildAtOnce(const QVector<Row> &rows)
{
    QList<QStringList> fesDevices;
    QList<QStringList> backDevices;
    for (const Row &row : rows) {
        Match fesDevice;
        QVector<Match> devices;
        // Reads the RTUs and groups of all rows before the first insertion, so a missing one ends
        // the attempt with nothing written.
        if (!readFesDevice(row, fesDevice) || !readBackDevices(row, devices))
            return false;
        fesDevices.append(m_fesDevices->createRow(fesDevice));
        for (const Match &device : std::as_const(devices))
            backDevices.append(m_backDevices->createRow(device));
    }
    // Insertion must come before relateDevices(), which finds only points that are already in the
    // database. Front-end and back-end devices get separate limits, since their templates can make
    // different numbers of rows.
    return m_fesDevices->addRowsAtOnce(fesDevices, false,
                                       devicesPerStatement({m_templates.fesTemplate}))
           && m_backDevices->addRowsAtOnce(backDevices, false,
                                           devicesPerStatement(m_templates.backTemplates))
           && std::all_of(rows.begin(), rows.end(),
                          [this](const Row &row) { return relateDevices(row); })
           && giveRtus();
}

bool KitBuilder::buildRowByRow(const QVector<Row> &rows)
{
    // Points collected by the abandoned attempt would still be listed for giveRtus(), and its text
    // would go before any later database error in error().
    m_related = {};
    m_error.clear();
    const auto build = [this](const Row &row) {
        Match fesDevice;
        QVector<Match> devices;
        const auto add = [this](const Match &device) { return addDevice(m_backDevices, device); };
        // Finishes one row up to its relations before the next begins, so the error comes from the
        // first row that fails. Only the RTUs wait for all rows.
        return readFesDevice(row, fesDevice) && addDevice(m_fesDevices, fesDevice)
               && readBackDevices(row, devices) && std::all_of(devices.begin(), devices.end(), add)
               && relateDevices(row);
    };
    return std::all_of(rows.begin(), rows.end(), build) && giveRtus();
}

bool KitBuilder::readFesDevice(const Row &row, Match &device)
{
    QStringList rtu;
    if (!readRecord("SELECT RTU_NO, LOCATION_ID, SUB_SYSTEM FROM fes_rtu_para WHERE TAG_NAME = ?",
                    row.rtuTag, Worker::tr("RTU %1 不存在").arg(row.rtuTag), rtu))
        return false;

    // The indexes follow the order of the SELECT above: rtu[1] is LOCATION_ID. The device takes
    // its location and subsystem from its RTU, and an empty description falls back to the name.
    device = {
        {"TAG_NAME", row.fesDeviceTag()},
        {"DEV_NAME", row.deviceName},
        {"DEV_DESC", row.deviceDescription.isEmpty() ? row.deviceName : row.deviceDescription},
        {"RTU_TAG", row.rtuTag},
        {"RTU_NO", rtu[0]},
        {"LOCATION_ID", rtu[1]},
        {"SUB_SYSTEM", rtu[2]},
        {"DEV_TP_NAME", m_templates.fesTemplate.tag},
        {"DEV_TYPE_ID", m_templates.fesTemplate.deviceType}};
    return true;
}

bool KitBuilder::readBackDevices(const Row &row, QVector<Match> &devices)
{
    QStringList group;
    if (!readRecord("SELECT DESCRIPTION, LOCATION_ID, SUB_SYSTEM, REGION_ID FROM dev_group "
                    "WHERE TAG_NAME = ?",
                    row.groupTag, Worker::tr("设备组 %1 不存在").arg(row.groupTag), group))
        return false;

    const QString title = group[0].isEmpty() ? Common::getAfterLastDot(row.groupTag) : group[0];
    const ColMgrDataList &columns = m_backDevices->getHeadCols();
    // The joined title can outgrow the column, so it is cut to the length in the table definition.
    const int length = columns.value(columns.findCol("DESCRIPTION")).length;
    for (const Template &from : m_templates.backTemplates) {
        devices.append({{"TAG_NAME", kitDeviceTag(row.groupTag, from.tag)},
                        {"DESCRIPTION", cutToLength(title + ' ' + from.description, length)},
                        {"GROUP_TAG_NAME", row.groupTag},
                        {"LOCATION_ID", group[1]},
                        {"SUB_SYSTEM", group[2]},
                        {"REGION_ID", group[3]},
                        {"DEV_TP_NAME", from.tag},
                        {"DEV_TYPE", from.deviceType}});
    }
    return true;
}

bool KitBuilder::relateDevices(const Row &row)
{
    struct Device
    {
        QString tag;
        QVector<BackPoint> points;
    };
    for (const RelationInfo &relation : relations()) {
        QVector<Device> devices;
        bool anyPoint = false;
        for (const Template &from : m_templates.backTemplates) {
            Device device{kitDeviceTag(row.groupTag, from.tag), {}};
            // The dot closes the device's tag: without it, the points of "G_T10" would be read for
            // "G_T1" too.
            if (!readBackPoints(relation, device.tag + '.', device.points))
                return failAt(m_backDevices->title(), device.tag);
            anyPoint = anyPoint || !device.points.isEmpty();
            devices.append(device);
        }
        FesDevicePoints fesDevice;
        // The front-end points are read only if some back-end point has this relation, and then
        // once for all templates.
        if (anyPoint && !fesDevice.read(relation, row.fesDeviceTag()))
            return failAt(m_fesDevices->title(), row.fesDeviceTag());

        for (const Device &device : std::as_const(devices)) {
            if (!relateDevice(relation, row.rtuTag, device.points, fesDevice))
                return failAt(m_backDevices->title(), device.tag);
        }
    }
    return true;
}

bool KitBuilder::relateDevice(const RelationInfo &relation, const QString &rtuTag,
                              const QVector<BackPoint> &points, const FesDevicePoints &fesDevice)
{
    QVector<RelationChange> changes;
    for (const BackPoint &point : points) {
        const RelationChange change = relate(point, m_pointMaps[relation.kind], fesDevice);
        // A point with no number to store gets no statement and no RTU either.
        if (change.numbers.isEmpty())
            continue;
        changes.append(change);
        m_related.add(relation.group, rtuTag, point.tag);
    }
    // Leaves the RTU out, unlike relatingStatements(), because giveRtus() sets it later for many
    // points at once.
    return m_db->executeOnly(numberingStatements(relation, changes, CountChange::RaiseOnly));
}

// Must follow relateDevices() for all rows, as it writes only what has been collected by then.
bool KitBuilder::giveRtus()
{
    const QStringList rtuTags = m_related.rtuTags();
    return std::all_of(rtuTags.begin(), rtuTags.end(), [this](const QString &rtuTag) {
        return m_db->executeOnly(m_related.statements(rtuTag)) || failAt("RTU", rtuTag);
    });
}

bool KitBuilder::readRecord(const QString &statement, const QString &tag,
                            const QString &missingText, QStringList &record)
{
    QList<QStringList> rows;
    // A failed query sets no text of its own, so error() falls back to the database; an empty
    // result sets the caller's text.
    if (!TezDbDesign().getRows(statement, {tag}, rows))
        return false;
    // value(0) gives an empty list when there is no row, so a caller may index the record only
    // after true.
    record = rows.value(0);
    return !rows.isEmpty() || fail(missingText);
}

bool KitBuilder::addDevice(TezTableModel *model, const Match &values)
{
    return model->addRow(model->createRow(values), false)
           || failAt(model->title(), values["TAG_NAME"]);
}

bool KitBuilder::failAt(const QString &what, const QString &tag)
{
    // Copies the database's error at once, before another call can replace it.
    return fail(Worker::tr("%1 %2: %3").arg(what, tag, m_db->lastError()));
}

bool KitBuilder::fail(const QString &error)
{
    m_error = error;
    return false;
}

QString instantiate(const QString &kitTag, const QVector<Row> &rows)
{
    KitTemplates templates;
    if (const QString error = templates.read(kitTag); !error.isEmpty())
        return error;

    KitBuilder builder(templates);
    // The builder lives outside the lambda, so its error can still be asked for after the
    // transaction has ended.
    if (TezTableDataMgr::getInstance()->atomically([&] { return builder.build(kitTag, rows); }))
        return {};
    return Worker::tr("套件 %1 实例化失败\n%2").arg(templates.description, builder.error());
}

} // namespace

void Worker::instPluginByFesDev(const QString &kitTag, const QStringList &rtuTags,
                                const QStringList &groupTags, const QStringList &deviceNames,
                                const QStringList &deviceDescriptions)
{
    const int count = rtuTags.size();
    // The lists are indexed together below, so a shorter one would be read past its end.
    if (groupTags.size() != count || deviceNames.size() != count
        || deviceDescriptions.size() != count) {
        emit sigInstPluginResult(tr("套件 %1 的各项配置行数不一致").arg(kitTag));
        return;
    }

    QVector<Row> rows;
    for (int row = 0; row < count; ++row)
        rows.append({rtuTags[row], groupTags[row], deviceNames[row], deviceDescriptions[row]});
    emit sigInstPluginResult(instantiate(kitTag, rows));
}
