/*
 * Takes a kit workbook into the database: three steps prepare and check the document, then all
 * sheets are imported in one transaction. The first step also writes the kit's tag into the map
 * sheets, so it must come before the import reads them. Each step returns an empty text on
 * success, and the first other text ends the run. The import goes from the templates to the kit
 * and then to the maps that refer to both.
 */
#include "kitworkbook.h"

#include "data/sqltext.h"
#include "data/tezdbdesign.h"
#include "data/teztabledatamgr.h"
#include "kitsheets.h"
#include "kittables.h"
#include "pointkinds.h"
#include "tr.h"
#include "transaction.h"
#include "workbook/tezmodelexcelfun.h"
#include "workbooksteps.h"

using QXlsx::Document;

namespace {

/// What differs between the checks of a workbook's back-end and front-end templates.
struct TemplateSide
{
    // The first entry is the table of the templates themselves; checkTagsAreFree takes the tags
    // from it.
    QVector<KitSheet> sheets;
    /// The sheets of the kit that name such a template, and the column in which they do.
    QVector<KitSheet> mapSheets;
    QString mapColumn;
    QString queryFailure;
    // Has a %1 for the descriptions of the templates whose tags are taken.
    QString clash;
};

bool isDefined(const KitSheet &sheet)
{
    // A table counts as defined when a model can be created from its definition file.
    return TezTableDataMgr::getInstance()->createModel(definitionFile(sheet.table));
}

QString missingDefinitionText(const KitSheet &sheet)
{
    return Tr::tr("缺少xml配置:%1").arg(definitionFile(sheet.table));
}

QString readNewKitTag(Document &document, QString &tag)
{
    const KitSheet sheet = kitSheets().first();
    if (!isDefined(sheet))
        return Tr::tr("缺失套件表xml");

    // The description is not used further; reading it refuses a workbook from which it cannot be
    // read.
    QString description;
    QString error = readRecordValue(document, sheet.name(), "TAG_NAME", tag);
    if (error.isEmpty())
        error = readRecordValue(document, sheet.name(), "DESCRIPTION", description);
    if (!error.isEmpty())
        return error;
    if (tag.isEmpty())
        return Tr::tr("套件名为空!");

    // The return value tells whether the query ran, taken whether the kit exists, so the two cases
    // get different texts.
    bool taken = false;
    if (!findKit(tag, taken))
        return Tr::tr("数据块链接错误");
    return taken ? Tr::tr("存在同名套件%1,无法导入").arg(tag) : QString();
}

/// Gives every map row to the kit of the first sheet, so that a kit is renamed in one cell.
QString preparePluginSheets(Document &document)
{
    QString tag;
    if (const QString error = readNewKitTag(document, tag); !error.isEmpty())
        return error;

    // Skips temp_plugin, from whose TAG_NAME the tag was read; the other sheets receive it in
    // PLUGIN_NAME.
    for (const KitSheet &sheet : kitSheets().mid(1)) {
        if (!isDefined(sheet))
            return missingDefinitionText(sheet);
        const QString error =
            TezModelExcelFun::writeColumSameVlue(document, sheet.name(), sheet.ownerColumn, tag);
        if (!error.isEmpty())
            return error;
    }
    return {};
}

QString checkSheetColumn(Document &document, const KitSheet &sheet, const QString &column)
{
    if (!isDefined(sheet))
        return missingDefinitionText(sheet);
    // The column search is given no sheet name, so the sheet has to be selected before it.
    if (!document.selectSheet(sheet.name()))
        return Tr::tr("选择excel表格%1失败").arg(sheet.name());
    if (TezModelExcelFun::findXlsxColumn(document, column) < 0)
        return Tr::tr("excel中不存在%1列").arg(column);
    return {};
}

QString checkTagsAreFree(Document &document, const TemplateSide &side)
{
    const KitSheet &sheet = side.sheets.first();
    const QStringList tags = TezModelExcelFun::readColumns(document, sheet.name(), "TAG_NAME");
    // Without tags nothing can clash, and an empty IN list would not be valid SQL.
    if (tags.isEmpty())
        return {};

    const QString select = sql("SELECT TAG_NAME,DESCRIPTION FROM %1 WHERE TAG_NAME IN (%2);",
                               Identifier{sheet.table}, tags);
    QStringList taken;
    QStringList descriptions;
    if (!TezDbDesign().getTwoColumnResult(select, taken, descriptions))
        return side.queryFailure;
    // Lists all clashing templates at once, one description per line.
    return taken.isEmpty() ? QString() : side.clash.arg(descriptions.join("\r\n"));
}

QString checkTemplates(Document &document, const TemplateSide &side)
{
    QString error = checkTagsAreFree(document, side);
    // Keeps the first error: once it is set, the remaining calls do nothing. The loops below can
    // therefore run to their end without a test of their own.
    const auto require = [&](const KitSheet &sheet, const QString &column) {
        if (error.isEmpty())
            error = checkSheetColumn(document, sheet, column);
    };
    for (const KitSheet &sheet : side.sheets) {
        // In the first sheet both calls ask for TAG_NAME. In the others the owner column links a
        // row to its template, and TAG_NAME is required besides.
        require(sheet, sheet.ownerColumn);
        require(sheet, "TAG_NAME");
    }
    for (const KitSheet &sheet : side.mapSheets)
        require(sheet, side.mapColumn);
    return error;
}

QString checkTempSheets(Document &document)
{
    return checkTemplates(document,
                          {backTemplateSheets(), kitSheets().mid(1), "TEMP_NAME",
                           Tr::tr("数据库链接错误"), Tr::tr("后台模板存在同名冲突 \r\n %1")});
}

QString checkFesTempSheets(Document &document)
{
    // Starts at the third kit sheet, because temp_plugin_dev_map pairs the kit with back-end
    // templates only and is not asked for FES_TEMP_NAME.
    return checkTemplates(document,
                          {fesTemplateSheets(), kitSheets().mid(2), "FES_TEMP_NAME",
                           Tr::tr("数据块链接错误"), Tr::tr("前置模板存在同名冲突 \r\n %1")});
}

QString switchTriggerOff(bool off)
{
    const bool switched =
        TezTableDataMgr::getInstance()->callProcedure("closeMyTrigger", {off ? "1" : "0"});
    return switched ? QString() : Tr::tr("调用存储过程错误");
}

QString importSheets(Document &document, const QVector<KitSheet> &sheets)
{
    for (const KitSheet &sheet : sheets) {
        const QString error = importSheet(document, sheet.name(), definitionFile(sheet.table));
        if (!error.isEmpty())
            return error;
    }
    return {};
}

QString importAllSheets(Document &document)
{
    const QVector<KitSheet> kit = kitSheets();
    // The + binds tighter than the <<, so temp_plugin comes last, after the sheets of both
    // template sides.
    QString error = importSheets(document, backTemplateSheets() + fesTemplateSheets() << kit[0]);

    // The trigger would give each member the point-map rows that the workbook brings itself. A
    // rollback does not switch it on again.
    if (error.isEmpty())
        error = switchTriggerOff(true);
    if (error.isEmpty())
        error = importSheets(document, {kit[1]});
    // Runs on every path, even after a failed import or a failed switching off. If it fails, its
    // text replaces the earlier error.
    if (const QString stillOff = switchTriggerOff(false); !stillOff.isEmpty())
        return stillOff;

    // The front-end map and the point maps follow with the trigger on again.
    return error.isEmpty() ? importSheets(document, kit.mid(2)) : error;
}

} // namespace

QString importPluginFile(const QString &path)
{
    return openWorkbook(path, [](Document &document) {
        // These steps run before the transaction is begun, so a workbook that they refuse never
        // starts one.
        for (const auto step : {preparePluginSheets, checkTempSheets, checkFesTempSheets}) {
            if (const QString error = step(document); !error.isEmpty())
                return error;
        }
        return importInTransaction([&] { return importAllSheets(document); });
    });
}
