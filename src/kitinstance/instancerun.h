#pragma once

#include "instanceinput.h"

#include <QCoreApplication>
#include <QMap>

#include <functional>

class TezTableModel;

/// The steps that instantiate checked input, to be taken in the order in which they stand here.
/// Each stores its work by itself, and it stays when a later step fails.
class InstanceRun
{
    Q_DECLARE_TR_FUNCTIONS(InstanceRun)

public:
    explicit InstanceRun(const InstanceInput &input);

    /// These two add what is missing and give what exists the table's description.
    bool createChannels();
    bool createRtus();
    bool createDevGroups();
    /// What the step that failed has to tell the user; may be empty.
    QString stepMessage() const { return m_stepMessage; }

    int kitCount() const { return m_pluginFesDevMap.size(); }
    /// Hands the kits to the worker, on any thread, and calls \a kitDone after each with its
    /// position. Stops at the first failure and returns it in words for the user.
    QString createDevices(const std::function<void(int)> &kitDone) const;

private:
    /// Values by column name.
    using Record = QMap<QString, QString>;

    void collectCheckedRows();
    bool hasPlace();
    bool addOrDescribe(TezTableModel *model, const QVector<Record> &records,
                       const QString &numberColumn, qint64 nextNumber);
    bool addRecords(TezTableModel *model, const QVector<Record> &records, bool show);
    bool fail(const QString &message);

    const InstanceInput m_input;
    /// The first row that names each channel, each RTU of a channel tag and each group.
    InstanceRows m_chanList;
    QMap<QString, InstanceRows> m_chanRtuMap;
    InstanceRows m_devGroupList;
    /// All rows, by kit tag.
    QMap<QString, InstanceRows> m_pluginFesDevMap;
    QString m_stepMessage;
};

/// Returns the failure to read the location's tag, in words for the user.
QString checkLocation(const QString &locationId);
