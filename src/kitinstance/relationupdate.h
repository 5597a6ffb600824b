#pragma once

#include "instanceinput.h"
#include "workers/pointrelations.h"

#include <QCoreApplication>

#include <functional>

/// Brings the point relations of existing device groups into line with their kits.
///
/// Control outputs are filled but never cleared. Of a digital point only components 1 and 2 are
/// filled, the second only together with the first. A point that keeps a relation on another RTU is
/// not filled, and fails the update.
class RelationUpdate
{
    Q_DECLARE_TR_FUNCTIONS(RelationUpdate)

public:
    /// Checks that all that the rows name exists. Returns the first finding, in words for the user.
    QString prepareRelateData(InstanceInput input);
    /// Clears, then fills. False if anything failed; what succeeded stays.
    bool run();

private:
    /// The points of one device group, and what they are to be related by.
    struct Group
    {
        QString rtuTag;
        const KitPointMap &kit;
        FesDevicePoints device;
        QVector<BackPoint> points;
    };

    bool resetChangedRelations();
    void fillRelations(const RelationInfo &relation);
    QVector<RelationChange> withoutOtherRtus(const RelationInfo &relation, const QString &rtuTag,
                                             const QVector<RelationChange> &changes);
    void store(const RelationInfo &relation, const QString &rtuTag,
               const QVector<RelationChange> &changes);
    void forEachGroup(const RelationInfo &relation, const std::function<void(const Group &)> &work);

    /// By device-group tag, the last row that names the group.
    QMap<QString, InstanceRow> m_devGroupRelateMap;
    bool m_failed = false;
};
