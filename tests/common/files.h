#pragma once

#include <QString>

#include <sys/resource.h>

/// Empty when the file cannot be read.
QByteArray contentOf(const QString &path);

/// Makes the folder too. A failure fails the test.
void writeFile(const QString &path, const QByteArray &content);

/// While it lives, no file grows beyond a few bytes.
class FullDisk
{
public:
    FullDisk();
    ~FullDisk();

private:
    rlimit m_usual{};
};
