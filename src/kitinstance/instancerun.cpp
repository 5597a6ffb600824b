/*
 * Stores the checked rows as channels, RTUs, device groups and finally devices, the last through a
 * Worker. The constructor sorts the rows into lists without duplicates, from which the steps build
 * their records. The order of the steps matters because createRtus looks up the numbers of stored
 * channels and createDevGroups those of stored RTUs. The storing steps return false on failure
 * and, where they have one, leave a message through fail(), while createDevices returns its error
 * directly.
 */
#include "instancerun.h"

#include "common.h"
#include "data/sqltext.h"
#include "data/tezdbdesign.h"
#include "data/teztabledatamgr.h"
#include "data/teztablemodel.h"
#include "transaction.h"
#include "workers/worker.h"

#include <QSet>

namespace {

using Column = QString InstanceRow::*;

/// Keeps the first row for each value of \a column.
InstanceRows uniqueRowsByColumn(const InstanceRows &rows, Column column)
{
    InstanceRows unique;
    QSet<QString> seen;
    for (const InstanceRow &row : rows) {
        if (!seen.contains(row.*column))
            unique.append(row);
        seen.insert(row.*column);
    }
    return unique;
}

QStringList valuesOf(const InstanceRows &rows, Column column)
{
    QStringList values;
    for (const InstanceRow &row : rows)
        values.append(row.*column);
    return values;
}

bool readNextNumber(const QString &selectHighest, qint64 &number)
{
    int highest = 0;
    bool isNull = false;
    const bool read = TezDbDesign().getMax(selectHighest, highest, isNull);
    // An empty table gives null and numbering starts at 0; a highest number of 41 gives 42.
    // Widening before the addition keeps the largest int from overflowing.
    number = isNull ? 0 : qint64(highest) + 1;
    return read;
}

TezTableModel *createModel(const QString &name)
{
    return TezTableDataMgr::getInstance()->createModel(name);
}

} // namespace

QString checkLocation(const QString &locationId)
{
    QString description;
    QString tag;
    if (TezDbDesign().getLoactionTagName(locationId, description, tag))
        return {};
    return InstanceRun::tr("获取车站标签信息失败");
}

InstanceRun::InstanceRun(const InstanceInput &input)
    : m_input(input)
{
    collectCheckedRows();
}

void InstanceRun::collectCheckedRows()
{
    const InstanceRows &rows = m_input.checkedRows;
    // The rows need their tags by now: with empty ones they would all count as one channel, one
    // RTU and one group. Three rows on one channel with two RTUs leave one row in m_chanList and
    // two under that channel in m_chanRtuMap.
    m_chanList = uniqueRowsByColumn(rows, &InstanceRow::channelTag);
    m_devGroupList = uniqueRowsByColumn(rows, &InstanceRow::groupTag);
    for (const InstanceRow &row : uniqueRowsByColumn(rows, &InstanceRow::rtuTag))
        m_chanRtuMap[row.channelTag].append(row);
    for (const InstanceRow &row : rows)
        m_pluginFesDevMap[row.kitTag].append(row);
}

bool InstanceRun::createChannels()
{
    TezTableModel *model = hasPlace() ? createModel("FES_CHANNEL_PARA.xml") : nullptr;
    if (!model)
        return false;
    qint64 nextNumber = 0;
    if (!readNextNumber("SELECT max(CHAN_NO) FROM fes_channel_para;", nextNumber))
        return fail(tr("获取通道号不成功!"));

    QVector<Record> channels;
    for (const InstanceRow &row : std::as_const(m_chanList)) {
        channels.append({{"TAG_NAME", row.channelTag},
                         {"CHAN_NAME", row.channelName},
                         {"DESCRIPTION", row.channelDescription}});
    }
    return addOrDescribe(model, channels, "CHAN_NO", nextNumber);
}

bool InstanceRun::createRtus()
{
    TezTableModel *model = hasPlace() ? createModel("FES_RTU_PARA.xml") : nullptr;
    qint64 nextNumber = 0;
    if (!model || !readNextNumber("SELECT max(RTU_NO) FROM FES_RTU_PARA;", nextNumber))
        return false;

    QVector<Record> rtus;
    for (const QString &channelTag : valuesOf(m_chanList, &InstanceRow::channelTag)) {
        QString unused;
        QString channelNo;
        // The number is read back from the table because a channel that existed before has kept
        // its own, which createChannels does not hand on.
        if (!TezDbDesign().getChannelInfo(channelTag, unused, unused, channelNo))
            return fail(tr("获取通道号不成功"));
        for (const InstanceRow &row : m_chanRtuMap.value(channelTag)) {
            rtus.append({{"TAG_NAME", row.rtuTag},
                         {"RTU_NAME", row.rtuName},
                         {"DESCRIPTION", row.rtuDescription},
                         {"CHAN_TAG", channelTag},
                         {"CHAN_NO", channelNo}});
        }
    }
    return addOrDescribe(model, rtus, "RTU_NO", nextNumber);
}

bool InstanceRun::createDevGroups()
{
    TezTableModel *model = createModel(Common::createViewName(
        "DEV_GROUP.xml", sqlEquals("LOCATION_ID", m_input.locationId) + " and "
                             + sqlEquals("SUB_SYSTEM", m_input.subsystemId)));
    if (!model)
        return false;
    if (const QString error = checkLocation(m_input.locationId); !error.isEmpty())
        return fail(error);

    // Empty when the highest number cannot be read.
    bool numbered = false;
    qint64 nextNumber = model->getHeadCols()
                            .valueIn(model->createDefaultValue(true), "DEV_GROUP_NO")
                            .toLongLong(&numbered);
    // toLongLong() returns 0 for an empty text, so without the flag a failed read would pass for
    // group number 0.
    if (!numbered)
        return fail(tr("获取设备组号不成功: %1").arg(TezTableDataMgr::getInstance()->lastError()));
    QVector<Record> groups;
    for (const InstanceRow &row : std::as_const(m_devGroupList)) {
        QString unused;
        QString rtuNo;
        // The row is the first one that names the group, so a group whose rows lie on several RTUs
        // gets the number of the first.
        if (!TezDbDesign().getRtuDesc(row.rtuTag, unused, rtuNo, unused, unused))
            return false;
        groups.append({{"TAG_NAME", row.groupTag},
                       {"DESCRIPTION", row.groupDescription},
                       {"DEV_GROUP_NO", QString::number(nextNumber++)},
                       {"REGION_ID", "1"},
                       {"RTU_NO", rtuNo}});
    }
    // Groups are only inserted, never updated, as checkInstInput refuses a group tag that exists.
    return addRecords(model, groups, false);
}

QString InstanceRun::createDevices(const std::function<void(int)> &kitDone) const
{
    QString error;
    Worker worker;
    // A direct connection runs the lambda inside the emit, so a failure signalled during the call
    // below is in error when the loop tests it. A queued one would wait for an event loop.
    QObject::connect(
        &worker, &Worker::sigInstPluginResult, &worker, [&](const QString &text) { error = text; },
        Qt::DirectConnection);

    int position = 0;
    for (const InstanceRows &rows : m_pluginFesDevMap) {
        // The lists run in parallel: position i in each belongs to the same row, so none may drop
        // duplicates. rows is not empty, since a kit enters the map together with its first row.
        worker.instPluginByFesDev(rows.first().kitTag, valuesOf(rows, &InstanceRow::rtuTag),
                                  valuesOf(rows, &InstanceRow::groupTag),
                                  valuesOf(rows, &InstanceRow::deviceName),
                                  valuesOf(rows, &InstanceRow::deviceDescription));
        // Also called for a kit that failed, before the loop ends. Positions follow the sorted kit
        // tags, from 0.
        kitDone(position++);
        if (!error.isEmpty())
            break;
    }
    return error;
}

bool InstanceRun::hasPlace()
{
    QString unused;
    const QString error = readPlaceTags(m_input, unused, unused);
    // fail() returns false, so this line stores the message and the result at once. The tags
    // themselves are not needed here.
    return error.isEmpty() || fail(error);
}

bool InstanceRun::addOrDescribe(TezTableModel *model, const QVector<Record> &records,
                                const QString &numberColumn, qint64 nextNumber)
{
    const Identifier table{model->getTableName().toLower()};
    QStringList updates;
    QVector<Record> missing;
    for (Record record : records) {
        const QString tag = record["TAG_NAME"];
        bool exists = false;
        if (!TezDbDesign().isExistTag(table.name, tag, exists))
            return false;

        if (exists) {
            updates.append(sql("UPDATE %1 SET DESCRIPTION = '%2' WHERE TAG_NAME = '%3'", table,
                               record["DESCRIPTION"], tag));
        } else {
            // Only missing records use up a number. If 5 is next and the second of three records
            // exists, the first gets 5 and the third 6.
            record.insert(numberColumn, QString::number(nextNumber++));
            missing.append(record);
        }
    }
    // The new rows are added only after the updates have succeeded.
    return TezTableDataMgr::getInstance()->executeOnly(updates) && addRecords(model, missing, true);
}

bool InstanceRun::addRecords(TezTableModel *model, const QVector<Record> &records, bool show)
{
    QList<QStringList> rows;
    for (Record record : records) {
        // Place columns are set here for every table, so the callers leave them out of their
        // records.
        record.insert("LOCATION_ID", m_input.locationId);
        record.insert("SUB_SYSTEM", m_input.subsystemId);
        rows.append(model->createRow(record));
    }

    const TransactionResult result = inTransaction([&] {
        const bool added = model->addRows(rows, show);
        TezTableDataMgr::getInstance()->resetTransactionExe(added);
        return added;
    });
    // A transaction that did not start has its own error text; one that started and failed gets
    // the general message below.
    if (!result.started())
        return fail(result.startError);
    return result || fail(tr("此次修改失败,已启动回滚！"));
}

bool InstanceRun::fail(const QString &message)
{
    m_stepMessage = message;
    return false;
}
