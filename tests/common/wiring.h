#pragma once

#include <QStringList>

/// Follows each related number of a back-end device's points, through the point's RTU_TAG, to the
/// front-end point. One sorted line for each: "CB DOT_NO2 CB_CLOSED" names the point, the column
/// and the front-end template point, which is "?" unless it is on the device \a fesDeviceTag.
QStringList wiring(const QString &deviceTag, const QString &fesDeviceTag);

/// The wiring() that the sample's kit gives a feeder.
QStringList feederWiring();

/// Every row of the back-end point tables and of their relation and control tables.
QStringList backEndRows();
