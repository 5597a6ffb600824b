#pragma once

#include <QObject>
#include <QStringList>

/// Makes devices from kits, on the calling thread and its connection.
class Worker : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// The four lists hold one entry per row; the RTUs and the groups exist. Each row gets the
    /// front-end device "<RTU tag>.<name>", the device "<group tag>_<template tag>" for each
    /// back-end template of the kit, their points, and every relation that the kit names.
    /// All rows are stored, or none.
    void instPluginByFesDev(const QString &kitTag, const QStringList &rtuTags,
                            const QStringList &groupTags, const QStringList &deviceNames,
                            const QStringList &deviceDescriptions);

signals:
    /// Ends each instPluginByFesDev(), with the cause of its failure or an empty text.
    void sigInstPluginResult(const QString &error);
};
