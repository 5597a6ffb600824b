#pragma once

#include <QString>
#include <QVector>

/// The templates from which a kit makes its devices.
struct KitTemplates
{
    struct Template
    {
        QString tag;
        QString description;
        QString deviceType;
        /// What the database makes for each device of it: points, settings and data blocks.
        int rowsPerDevice = 0;
    };

    /// Returns why the kit cannot be instantiated, in words for the user.
    QString read(const QString &kitTag);

    QString description;
    QVector<Template> backTemplates;
    Template fesTemplate;
};

/// The tag of the device that a kit makes in a group from one of its back-end templates.
QString kitDeviceTag(const QString &groupTag, const QString &templateTag);
