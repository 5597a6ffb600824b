/*
 * Builds the paths that file dialogs for workbooks propose and the texts for the outcome of an
 * export or import, and runs an import over several files.
 */
#include "exchangefiles.h"

#include "common.h"
#include "tr.h"

#include <QDir>

QString exchangeFolder(ExchangeFolder folder)
{
    // Indexed by the value of ExchangeFolder, so the order must follow the enum: Kits gives
    // "Template".
    static const QStringList names{"Template", "backTemplate", "fesTemplate"};
    const QString path = Common::getArdoHome() + "/data/plantforge/" + names.at(int(folder)) + '/';
    QDir().mkpath(path);
    return path;
}

QString proposedWorkbook(ExchangeFolder folder, const QString &baseName)
{
    // replace() changes its string in place, hence the copy. The name "A/B" ends up as "A_B.xlsx".
    const QString safeName = QString(baseName).replace('/', '_').replace('\\', '_');
    return exchangeFolder(folder) + safeName + ".xlsx";
}

QString exportDoneText(const QString &path)
{
    return Tr::tr("导出成功!导出路径:\n %1").arg(path);
}

QString exportFailedText(const QString &description, const QString &reason)
{
    return Tr::tr("导出%1失败\n失败原因:%2").arg(description, reason);
}

QString importFailedText(const QString &path, const QString &reason)
{
    return Tr::tr("导入失败!\n失败文件:%1\n失败原因:%2\n").arg(path, reason);
}

QString importEach(const QStringList &paths,
                   const std::function<QString(const QString &)> &importFile)
{
    // Files imported before the failing one are not undone here.
    for (const QString &path : paths) {
        if (const QString error = importFile(path); !error.isEmpty())
            return importFailedText(path, error);
    }
    return {};
}
