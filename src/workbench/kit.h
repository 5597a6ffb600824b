#pragma once

#include <QStringList>
#include <QVector>

/// A kit or a template, as a list or the kit tree shows it.
struct Entry
{
    QString tag;
    QString description;
};

/// A back-end template of a kit and the front-end templates under it.
struct KitMember
{
    Entry backTemplate;
    QVector<Entry> fesTemplates;
};
