/*
 * Builds the sheet lists that export and import walk through in order. The kit and the back-end
 * templates get one more sheet for each point group, while the front-end list is fixed.
 */
#include "kitsheets.h"

#include "pointkinds.h"
#include "tr.h"
#include "workbooksteps.h"

QVector<KitSheet> kitSheets()
{
    // The import addresses these by position: 0 is the kit, 1 the back-end map, and from 2 on the
    // front-end map and the point maps. A new entry in between would shift them.
    QVector<KitSheet> sheets{
        {"temp_plugin", "TAG_NAME", Tr::tr("导出套件不成功!")},
        {"temp_plugin_dev_map", "PLUGIN_NAME", Tr::tr("导出套件后台设备不成功")},
        {"temp_plugin_fes_dev_map", "PLUGIN_NAME", Tr::tr("导出套件前置设备不成功")},
    };
    for (const PointGroupInfo &info : pointGroups()) {
        sheets.append({info.kitMapTable, "PLUGIN_NAME",
                       Tr::tr("导出套件模板测点%1不成功").arg(groupAbbreviation(info.group))});
    }
    return sheets;
}

QVector<KitSheet> backTemplateSheets()
{
    QVector<KitSheet> sheets{{"dev_temp_def", "TAG_NAME", Tr::tr("导出后台模板信息失败")}};
    for (const PointGroupInfo &info : pointGroups()) {
        sheets.append({info.templateTable, "DEV_TP_NAME",
                       Tr::tr("导出%1模板点不成功").arg(groupAbbreviation(info.group))});
    }
    return sheets;
}

QVector<KitSheet> fesTemplateSheets()
{
    return {
        {"fes_dev_temp_def", "TAG_NAME", Tr::tr("导出前置模板不成功")},
        {"fes_dev_pt_temp_def", "DEV_TP_NAME", Tr::tr("导出前置设备模板点不成功")},
        {"fes_const_temp", "DEV_TP_NAME", Tr::tr("导出前置模板定值不成功")},
        {"fes_data_block_temp", "DEV_TP_NAME", Tr::tr("导出前置模板数据块不成功")},
    };
}
