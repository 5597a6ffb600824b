/*
 * Answers questions about a kind of row from one table, which is indexed by the kind's code, and
 * takes the point type from Common. Tabs use the code directly, while sheets are shifted by one
 * more because the first holds the template's record.
 */
#include "fesrowkinds.h"

#include "common.h"
#include "data/sqltext.h"
#include "tr.h"

namespace FesRowKinds {

namespace {

struct Kind
{
    QString tabName;
    QString sheetName;
    QString definitionFile;
};

// The entries must stand in the order of the enum Code: Ana is 2 and finds index 1. A code outside
// the range gets an empty Kind from value(). The table is built on the first call, so the names
// keep the translation of that moment.
Kind kindOf(int code)
{
    static const QVector<Kind> kinds{
        {Tr::tr("累积量"), Tr::tr("累积量模板点"), "FES_DEV_ACCUNL_TEMP_DEF.xml"},
        {Tr::tr("模拟量"), Tr::tr("模拟量模板点"), "FES_DEV_ANALOG_TEMP_DEF.xml"},
        {Tr::tr("数字量"), Tr::tr("数字量模板点"), "FES_DEV_DIGITAL_TEMP_DEF.xml"},
        {Tr::tr("混合量"), Tr::tr("混合量模板点"), "FES_DEV_MIX_TEMP_DEF.xml"},
        {Tr::tr("模拟量控制"), Tr::tr("模拟量控制点"), "FES_DEV_ANALOG_CTRL_TEMP_DEF.xml"},
        {Tr::tr("数字量控制"), Tr::tr("数字量控制点"), "FES_DEV_DIGITAL_CTRL_TEMP_DEF.xml"},
        {Tr::tr("混合量控制"), Tr::tr("混合量控制点"), "FES_DEV_MIX_CTRL_TEMP_DEF.xml"},
        {Tr::tr("数据块"), Tr::tr("数据块"), "FES_DATA_BLOCK_TEMP.xml"},
        {Tr::tr("保护定值"), Tr::tr("保护定值"), "FES_CONST_TEMP.xml"},
    };
    return kinds.value(code - Acc);
}

} // namespace

QString getTabName(int code)
{
    return kindOf(code).tabName;
}

QString getPointViewXml(int code)
{
    return kindOf(code).definitionFile;
}

QString getPointTempType(int code)
{
    return Common::getFesPointTempType(code - Acc);
}

QString getSheetName(int sheet)
{
    // Sheet 3, for example, has code 2 and so the name for Ana.
    return sheet == recordSheet ? Tr::tr("前置设备模板") : kindOf(sheet - 1).sheetName;
}

QString rowsOf(int code, const QString &templateTag)
{
    const QString ofTemplate = sqlEquals("DEV_TP_NAME", templateTag);
    const QString pointType = getPointTempType(code);
    // Without a point type, the template alone selects the rows, since an empty POINT_TYPE
    // condition would not fit kinds that have none.
    return pointType.isEmpty() ? ofTemplate
                               : sqlEquals("POINT_TYPE", pointType) + " AND " + ofTemplate;
}

} // namespace FesRowKinds
