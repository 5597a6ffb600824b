#pragma once

#include "common.h"
#include "entry.h"
#include "xlsxdocument.h"

#include <functional>

// The steps that the workbooks of templates and kits have in common. Each returns the reason of its
// failure, in words for the user.

/// Loads the workbook at \a path and returns what \a use says to it. The file is never changed.
QString openWorkbook(const QString &path, const std::function<QString(QXlsx::Document &)> &use);

/// Appends a sheet with the rows of a definition file that \a where selects.
QString exportSheet(QXlsx::Document &document, const QString &sheetName,
                    const QString &definitionFile, const QString &where);
/// Inserts the rows of a sheet into the table of a definition file; see importInTransaction().
QString importSheet(QXlsx::Document &document, const QString &sheetName,
                    const QString &definitionFile);

/// "ACC", "ANA", "DIG" or "MIX", as the texts of a failed export name a group.
QString groupAbbreviation(Common::TezGroup group);

/// Reads a column of the one record of a sheet, which becomes the current one. A sheet of more
/// records is refused.
QString readRecordValue(QXlsx::Document &document, const QString &sheetName, const QString &column,
                        QString &value);

/// The template that a template workbook carries is the first record of its template sheet, which
/// becomes the current one. An empty tag is a failure.
QString readTemplateTag(QXlsx::Document &document, const QString &sheetName, QString &tag);
/// Moreover, a tag that the table of \a definitionFile would refuse is a failure.
QString readTemplateRecord(QXlsx::Document &document, const QString &sheetName,
                           const QString &definitionFile, Entry &record);
QString writeTemplateRecord(QXlsx::Document &document, const QString &sheetName,
                            const Entry &record);
/// Says that the database could not tell whether a template of that tag is stored, and why.
QString clashCheckFailedText(const QString &tag);

/// Takes the template out of the sheets of its child rows: DEV_TP_NAME goes, and each TAG_NAME is
/// cut to the row's own name.
QString trimChildSheets(QXlsx::Document &document, const QStringList &sheetNames);
/// The reverse: makes the rows those of the template \a tag.
QString restoreChildSheets(QXlsx::Document &document, const QStringList &sheetNames,
                           const QString &tag);
