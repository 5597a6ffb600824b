/*
 * Decides whether the checked rows can be instantiated and words the first obstacle for the user.
 * checkInstInput lets the input build its tags, then runs the checks in a fixed order until one
 * returns a text. The later checks rely on the earlier ones: the table lookups need the built
 * tags, and the name checks expect filled names. An empty string means that nothing was found.
 */
#include "instancecheck.h"

#include "data/tezcheckrole.h"
#include "data/tezdbdesign.h"
#include "data/teztabledatamgr.h"
#include "data/teztablemodel.h"
#include "tr.h"
#include "workers/kittemplates.h"

#include <QSet>

namespace {

QString groupExistsText(const QString &tag)
{
    return Tr::tr("错误：后台设备%1 已经存在").arg(tag);
}

QString fesDeviceExistsText(const QString &tag)
{
    return Tr::tr("错误：前置设备%1 已经存在").arg(tag);
}

/// Empty while no row of \a table has that tag; \a takenText when one has, the reason when the
/// table cannot be asked.
QString checkTagIsFree(const QString &table, const QString &tag, const QString &takenText)
{
    bool exists = false;
    // The return value tells whether the query worked, and exists counts only after that. A failed
    // query thus yields a text too and stops the run instead of passing for a free tag.
    if (!TezDbDesign().isExistTag(table, tag, exists))
        return Tr::tr("查询%1失败: %2").arg(tag, TezTableDataMgr::getInstance()->lastError());
    return exists ? takenText : QString();
}

QString checkFilled(const InstanceInput &input)
{
    // Each line ties a table column to the row's field, so that the message can name the column by
    // its title. The descriptions of group, device, channel and RTU are not listed and may stay
    // empty.
    static const struct
    {
        InstanceTable::Column column;
        QString InstanceRow::*value;
    } required[] = {
        {InstanceTable::Kit, &InstanceRow::kitDescription},
        {InstanceTable::GroupName, &InstanceRow::groupName},
        {InstanceTable::DeviceName, &InstanceRow::deviceName},
        {InstanceTable::ChannelName, &InstanceRow::channelName},
        {InstanceTable::RtuName, &InstanceRow::rtuName},
    };
    for (const InstanceRow &row : input.checkedRows) {
        for (const auto &[column, value] : required) {
            // tableRow counts from 0 and the user from 1, so tableRow 4 is reported as row 5.
            if ((row.*value).isEmpty())
                return Tr::tr("存在配置项为空") + '\n'
                       + Tr::tr("第%1行的\"%2\"")
                             .arg(QString::number(row.tableRow + 1),
                                  input.columnTitles.value(column));
        }
    }
    return {};
}

QString checkNames(const InstanceInput &input)
{
    for (const InstanceRow &row : input.checkedRows) {
        // Group names go through the stricter check. All four results are computed first, then the
        // first refusal in this order is returned.
        for (const QString &finding : {checkGroupName(row.groupName), checkName(row.deviceName),
                                       checkName(row.channelName), checkName(row.rtuName)}) {
            if (!finding.isEmpty())
                return finding;
        }
    }
    return {};
}

/// Imported texts may be longer than the columns that are to hold them.
QString checkLengths(const InstanceInput &input)
{
    static const struct
    {
        const char *definition;
        const char *column;
        QString InstanceRow::*value;
    } targets[] = {
        {"DEV_GROUP.xml", "TAG_NAME", &InstanceRow::groupTag},
        {"DEV_GROUP.xml", "DESCRIPTION", &InstanceRow::groupDescription},
        {"FES_DEV_INFO.xml", "DEV_NAME", &InstanceRow::deviceName},
        {"FES_DEV_INFO.xml", "DEV_DESC", &InstanceRow::deviceDescription},
        {"FES_CHANNEL_PARA.xml", "CHAN_NAME", &InstanceRow::channelName},
        {"FES_CHANNEL_PARA.xml", "DESCRIPTION", &InstanceRow::channelDescription},
        {"FES_RTU_PARA.xml", "RTU_NAME", &InstanceRow::rtuName},
        {"FES_RTU_PARA.xml", "DESCRIPTION", &InstanceRow::rtuDescription},
    };
    for (const auto &[definition, column, value] : targets) {
        const TezTableModel *model = TezTableDataMgr::getInstance()->createModel(definition);
        const int index = model ? model->getHeadCols().findCol(column) : -1;
        if (index < 0)
            continue; // The step that needs the definition reports it.
        for (const InstanceRow &row : input.checkedRows) {
            // checkValue takes a whole table row, so one is made from this single value and
            // checked at its column only.
            const QString finding =
                TezCheckRole::checkValue(model, index, model->createRow({{column, row.*value}}));
            if (!finding.isEmpty())
                return Tr::tr("%1 %2: %3").arg(model->title(), row.*value, finding);
        }
    }
    return {};
}

QString checkGroupsAndFesDevicesAreNew(const InstanceInput &input)
{
    // Holds the device tags of the rows already passed. The tables do not know them yet, so a
    // duplicate within the input shows up only here. Group tags are compared with the table alone,
    // because several rows may share a new group.
    QSet<QString> deviceTags;
    for (const InstanceRow &row : input.checkedRows) {
        if (const QString finding =
                checkTagIsFree("dev_group", row.groupTag, groupExistsText(row.groupTag));
            !finding.isEmpty())
            return finding;
        // For place "L.S", channel "C", RTU "R" and device "D" both "L.S.D" and "L.S.C.R.D" must
        // be free.
        for (const QString &tag : {input.placeTag + '.' + row.deviceName, row.deviceTag}) {
            if (deviceTags.contains(tag))
                return fesDeviceExistsText(tag);
            if (const QString finding =
                    checkTagIsFree("fes_dev_info", tag, fesDeviceExistsText(tag));
                !finding.isEmpty())
                return finding;
        }
        deviceTags.insert(row.deviceTag);
    }
    return {};
}

/// Two kits may share a group as long as they share no back-end template.
QString checkKitsAndTheirDevices(const InstanceInput &input)
{
    // Each kit is read once, however many rows use it. The operator[] below creates the entry that
    // read() fills, so contains() holds for the next row with the same kit.
    QHash<QString, KitTemplates> kits;
    QSet<QString> deviceTags;
    for (const InstanceRow &row : input.checkedRows) {
        if (!kits.contains(row.kitTag)) {
            if (const QString error = kits[row.kitTag].read(row.kitTag); !error.isEmpty())
                return error;
        }
        for (const KitTemplates::Template &each : std::as_const(kits[row.kitTag].backTemplates)) {
            const QString tag = kitDeviceTag(row.groupTag, each.tag);
            // Two rows with the same kit and group collide here at the first template, since they
            // lead to the same tags. Rows with different kits in one group collide only where a
            // template tag is common to both.
            if (deviceTags.contains(tag))
                return groupExistsText(row.groupTag);
            if (const QString finding = checkTagIsFree("dev_info", tag, groupExistsText(tag));
                !finding.isEmpty())
                return finding;
            deviceTags.insert(tag);
        }
    }
    return {};
}

} // namespace

QString checkInstInput(InstanceInput &input)
{
    QString finding = input.buildTags();
    // The loop runs on after a finding but calls no further check, so the first text is kept.
    for (const auto check : {checkFilled, checkNames, checkLengths, checkGroupsAndFesDevicesAreNew,
                             checkKitsAndTheirDevices}) {
        if (finding.isEmpty())
            finding = check(input);
    }
    return finding;
}
