/*
 * Makes changed copies of a workbook with soffice or the system's Python, and reads a sheet back
 * as text. The work goes through run(), which blocks until the program ends and returns its
 * standard output. Copies get a name derived from the source workbook, so a second call for the
 * same workbook replaces the earlier copy. A failed program marks the running test as failed but
 * the functions still return, so a returned path is no proof that the file exists.
 */
#include "spreadsheets.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace Spreadsheets {

namespace {

// Milliseconds that one program may take from start to end: four minutes.
constexpr int patience = 240'000;

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // waitForFinished() is also false when the program could not be started, so a missing program
    // ends up here as well as a slow one. A crash is told apart from an exit code by exitStatus().
    if (!process.waitForFinished(patience) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        const QString reason = process.errorString() + '\n' + process.readAllStandardError();
        QTest::qFail(qPrintable(program + ": " + reason), __FILE__, __LINE__);
    }
    return process.readAllStandardOutput();
}

QString newNameBeside(const QString &path, const QString &program)
{
    const QFileInfo file(path);
    // Only the last suffix goes: "/tmp/a.b.xlsx" with "openpyxl" becomes "/tmp/a.b-openpyxl.xlsx".
    const QString name = file.dir().filePath(file.completeBaseName() + '-' + program + ".xlsx");
    // QFile::copy() does not overwrite, so a copy from an earlier call has to go first.
    QFile::remove(name);
    return name;
}

} // namespace

QString saveAgainWithLibreOffice(const QString &path)
{
    // With a profile of its own, the job is not handed to an instance that runs already.
    const QTemporaryDir folder;
    const QString profile = QUrl::fromLocalFile(folder.filePath("profile")).toEncoded();
    const QString output =
        run("soffice", {"-env:UserInstallation=" + profile, "--headless", "--convert-to",
                        "xlsx:Calc MS Excel 2007 XML", "--outdir", folder.path(), path});

    const QString saved = newNameBeside(path, "libreoffice");
    // The converter keeps the base name of its input, so it writes to the temporary folder, where
    // it cannot hit the source workbook. The result must be copied out before that folder is
    // deleted on return.
    if (!QFile::copy(folder.filePath(QFileInfo(path).completeBaseName() + ".xlsx"), saved))
        QTest::qFail(qPrintable("LibreOffice saved nothing: " + output), __FILE__, __LINE__);
    return saved;
}

QString saveAgainWithOpenpyxl(const QString &path, const QString &edit)
{
    const QString saved = newNameBeside(path, "openpyxl");
    // The edit is pasted in at the top level of the script, so its first line must not be
    // indented.
    runPython("book = openpyxl.load_workbook(sys.argv[1])\n" + edit + "\nbook.save(sys.argv[2])",
              {path, saved});
    return saved;
}

QString damageEntry(const QString &path, const QString &entry)
{
    const QString damaged = newNameBeside(path, "damaged");
    // The full flush ends the first half on a byte boundary, so the next byte is read as a block
    // header. The low three bits of 0x07 are all set: last block, type 3. An entry name that the
    // archive lacks trips the assertion and so fails the test.
    runPython(R"(
import zipfile, zlib
class Damaging:
    """Packs the first half, then a block of the type that deflate keeps reserved."""
    def __init__(self, *_):
        self.data = b''
    def compress(self, data):
        self.data += data
        return b''
    def flush(self):
        packer = zlib.compressobj(9, zlib.DEFLATED, -15)
        half = packer.compress(self.data[:len(self.data) // 2]) + packer.flush(zlib.Z_FULL_FLUSH)
        return half + b'\x07' * 64
packer = zipfile._get_compressor
with zipfile.ZipFile(sys.argv[1]) as source, zipfile.ZipFile(sys.argv[2], 'w') as target:
    assert sys.argv[3] in source.namelist(), source.namelist()
    for info in source.infolist():
        zipfile._get_compressor = Damaging if info.filename == sys.argv[3] else packer
        info.compress_type = zipfile.ZIP_DEFLATED
        target.writestr(info, source.read(info))
)",
              {path, damaged, entry});
    return damaged;
}

QList<QStringList> readWithOpenpyxl(const QString &path, const QString &sheetName)
{
    const QString json = runPython(R"(
import json
rows = openpyxl.load_workbook(sys.argv[1], data_only=True)[sys.argv[2]].values
print(json.dumps([['' if value is None else str(value) for value in row] for row in rows]))
)",
                                   {path, sheetName});
    QList<QStringList> rows;
    // Missing values arrive as '' and keep their place, so column positions hold. Output that is
    // no JSON array gives no rows.
    for (const QJsonValue row : QJsonDocument::fromJson(json.toUtf8()).array())
        rows.append(row.toVariant().toStringList());
    return rows;
}

QString runPython(const QString &code, const QStringList &arguments)
{
    // The system's own Python is the one that sees Debian's packages.
    return run("/usr/bin/python3", QStringList{"-c", "import sys, openpyxl\n" + code} + arguments);
}

} // namespace Spreadsheets
