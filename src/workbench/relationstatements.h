#pragma once

#include "kit.h"

class QJsonObject;

/// The updates of a kit's point maps that the rules imply for one member.
struct RelationStatements
{
    QStringList updates;
    /// False when the points of some kind could not be read; that kind has no updates.
    bool complete = true;
};

/// Only reads. The updates of the control kinds come after those of the inputs.
RelationStatements relationStatements(const QString &kitTag, const KitMember &member,
                                      const QJsonObject &rules);
