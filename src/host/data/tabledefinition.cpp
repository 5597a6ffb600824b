/*
 * Keeps successfully parsed definition files in one process-wide, mutex-guarded cache, so that
 * threads share the same read-only objects.
 */
#include "data/tabledefinition.h"

#include "data/definitionreader.h"

#include <QFileInfo>
#include <QHash>
#include <QMutex>

std::shared_ptr<const TableDefinition> TableDefinition::load(const QString &path, QString &error)
{
    static QMutex mutex;
    static QHash<QString, std::shared_ptr<const TableDefinition>> parsed;
    const QMutexLocker lock(&mutex);

    // A file that has gone is read again, so that the caller learns why.
    if (parsed.contains(path) && QFileInfo::exists(path))
        return parsed.value(path);

    auto definition = std::make_shared<TableDefinition>();
    error = DefinitionReader().read(path, *definition);
    if (!error.isEmpty())
        return nullptr;
    // Only a success is kept, so a mended file is read at the next call.
    parsed.insert(path, definition);
    return definition;
}

QStringList TableDefinition::keyNames() const
{
    QStringList names;
    for (const int index : columns.keyIndexes())
        names.append(columns[index].name);
    return names;
}
