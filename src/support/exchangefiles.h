#pragma once

#include <QStringList>

#include <functional>

/// The folders in the home in which the file dialogs for workbooks start.
enum class ExchangeFolder { Kits, BackTemplates, FesTemplates };

/// The folder's path with a final slash. The folder is created when it is missing.
QString exchangeFolder(ExchangeFolder folder);

/// The path of the workbook \a baseName in the folder. Path separators in the name become "_".
QString proposedWorkbook(ExchangeFolder folder, const QString &baseName);

/// What the user reads after an export or an import.
QString exportDoneText(const QString &path);
QString exportFailedText(const QString &description, const QString &reason);
QString importFailedText(const QString &path, const QString &reason);

/// Imports the files up to the first for which \a importFile gives the reason of a failure. Returns
/// its importFailedText(); empty when all are imported.
QString importEach(const QStringList &paths,
                   const std::function<QString(const QString &)> &importFile);
