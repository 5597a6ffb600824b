/*
 * Brings a project up step by step and closes it again. openProject() first closes the current
 * project, then sets the home, makes the engine, prepares folders and configuration, opens the log
 * and checks the table definitions. Only after that does Connection get the engine and the
 * database its setup. An error text is handed back from the first step that fails, and an empty
 * one means success.
 */
#include "project.h"

#include "common.h"
#include "data/connection.h"
#include "data/databasesetup.h"
#include "data/engine.h"
#include "logger.h"
#include "tr.h"
#include "workers/tezcontrolmgr.h"

#include <QDirIterator>
#include <QLockFile>

namespace {

constexpr int setUpLockTimeoutMs = 30'000;

QString cannotWrite(const QString &path)
{
    return Tr::tr("无法写入 %1").arg(path);
}

bool copyShippedFile(const QString &resource, const QString &path)
{
    QFile source(resource);
    QFile target(path);
    if (!QDir().mkpath(QFileInfo(path).path()) || !source.open(QIODevice::ReadOnly)
        || !target.open(QIODevice::WriteOnly))
        return false;
    const QByteArray content = source.readAll();
    // write() may only fill the buffer, so a full disk can show up first in flush().
    return target.write(content) == content.size() && target.flush();
}

/// config/ appears whole or not at all, and is never touched once it is there.
QString installConfig(const QDir &home)
{
    if (home.exists("config"))
        return {};
    QLockFile lock(home.filePath("config.lock"));
    if (!lock.tryLock(setUpLockTimeoutMs))
        return cannotWrite(home.path());
    // Another process may have installed the folder while this one waited for the lock.
    if (home.exists("config"))
        return {};

    const QDir shipped(":/config");
    QDir staged(home.filePath("config.new"));
    // Clears what an interrupted installation left behind, so that no stale file gets into
    // config/.
    staged.removeRecursively();
    for (QDirIterator files(shipped.path(), QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();) {
        const QString resource = files.next();
        const QString path = staged.filePath(shipped.relativeFilePath(resource));
        if (!copyShippedFile(resource, path))
            return cannotWrite(path);
    }
    // Both names are in the home folder, so the finished copy appears in a single step.
    if (!QDir().rename(staged.path(), home.filePath("config")))
        return cannotWrite(home.filePath("config"));
    return {};
}

QString prepareHome(const QDir &home)
{
    // mkpath() also succeeds for a folder that exists, hence the separate test for writing.
    for (const char *folder : {"data", "log"}) {
        if (!home.mkpath(folder) || !QFileInfo(home.filePath(folder)).isWritable())
            return cannotWrite(home.filePath(folder));
    }
    return installConfig(home);
}

} // namespace

QString openProject(const ProjectOptions &options)
{
    closeProject();
    Common::setArdoHome(options.home);
    const QDir home(Common::getArdoHome());

    QString error;
    const auto engine =
        Engine::create(options.databaseUrl, home.filePath("data/project.db"), error);
    if (!engine)
        return error;
    if (error = prepareHome(home); !error.isEmpty())
        return error;
    tez_public::openLog(home.filePath("log/plantforge.log"));
    if (error = checkTableDefinitions(); !error.isEmpty())
        return error;

    Connection::setEngine(engine);
    error = setUpDatabase(*engine, options.withSample);
    // The engine is already set here, unlike at the earlier returns, so a failure has to undo it.
    if (!error.isEmpty())
        closeProject();
    return error;
}

void closeProject()
{
    // The batch is aborted while the engine is still set, before the connection goes.
    TezControlMgr::getInstance()->control()->abortBatchDev();
    Connection::setEngine(nullptr);
}
