/*
 * Answers by query what a kit holds, without changing anything. The find functions return whether
 * the query ran and give the answer in exists, so a caller must look at the return value first.
 */
#include "kittables.h"

#include "data/sqltext.h"
#include "data/tezdbdesign.h"
#include "tr.h"

bool findKit(const QString &tag, bool &exists)
{
    return TezDbDesign().isExistTag("temp_plugin", tag, exists);
}

bool findMember(const QString &kitTag, const QString &templateTag, bool &exists)
{
    return TezDbDesign().isExist(sql("SELECT TEMP_NAME FROM temp_plugin_dev_map "
                                     "WHERE PLUGIN_NAME = '%1' AND TEMP_NAME = '%2';",
                                     kitTag, templateTag),
                                 exists);
}

bool findFesMember(const QString &kitTag, const QString &templateTag, const QString &fesTemplateTag,
                   bool &exists)
{
    return TezDbDesign().isExist(sql("SELECT 1 FROM temp_plugin_fes_dev_map WHERE PLUGIN_NAME = "
                                     "'%1' AND TEMP_NAME = '%2' AND FES_TEMP_NAME = '%3';",
                                     kitTag, templateTag, fesTemplateTag),
                                 exists);
}

QString checkFesTemplateFits(const QString &kitTag, const QString &fesTemplateTag)
{
    QStringList attached;
    const QString select =
        sql("select FES_TEMP_NAME from temp_plugin_fes_dev_map where PLUGIN_NAME = '%1';", kitTag);
    if (!TezDbDesign().getOneColumnResult(select, attached))
        return Tr::tr("添加失败");

    // The map has a row for each back-end template, so the same tag can come several times. Rows
    // A, A shrink to A: another A fits and B is refused. Rows A, B are refused whatever is added,
    // and a kit without rows takes any template.
    attached.removeDuplicates();
    if (attached.size() > 1)
        return Tr::tr("当前套件超过两个前置模板，请删除");
    if (attached.size() == 1 && attached.first() != fesTemplateTag)
        return Tr::tr("套件中只能放入相同的前置模板");
    return {};
}
