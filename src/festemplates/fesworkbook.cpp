/*
 * Writes a template to a workbook and reads one back. Errors travel as strings, empty meaning
 * success, and each step runs only if the one before it left none. Export fills a document in
 * memory and saves it last. Import first readies the document, outside any transaction: it reads
 * the record, rejects a tag that exists and puts the template into the other sheets. Only then are
 * the sheets stored, within a transaction.
 */
#include "fesworkbook.h"

#include "data/teztablemodel.h"
#include "fesrowkinds.h"
#include "festemplaterecords.h"
#include "tr.h"
#include "transaction.h"
#include "workbooksteps.h"

using namespace FesRowKinds;
using QXlsx::Document;

namespace {

// The order here is the order in which the sheets are exported.
constexpr Code childKinds[] = {Acc, Ana, Dig, Mix, AnaCtrl, DigCtrl, MixCtrl, Const, DataBlock};

QString sheetNameOf(int code)
{
    return getSheetName(sheetOf(code));
}

QStringList childSheetNames()
{
    QStringList names;
    for (const Code code : childKinds)
        names.append(sheetNameOf(code));
    return names;
}

/// Unlike the tabs, all point sheets have the same columns.
QString sheetDefinition(int code)
{
    // Relies on the numeric order of the codes: every code up to MixCtrl counts as a point, and
    // those above have definitions of their own.
    return code <= MixCtrl ? "FES_DEV_PT_TEMP_DEF.xml" : getPointViewXml(code);
}

QString exportSheets(Document &document, TezTableModel &record, const QString &tag)
{
    QString error = record.exportExcel(document, getSheetName(recordSheet), false);
    for (const Code code : childKinds) {
        if (!error.isEmpty())
            return error;
        error = exportSheet(document, sheetNameOf(code), sheetDefinition(code), rowsOf(code, tag));
    }
    // Trimming has to wait until all child sheets are written, and it is skipped after an error in
    // the last of them.
    return error.isEmpty() ? trimChildSheets(document, childSheetNames()) : error;
}

/// Reads the template's record and makes the rows of the other sheets its own.
QString prepareImportDoc(Document &document, Entry &record)
{
    const QString sheet = getSheetName(recordSheet);
    if (const QString error =
            readTemplateRecord(document, sheet, FesTemplateRecords::definition, record);
        !error.isEmpty())
        return error;

    // Checked before anything is stored, so a clash is reported by the template's tag.
    bool taken = false;
    if (!FesTemplateRecords::find(record.tag, taken))
        return clashCheckFailedText(record.tag);
    if (taken)
        return Tr::tr("存在同名模板%1,无法导入").arg(record.tag);

    // The record goes back into the document because importSheets() reads the sheets, not this
    // Entry. The child sheets then receive the same tag.
    const QString error = writeTemplateRecord(document, sheet, record);
    return error.isEmpty() ? restoreChildSheets(document, childSheetNames(), record.tag) : error;
}

QString importSheets(Document &document)
{
    QString error =
        importSheet(document, getSheetName(recordSheet), FesTemplateRecords::definition);
    for (int code = Acc; code <= Const && error.isEmpty(); ++code)
        error = importSheet(document, sheetNameOf(code), sheetDefinition(code));
    return error;
}

} // namespace

QString FesWorkbook::exportTempFile(const QString &templateTag, const QString &path)
{
    TezTableModel *record = FesTemplateRecords::modelOf(templateTag);
    // A workbook holds one template, so no record and several records are both refused.
    if (!record || record->rowCount() != 1)
        return Tr::tr("导出模板不成功!");

    Document document;
    if (const QString error = exportSheets(document, *record, templateTag); !error.isEmpty())
        return Tr::tr("导出设备模板不成功!\n原因:%1").arg(error);
    return document.saveAs(path) ? QString() : Tr::tr("保存文件失败!\n%1").arg(path);
}

QString FesWorkbook::importTempFile(const QString &path, QString *templateTag)
{
    return openWorkbook(path, [templateTag](Document &document) {
        Entry record;
        QString error = prepareImportDoc(document, record);
        if (error.isEmpty())
            error = importInTransaction([&] { return importSheets(document); });
        // The caller's string is touched only after a successful import, and keeps its value
        // otherwise.
        if (error.isEmpty() && templateTag)
            *templateTag = record.tag;
        return error;
    });
}
