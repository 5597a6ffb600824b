#include "workers/kittemplates.h"

#include "data/sqltext.h"
#include "data/tezdbdesign.h"
#include "data/teztabledatamgr.h"
#include "tr.h"

namespace {

bool readMembers(const QString &kitTag, const QString &memberTable, const QString &memberColumn,
                 const QString &templateTable, QVector<KitTemplates::Template> &templates)
{
    QList<QStringList> rows;
    const bool read = TezDbDesign().getRows(
        sql("SELECT TAG_NAME, DESCRIPTION, DEV_TYPE_ID FROM %1 WHERE TAG_NAME IN "
            "(SELECT %2 FROM %3 WHERE PLUGIN_NAME = '%4') ORDER BY TAG_NAME",
            Identifier{templateTable}, Identifier{memberColumn}, Identifier{memberTable}, kitTag),
        rows);
    templates.clear();
    for (const QStringList &row : std::as_const(rows))
        templates.append({row[0], row[1], row[2]});
    return read;
}

} // namespace

QString KitTemplates::read(const QString &kitTag)
{
    QStringList descriptions;
    QVector<Template> fesTemplates;
    if (!TezDbDesign().getOneColumnResult(
            sql("SELECT DESCRIPTION FROM temp_plugin WHERE TAG_NAME = '%1'", kitTag), descriptions)
        || !readMembers(kitTag, "temp_plugin_dev_map", "TEMP_NAME", "dev_temp_def", backTemplates)
        || !readMembers(kitTag, "temp_plugin_fes_dev_map", "FES_TEMP_NAME", "fes_dev_temp_def",
                        fesTemplates)) {
        return Tr::tr("读取套件 %1 失败: %2")
            .arg(kitTag, TezTableDataMgr::getInstance()->lastError());
    }
    if (descriptions.isEmpty())
        return Tr::tr("套件 %1 不存在").arg(kitTag);

    description = descriptions.first();
    if (backTemplates.isEmpty() || fesTemplates.isEmpty())
        return Tr::tr("套件 %1 不完整").arg(description);
    if (fesTemplates.size() > 1)
        return Tr::tr("套件 %1 含有多个前置模板").arg(description);
    fesTemplate = fesTemplates.first();
    return {};
}

QString kitDeviceTag(const QString &groupTag, const QString &templateTag)
{
    return groupTag + '_' + templateTag;
}
