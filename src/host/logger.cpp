/*
 * Sends the program's records to one rolling file through a single named log4cplus logger.
 * openLog() sets the logger up and raises a flag last. log() gets that flag from getLogger() and
 * drops the record while it is down.
 */
#include "logger.h"

#include <QFile>

#include <log4cplus/fileappender.h>
#include <log4cplus/layout.h>

#include <atomic>

namespace tez_public {

namespace {

constexpr long maxFileSize = 10 * 1024 * 1024;
constexpr int keptFiles = 3;

std::atomic_bool logIsOpen{false};

log4cplus::Logger programLogger()
{
    return log4cplus::Logger::getInstance("plantforge");
}

} // namespace

void openLog(const QString &file)
{
    log4cplus::SharedAppenderPtr appender(new log4cplus::RollingFileAppender(
        QFile::encodeName(file).toStdString(), maxFileSize, keptFiles));
    appender->setLayout(
        std::make_unique<log4cplus::PatternLayout>("%D{%Y-%m-%d %H:%M:%S.%q} %-5p %b:%L %m%n"));

    log4cplus::Logger logger = programLogger();
    // Without this, a second openLog() would keep writing to the earlier file as well.
    logger.removeAllAppenders();
    logger.addAppender(appender);
    logger.setLogLevel(log4cplus::DEBUG_LOG_LEVEL);
    logIsOpen = true;
}

log4cplus::Logger getLogger(bool &ok)
{
    ok = logIsOpen;
    return programLogger();
}

void log(log4cplus::LogLevel level, const QString &text, const char *file, int line)
{
    bool ok = false;
    const log4cplus::Logger logger = getLogger(ok);
    // forcedLog() does not test the level itself, so it is tested here.
    if (ok && logger.isEnabledFor(level))
        logger.forcedLog(level, text.toStdString(), file, line);
}

} // namespace tez_public
