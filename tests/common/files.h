#pragma once

#include <QString>

/// Empty when the file cannot be read.
QByteArray contentOf(const QString &path);

/// Makes the folder too. A failure fails the test.
void writeFile(const QString &path, const QByteArray &content);
