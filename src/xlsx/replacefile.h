#pragma once

#include <QString>

/// Makes \a content the whole of the file at \a path. Returns the system's reason for a failure,
/// which leaves an existing file as it was.
QString replaceFile(const QString &path, const QByteArray &content);
