/*
 * Moves templates and kits between database tables and workbook sheets in steps that a caller
 * chains, most of them returning an empty string or the reason of a failure. For an import, the
 * single record of the template sheet is read and its tag checked. Child sheets lose the
 * template's tag in one step and get a tag back in another. The steps share one document and its
 * current sheet, so reading or writing a record selects its sheet first.
 */
#include "workbooksteps.h"

#include "data/tezcheckrole.h"
#include "data/teztabledatamgr.h"
#include "data/teztablemodel.h"
#include "tr.h"
#include "workbook/tablesheet.h"
#include "workbook/tezmodelexcelfun.h"

#include <QFile>

using QXlsx::Document;

namespace {

bool writeRecordValue(Document &document, const QString &sheetName, const QString &column,
                      const QString &value)
{
    // The sheet is selected first, because the column search and the write both act on the current
    // one.
    return document.selectSheet(sheetName)
           && document.write(TableSheet::firstDataRow,
                             TezModelExcelFun::findXlsxColumn(document, column), value);
}

} // namespace

QString openWorkbook(const QString &path, const std::function<QString(Document &)> &use)
{
    // Opened here so that a failure can be explained with errorString(). The file is declared
    // before the document that reads from it, and so outlives it.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Tr::tr("文件打开不成功!") + '\n' + file.errorString();
    Document document(&file);
    return use(document);
}

QString exportSheet(Document &document, const QString &sheetName, const QString &definitionFile,
                    const QString &where)
{
    TezTableModel *model =
        TezTableDataMgr::getInstance()->createModel(Common::createViewName(definitionFile, where));
    // A view comes freshly read.
    return model ? model->exportExcel(document, sheetName, false)
                 : Tr::tr("导出%1不成功").arg(sheetName);
}

QString importSheet(Document &document, const QString &sheetName, const QString &definitionFile)
{
    TezTableModel *model = TezTableDataMgr::getInstance()->createModel(definitionFile);
    return TezModelExcelFun::directImportExcel(document, sheetName, model);
}

QString groupAbbreviation(Common::TezGroup group)
{
    // Indexed by the number of the group; value() gives an empty text for a number outside 0 to 3.
    return QStringList{"ACC", "ANA", "DIG", "MIX"}.value(group);
}

QString readRecordValue(Document &document, const QString &sheetName, const QString &column,
                        QString &value)
{
    if (!document.selectSheet(sheetName))
        return TableSheet::missingSheetText(document, sheetName);
    const int number = TezModelExcelFun::findXlsxColumn(document, column);
    if (number < 0)
        return TableSheet::missingColumnText(*document.currentWorksheet(), column);
    // The import would take a second record without the checks that only the first one gets.
    if (document.currentWorksheet()->filledRows(TableSheet::firstDataRow).size() > 1)
        return Tr::tr("表格%1只能有一条记录").arg(sheetName);
    // A sheet without a record gets this far too; its empty cell gives an empty value and no
    // error. readTemplateTag() makes that a failure for the tag, while a description may be empty.
    value = document.read(TableSheet::firstDataRow, number).toString();
    return {};
}

QString readTemplateTag(Document &document, const QString &sheetName, QString &tag)
{
    const QString error = readRecordValue(document, sheetName, "TAG_NAME", tag);
    return error.isEmpty() && tag.isEmpty() ? Tr::tr("设备模板名为空!") : error;
}

QString readTemplateRecord(Document &document, const QString &sheetName,
                           const QString &definitionFile, Entry &record)
{
    if (const QString error = readTemplateTag(document, sheetName, record.tag); !error.isEmpty())
        return error;
    // A tag that the table refuses must not reach the lookups that come before the write.
    const TezTableModel *model = TezTableDataMgr::getInstance()->createModel(definitionFile);
    // Without a model or a TAG_NAME column the check is skipped, and reading goes on.
    const int column = model ? model->getHeadCols().findCol("TAG_NAME") : -1;
    if (column >= 0) {
        // checkValue() takes a whole row, so one is made with just the tag given; only the tag's
        // column is checked.
        const QStringList row = model->createRow({{"TAG_NAME", record.tag}});
        if (const QString finding = TezCheckRole::checkValue(model, column, row);
            !finding.isEmpty())
            return finding;
    }
    return readRecordValue(document, sheetName, "DESCRIPTION", record.description);
}

QString writeTemplateRecord(Document &document, const QString &sheetName, const Entry &record)
{
    // The tag goes first, so it is already in the document if writing the description fails.
    if (!writeRecordValue(document, sheetName, "TAG_NAME", record.tag))
        return Tr::tr("写入TAG_NAME失败");
    if (!writeRecordValue(document, sheetName, "DESCRIPTION", record.description))
        return Tr::tr("写入设备描述失败");
    return {};
}

QString clashCheckFailedText(const QString &tag)
{
    // lastError() is read when this is called, so build the text before making another database
    // call.
    return Tr::tr("查询同名模板%1失败: %2").arg(tag, TezTableDataMgr::getInstance()->lastError());
}

QString trimChildSheets(Document &document, const QStringList &sheetNames)
{
    // The first failure ends the loop with the earlier sheets already trimmed, so the document is
    // then only partly converted.
    for (const QString &sheet : sheetNames) {
        QString error = TezModelExcelFun::removeSheetColumn(document, sheet, "DEV_TP_NAME");
        if (error.isEmpty())
            error = TezModelExcelFun::removeColumnLastDot(document, sheet, "TAG_NAME");
        if (!error.isEmpty())
            return error;
    }
    return {};
}

QString restoreChildSheets(Document &document, const QStringList &sheetNames, const QString &tag)
{
    for (const QString &sheet : sheetNames) {
        // Undoes trimChildSheets(), but with the tag given here, which need not be the one that
        // was cut off. A failure leaves the earlier sheets already changed.
        QString error = TezModelExcelFun::addColumnLastDot(document, sheet, "TAG_NAME", tag,
                                                           TableSheet::firstDataRow);
        if (error.isEmpty())
            error =
                TezModelExcelFun::addColumnSameValue(document, sheet, "DEV_TP_NAME", "DESC", tag);
        if (!error.isEmpty())
            return error;
    }
    return {};
}
