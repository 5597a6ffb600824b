#pragma once

#include <QString>

#include <log4cplus/logger.h>

namespace tez_public {

/// Sends the log to \a file from now on, DEBUG level included.
void openLog(const QString &file);

/// The program's logger. \a ok is false until openLog() has run.
log4cplus::Logger getLogger(bool &ok);

/// Writes one record, if the log is open and takes that level.
void log(log4cplus::LogLevel level, const QString &text, const char *file = __builtin_FILE(),
         int line = __builtin_LINE());

} // namespace tez_public
