/*
 * Runs either conversion through one template function: read the CSV, make a fresh folder, let the
 * conversion fill a workbook and save it there under the conversion's name. Reading comes first,
 * so input that is refused creates no folder.
 */
#include "workers/tezcsvreader.h"

#include "common.h"
#include "tr.h"
#include "workers/forwardingconversion.h"
#include "workers/templateconversion.h"

#include <QDateTime>
#include <QTemporaryDir>

namespace {

template<typename Conversion>
QString convert(Conversion conversion, const QString &csvPath, QString &workbookPath)
{
    workbookPath.clear();
    if (const QString error = conversion.read(csvPath); !error.isEmpty())
        return error;

    const QString parent = Common::getArdoHome() + "/data/plantforge/converted/";
    // QTemporaryDir does not create missing parents.
    QDir().mkpath(parent);
    // The six X become random characters, so two runs in the same second still get separate
    // folders.
    QTemporaryDir folder(parent + QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss-")
                         + "XXXXXX");
    if (!folder.isValid())
        return Tr::tr("无法写入%1: %2").arg(parent, folder.errorString());

    QXlsx::Document workbook;
    if (const QString error = conversion.write(workbook, folder.path()); !error.isEmpty())
        return error;
    const QString path = folder.path() + '/' + conversion.workbookName() + ".xlsx";
    if (!workbook.saveAs(path))
        return Tr::tr("无法写入%1: %2").arg(path, workbook.errorString());

    // Until here each return on failure deletes the folder with all that was written into it; only
    // a saved workbook keeps it.
    folder.setAutoRemove(false);
    workbookPath = path;
    return {};
}

} // namespace

QString TezCSVReader::convertToFesTemp(const QString &conversionPath, const QString &csvPath,
                                       const QString &subsystem, const QString &deviceTypeId,
                                       QString &workbookPath) const
{
    return convert(TemplateConversion(conversionPath, subsystem, deviceTypeId), csvPath,
                   workbookPath);
}

QString TezCSVReader::convertHlv4200Data(const QString &conversionPath, const QString &exportPath,
                                         QString &workbookPath) const
{
    return convert(ForwardingConversion(conversionPath), exportPath, workbookPath);
}
