/*
 * Fills a workbook with one kit and saves it only when all sheets are done, so an earlier error
 * leaves the path untouched. The three steps share one signature and run in a loop: the kit's own
 * tables, then its back-end templates, then its front-end templates. Each step finds the owner
 * tags and leaves the rows to exportSheets.
 */
#include "kitworkbook.h"

#include "data/sqltext.h"
#include "data/tezdbdesign.h"
#include "kitsheets.h"
#include "kittables.h"
#include "pointkinds.h"
#include "tr.h"
#include "workbooksteps.h"

using QXlsx::Document;

namespace {

QString exportSheets(Document &document, const QVector<KitSheet> &sheets, const QStringList &owners)
{
    for (const KitSheet &sheet : sheets) {
        // For temp_plugin_dev_map this matches PLUGIN_NAME with the kit tag, for dev_temp_def
        // TAG_NAME with the tags of the templates.
        const QString where = sql("%1 IN (%2)", Identifier{sheet.ownerColumn}, owners);
        if (!exportSheet(document, sheet.name(), definitionFile(sheet.table), where).isEmpty())
            return sheet.exportFailure;
    }
    return {};
}

QString exportPluginTables(Document &document, const QString &kitTag)
{
    // A kit that a colleague has removed would give a workbook of headers.
    bool exists = false;
    // A failed query and a missing kit both end with the text of the first sheet.
    if (!findKit(kitTag, exists) || !exists)
        return kitSheets().first().exportFailure;
    return exportSheets(document, kitSheets(), {kitTag});
}

QString exportPluginTemps(Document &document, const QString &kitTag)
{
    const QString select = sql(
        "SELECT PLUGIN_NAME,TEMP_NAME FROM temp_plugin_dev_map WHERE PLUGIN_NAME = '%1';", kitTag);
    QStringList kits;
    QStringList templates;
    if (!TezDbDesign().getTwoColumnResult(select, kits, templates))
        return Tr::tr("获取后台模板信息失败");
    return exportSheets(document, backTemplateSheets(), templates);
}

QString exportPluginFesTemps(Document &document, const QString &kitTag)
{
    // The grouping yields a front-end template once, even when several back-end templates of the
    // kit hold it. Only the second column is used afterwards.
    const QString select = sql("SELECT PLUGIN_NAME,FES_TEMP_NAME FROM temp_plugin_fes_dev_map "
                               "WHERE PLUGIN_NAME = '%1' GROUP BY FES_TEMP_NAME,PLUGIN_NAME;",
                               kitTag);
    QStringList kits;
    QStringList templates;
    if (!TezDbDesign().getTwoColumnResult(select, kits, templates))
        return Tr::tr("获取前置模板信息失败");
    return exportSheets(document, fesTemplateSheets(), templates);
}

} // namespace

QString exportPluginFile(const QString &kitTag, const QString &path)
{
    Document document;
    for (const auto append : {exportPluginTables, exportPluginTemps, exportPluginFesTemps}) {
        if (const QString error = append(document, kitTag); !error.isEmpty())
            return error;
    }
    return document.saveAs(path) ? QString() : Tr::tr("保存文件不成功");
}
