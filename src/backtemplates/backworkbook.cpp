/*
 * Writes a template and its points from the database to a workbook and reads them back. Export
 * fills one sheet for the template and one per point group, trims them, and saves only if the
 * steps before succeeded. Import settles a tag clash through the caller's resolver, restores the
 * point sheets in the document, and only then stores the sheets in one transaction. The steps hand
 * on an error text, and an empty one means go on.
 */
#include "backworkbook.h"

#include "data/sqltext.h"
#include "data/tezdbdesign.h"
#include "pointkinds.h"
#include "tr.h"
#include "transaction.h"
#include "workbook/tezmodelexcelfun.h"

using QXlsx::Document;

namespace {

const QString templateDefinition = "DEV_TEMP_DEF.xml";
const QString templateSheet = "后台设备模板";
/// In the order of Common::TezGroup.
const QStringList pointSheets{"累积量模板点", "模拟量模板点", "数字量模板点", "混合量模板点"};

QString exportSheets(Document &document, const QString &tag)
{
    if (!exportSheet(document, templateSheet, templateDefinition, sqlEquals("TAG_NAME", tag))
             .isEmpty())
        return Tr::tr("导出模板不成功!");

    const QString ofTemplate = sqlEquals("DEV_TP_NAME", tag) + " order by SEQ_NO";
    for (const PointGroupInfo &info : pointGroups()) {
        const QString definition = definitionFile(info.templateTable);
        if (!exportSheet(document, pointSheets[info.group], definition, ofTemplate).isEmpty())
            return Tr::tr("导出%1模板点不成功").arg(groupAbbreviation(info.group));
    }
    return {};
}

QString trimExportedSheets(Document &document)
{
    if (!document.selectSheet(templateSheet))
        return Tr::tr("选中表格%1失败").arg(templateSheet);
    QString tag;
    QString error = readTemplateTag(document, templateSheet, tag);
    if (error.isEmpty())
        error = trimChildSheets(document, pointSheets);
    if (error.isEmpty())
        error = TezModelExcelFun::removeSheetColumn(document, templateSheet, "DEV_TEMP_GRP");
    return error;
}

QString prepareImportDoc(Document &document, const BackWorkbook::ClashResolver &resolveClash)
{
    // The record carries the tag through the steps: if T1 is taken and the resolver changes it to
    // T2, T2 is written to the template sheet and given to the point sheets, so that they agree.
    Entry record;
    QString error = readTemplateRecord(document, templateSheet, templateDefinition, record);
    bool taken = false;
    // A failed query must not pass for a free tag, so it ends the import before taken is looked
    // at.
    if (error.isEmpty() && !TezDbDesign().isExistDevTemp(record.tag, taken))
        error = clashCheckFailedText(record.tag);
    if (error.isEmpty() && taken)
        error = resolveClash(record);
    if (error.isEmpty())
        error = writeTemplateRecord(document, templateSheet, record);
    if (error.isEmpty())
        error = restoreChildSheets(document, pointSheets, record.tag);
    return error;
}

QString importSheets(Document &document)
{
    // The template goes first; after an error the remaining groups are skipped and the error is
    // what the transaction gets.
    QString error = importSheet(document, templateSheet, templateDefinition);
    for (const PointGroupInfo &info : pointGroups()) {
        if (error.isEmpty())
            error =
                importSheet(document, pointSheets[info.group], definitionFile(info.templateTable));
    }
    return error;
}

} // namespace

namespace BackWorkbook {

QString exportTempFile(const QString &templateTag, const QString &fileName)
{
    Document document;
    QString error = exportSheets(document, templateTag);
    if (error.isEmpty())
        error = trimExportedSheets(document);
    if (error.isEmpty() && !document.saveAs(fileName))
        error = Tr::tr("保存文件不成功");
    return error;
}

QString importTempFile(const QString &fileName, const ClashResolver &resolveClash)
{
    return openWorkbook(fileName, [&](Document &document) {
        // The resolver runs in here, before the transaction starts, so no sheet has been stored
        // yet when it refuses.
        const QString error = prepareImportDoc(document, resolveClash);
        return error.isEmpty() ? importInTransaction([&] { return importSheets(document); })
                               : error;
    });
}

} // namespace BackWorkbook
