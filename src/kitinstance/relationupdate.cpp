#include "relationupdate.h"

#include "data/tezdbdesign.h"
#include "data/teztabledatamgr.h"
#include "transaction.h"

namespace {

constexpr Common::FesPtTempType clearedKinds[] = {Common::FesAcc, Common::FesAna, Common::FesMix,
                                                  Common::FesDig};
constexpr Common::FesPtTempType passes[] = {Common::FesAcc,     Common::FesAnaCtrl, Common::FesAna,
                                            Common::FesMixCtrl, Common::FesMix,     Common::FesDig,
                                            Common::FesDigCtrl};

QString checkExistence(const InstanceRow &row)
{
    const struct
    {
        QString table;
        QString tag;
        QString failedText;
        QString missingText;
    } lookups[] = {
        {"fes_channel_para", row.channelTag, RelationUpdate::tr("查询通道失败"),
         RelationUpdate::tr("通道 %1 不存在")},
        {"fes_rtu_para", row.rtuTag, RelationUpdate::tr("查询RTU失败"),
         RelationUpdate::tr("RTU %1 不存在")},
        {"dev_group", row.groupTag, RelationUpdate::tr("查询设备组失败"),
         RelationUpdate::tr("设备组 %1 不存在")},
        {"fes_dev_info", row.deviceTag, RelationUpdate::tr("查询前置设备失败"),
         RelationUpdate::tr("前置设备 %1 不存在")},
    };
    for (const auto &[table, tag, failedText, missingText] : lookups) {
        bool exists = false;
        if (!TezDbDesign().isExistTag(table, tag, exists))
            return failedText;
        if (!exists)
            return missingText.arg(Common::getAfterLastDot(tag));
    }
    return {};
}

/// A point belongs to a group by its tag alone: "<group tag>_<device>.<point>". The inputs of a
/// device that is tagged just like the group belong to it as well.
bool readGroupPoints(const RelationInfo &relation, const QString &groupTag,
                     QVector<BackPoint> &points)
{
    return readBackPoints(relation, groupTag + '_', points)
           && (relation.isControl() || readBackPoints(relation, groupTag + '.', points));
}

/// Whether a component leads to another point of the device than the kit names.
bool isStale(const BackPoint &point, int component, const KitPointMap &kit,
             const FesDevicePoints &device)
{
    const int number = point.numbers[component];
    const QString current = device.getFesPointTpName(number);
    if (current.isEmpty() || !kit.hasRowFor(point.templatePoint))
        return false;

    const QString expected = kit.getKitFesPointName(point.templatePoint, component);
    if (current.toLower() == expected.toLower())
        return false;
    // A template point that was re-tagged without its devices leaves them an old link. The relation
    // is good all the same, and no pass could fill it again.
    return !device.isOrphan(number) || device.numberOf(expected) != unrelated;
}

/// What an unrelated point gets; no numbers if the kit or the device has nothing for it.
RelationChange fill(const BackPoint &point, const KitPointMap &kit, const FesDevicePoints &device)
{
    const QString templatePoint =
        point.templatePoint.section('.', 0, 0) + '.' + Common::getAfterLastDot(point.templatePoint);
    const int first = device.numberOf(kit.getKitFesPointName(templatePoint, 0));
    const int second = device.numberOf(kit.getKitFesPointName(templatePoint, 1));
    if (first == unrelated)
        return {};
    if (second == unrelated)
        return {point.tag, {{0, first}}};

    // Higher components that are still related go on counting.
    int count = point.numbers.size();
    while (count > 2 && point.numbers[count - 1] == unrelated)
        --count;
    return {point.tag, {{0, first}, {1, second}}, count};
}

} // namespace

QString RelationUpdate::prepareRelateData(InstanceInput input)
{
    m_devGroupRelateMap.clear();
    if (const QString error = input.buildTags(); !error.isEmpty())
        return error;

    for (const InstanceRow &row : std::as_const(input.checkedRows)) {
        QString finding = checkGroupName(row.groupName);
        if (finding.isEmpty())
            finding = checkExistence(row);
        if (!finding.isEmpty())
            return finding;
        m_devGroupRelateMap.insert(row.groupTag, row);
    }
    return {};
}

bool RelationUpdate::run()
{
    m_failed = false;
    // The transaction only saves commits: it is stored even when a row has failed.
    return resetChangedRelations() && inTransaction([this] {
               for (const Common::FesPtTempType kind : passes)
                   fillRelations(relationInfo(kind));
               return !m_failed;
           });
}

bool RelationUpdate::resetChangedRelations()
{
    QStringList statements;
    for (const Common::FesPtTempType kind : clearedKinds) {
        const RelationInfo &relation = relationInfo(kind);
        forEachGroup(relation, [&](const Group &group) {
            for (int component = 0; component < relation.numberColumns.size(); ++component) {
                QStringList staleTags;
                for (const BackPoint &point : group.points) {
                    if (isStale(point, component, group.kit, group.device))
                        staleTags.append(point.tag);
                }
                if (!staleTags.isEmpty())
                    statements.append(clearingStatement(relation, component, staleTags));
            }
        });
    }
    return TezTableDataMgr::getInstance()->executeOnly(statements);
}

void RelationUpdate::fillRelations(const RelationInfo &relation)
{
    forEachGroup(relation, [&](const Group &group) {
        QVector<RelationChange> changes;
        for (const BackPoint &point : group.points) {
            if (point.numbers.first() != unrelated)
                continue;
            const RelationChange change = fill(point, group.kit, group.device);
            if (!change.numbers.isEmpty())
                changes.append(change);
        }
        if (!changes.isEmpty())
            store(relation, group.rtuTag, withoutOtherRtus(relation, group.rtuTag, changes));
    });
}

/// A point has one RTU for all its numbers. With another, an output that it keeps would drive
/// whatever has that number there.
QVector<RelationChange> RelationUpdate::withoutOtherRtus(const RelationInfo &relation,
                                                         const QString &rtuTag,
                                                         const QVector<RelationChange> &changes)
{
    QStringList tags;
    for (const RelationChange &change : changes)
        tags.append(change.pointTag);
    QStringList refused;
    if (!readPointsOnOtherRtus(relation.group, tags, rtuTag, refused)) {
        m_failed = true;
        return {};
    }

    QVector<RelationChange> allowed;
    for (const RelationChange &change : changes) {
        if (!refused.contains(change.pointTag))
            allowed.append(change);
    }
    if (!refused.isEmpty()) {
        m_failed = true;
        TezTableDataMgr::getInstance()->reportError(
            tr("测点 %1 仍关联着其他RTU的前置点, 不能关联到 %2").arg(refused.join(", "), rtuTag));
    }
    return allowed;
}

/// All points at once or, if that fails, one by one, so that a bad row costs only itself.
void RelationUpdate::store(const RelationInfo &relation, const QString &rtuTag,
                           const QVector<RelationChange> &changes)
{
    const auto write = [&](const QVector<RelationChange> &some) {
        return TezTableDataMgr::getInstance()->executeOnly(
            relatingStatements(relation, rtuTag, some, CountChange::Exact));
    };
    if (write(changes))
        return;
    for (const RelationChange &change : changes) {
        if (!write({change}))
            m_failed = true;
    }
}

/// Passes over a group that cannot be read.
void RelationUpdate::forEachGroup(const RelationInfo &relation,
                                  const std::function<void(const Group &)> &work)
{
    QHash<QString, KitPointMap> kits;
    for (const InstanceRow &row : std::as_const(m_devGroupRelateMap)) {
        if (!kits.contains(row.kitTag) && !kits[row.kitTag].read(relation, row.kitTag))
            m_failed = true;

        Group group{row.rtuTag, kits[row.kitTag], {}, {}};
        if (readGroupPoints(relation, row.groupTag, group.points)
            && group.device.read(relation, row.deviceTag))
            work(group);
        else
            m_failed = true;
    }
}
