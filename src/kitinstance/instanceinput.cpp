/*
 * Turns the names of the checked rows into dotted tags and refuses names that would spoil them.
 * buildTags reads the place through readPlaceTags, stops if there are no rows to work on, and
 * writes the tags into the rows themselves.
 */
#include "instanceinput.h"

#include "common.h"
#include "data/tezdbdesign.h"
#include "tr.h"

namespace {

QString refuseIfItHas(QChar character, const QString &name)
{
    return name.contains(character) || Common::characterBarredFromName(name)
               ? Tr::tr("名称 %1 含有非法字符").arg(name)
               : QString();
}

} // namespace

QString InstanceInput::buildTags()
{
    QString locationTag;
    QString subsystemTag;
    if (const QString error = readPlaceTags(*this, locationTag, subsystemTag); !error.isEmpty())
        return error;
    if (tableIsEmpty)
        return Tr::tr("需至少添加一条配置信息");
    if (checkedRows.isEmpty())
        return Tr::tr("需至少勾选一条配置信息");

    placeTag = locationTag + '.' + subsystemTag;
    // Each tag builds on the one before it. Location "L", subsystem "S", group "G", channel "C",
    // RTU "R" and device "D" give "L.G", "L.S.C", "L.S.C.R" and "L.S.C.R.D"; the group's tag
    // leaves out the subsystem.
    for (InstanceRow &row : checkedRows) {
        row.groupTag = locationTag + '.' + row.groupName;
        row.channelTag = placeTag + '.' + row.channelName;
        row.rtuTag = row.channelTag + '.' + row.rtuName;
        row.deviceTag = row.rtuTag + '.' + row.deviceName;
    }
    return {};
}

QString readPlaceTags(const InstanceInput &input, QString &locationTag, QString &subsystemTag)
{
    const TezDbDesign design;
    QString description;
    if (design.getLoactionTagName(input.locationId, description, locationTag)
        && design.getSubSysTemTagName(input.subsystemId, subsystemTag))
        return {};
    return Tr::tr("获取车站信息和专业信息失败");
}

QString checkName(const QString &name)
{
    return refuseIfItHas('.', name);
}

QString checkGroupName(const QString &name)
{
    // refuseIfItHas tests one character, so a name with a dot goes to checkName, which refuses it.
    return name.contains('.') ? checkName(name) : refuseIfItHas('_', name);
}
