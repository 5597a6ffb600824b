/*
 * Reads and writes whole files for tests, and imitates a full disk by limiting file size while a
 * FullDisk exists.
 */
#include "files.h"

#include <QDir>
#include <QTest>

#include <csignal>

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
}

FullDisk::FullDisk()
{
    getrlimit(RLIMIT_FSIZE, &m_usual);
    // Files may reach 8 bytes. Keeping the hard limit lets the destructor restore the old one.
    const rlimit full{8, m_usual.rlim_max};
    // Otherwise the signal would end the process instead of letting the write fail.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
}

FullDisk::~FullDisk()
{
    setrlimit(RLIMIT_FSIZE, &m_usual);
}
