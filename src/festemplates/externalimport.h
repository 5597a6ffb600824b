#pragma once

#include <QStringList>

/// Makes front-end templates of the external system's data. Each call returns its failure in words
/// for the user.
namespace ExternalImport {

/// Converts the CSV file of one device model and imports it, all or nothing. \a templateTag, if
/// given, receives the tag of the new template.
QString importFromCsv(const QString &csvPath, const QString &subsystem, const QString &deviceTypeId,
                      QString *templateTag = nullptr);

/// The device models of a forwarding-data export.
struct DeviceModels
{
    /// Holds "<name>.csv" for each model.
    QString folder;
    /// Sorted, each once.
    QStringList names;
};

/// Converts the export. One without any model is a failure.
QString readDeviceModels(const QString &exportPath, DeviceModels &models);

struct ChosenModel
{
    QString csvPath;
    QString deviceTypeId;
};

/// Imports each model in turn, then puts "TEMP_" before the tags of the new templates. After a
/// failed import, those before it stay as they were imported; so does one that cannot be renamed.
QString importDeviceModels(const QList<ChosenModel> &models);

} // namespace ExternalImport
