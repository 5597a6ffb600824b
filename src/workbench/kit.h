#pragma once

#include "entry.h"

#include <QStringList>
#include <QVector>

/// A back-end template of a kit and the front-end templates under it.
struct KitMember
{
    Entry backTemplate;
    QVector<Entry> fesTemplates;
};
