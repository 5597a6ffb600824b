#pragma once

#include <QStringList>
#include <QVector>

namespace InstanceTable {

/// The columns of the instantiation table, in their order.
enum Column {
    Kit,
    GroupName,
    GroupDescription,
    DeviceName,
    DeviceDescription,
    ChannelName,
    ChannelDescription,
    RtuName,
    RtuDescription,
};

} // namespace InstanceTable

/// A row of the instantiation table.
struct InstanceRow
{
    QString kitTag;
    QString kitDescription;
    QString groupName;
    QString groupDescription;
    QString deviceName;
    QString deviceDescription;
    QString channelName;
    QString channelDescription;
    QString rtuName;
    QString rtuDescription;
    /// Where the row stands in the table, from 0.
    int tableRow;

    // What InstanceInput::buildTags() makes of the names.
    QString groupTag = {};
    QString channelTag = {};
    QString rtuTag = {};
    QString deviceTag = {};
};

using InstanceRows = QVector<InstanceRow>;

/// What the user has entered for one of the dialog's two actions.
struct InstanceInput
{
    QString locationId;
    QString subsystemId;
    bool tableIsEmpty = true;
    InstanceRows checkedRows;
    /// The table's column titles, by InstanceTable::Column.
    QStringList columnTitles;

    /// The tags of the location and the subsystem, joined by a dot.
    QString placeTag;

    /// Gives the rows their tags. Returns why there is nothing to work on, in words for the user.
    QString buildTags();
};

/// Returns the failure to read the two tags, in words for the user.
QString readPlaceTags(const InstanceInput &input, QString &locationTag, QString &subsystemTag);

// Imported names have passed no editor. Both return the refusal, in words for the user.

/// A dot or a control character would break the tag.
QString checkName(const QString &name);
/// Moreover, a device's tag names its group up to the first "_".
QString checkGroupName(const QString &name);
