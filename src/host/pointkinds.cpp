/*
 * Holds the tables that tell point groups, front-end kinds and their relations apart, with the
 * lookups on them. Each table is built on first use and then stays for the whole run, so the
 * references and pointers handed out remain valid. relations() takes its side tables from
 * pointGroups() through input() and output(). Lookups by enum value use it as the row's index, so
 * the order of the rows matters; lookups by table name search from the top and ignore case.
 */
#include "pointkinds.h"

#include <QCoreApplication>
#include <QHash>
#include <QIcon>

namespace {

/// The same icon for each call with a file. Qt keeps the pixmaps that it paints for an icon, by the
/// icon, until its cache is full: a new icon for each list item would fill it at each reload.
QIcon sharedIcon(const QString &file)
{
    static QHash<QString, QIcon> *icons = nullptr;
    // The hash is made on demand, so a call after the cleanup below starts a new one and registers
    // its cleanup again.
    if (!icons) {
        icons = new QHash<QString, QIcon>;
        // Icons must not outlive the application.
        qAddPostRoutine([] {
            delete icons;
            icons = nullptr;
        });
    }
    auto icon = icons->find(file);
    if (icon == icons->end())
        icon = icons->insert(file, QIcon(file));
    return *icon;
}

// Column names with a counter from 1: "DOT_NO" and 2 give DOT_NO1 and DOT_NO2.
QStringList numbered(const QString &column, int count)
{
    QStringList columns;
    for (int number = 1; number <= count; ++number)
        columns.append(column + QString::number(number));
    return columns;
}

bool isSameTable(const QString &one, const QString &other)
{
    return one.compare(other, Qt::CaseInsensitive) == 0;
}

// The relation of a kind that reports to the back end. Its numbers are in the group's map table,
// where the key carries the point table's name: a digital point with tag T is found under
// "digital.T".
RelationInfo input(Common::FesPtTempType kind, Common::TezGroup group,
                   const QStringList &kitColumns, const QStringList &numberColumns)
{
    const PointGroupInfo &info = groupInfo(group);
    const QString prefix = info.pointTable + '.';
    return {kind, group, kitColumns, info.relationTable, "KEY_ID_TAG", prefix, numberColumns};
}

// The relation of a control kind. Its numbers are in the group's control table, whose key is the
// bare tag, hence the empty prefix.
RelationInfo output(Common::FesPtTempType kind, Common::TezGroup group,
                    const QStringList &kitColumns, const QStringList &numberColumns)
{
    return {kind, group, kitColumns, groupInfo(group).controlTable, "TAG_NAME", "", numberColumns};
}

// Takes the relation by value and fills the two count fields that input() and output() leave
// empty.
RelationInfo countedIn(const QString &table, const QString &column, RelationInfo relation)
{
    relation.countTable = table;
    relation.countColumn = column;
    return relation;
}

} // namespace

QString definitionFile(const QString &table)
{
    return table.toUpper() + ".xml";
}

const QVector<PointGroupInfo> &pointGroups()
{
    // The rows must follow Common::TezGroup, because groupInfo() uses the group as an index. An
    // empty name marks a side table that the group lacks, such as the control table of
    // accumulators.
    static const QVector<PointGroupInfo> groups{
        {Common::GroupAcc, "accuml_temp_define", "accuml", "accuml_limit_info", "",
         "accuml_map_to_fes", "temp_plugin_point_map_acc", ":/icons/icons/acc.png"},
        {Common::GroupAna, "analog_temp_define", "analog", "analog_limit_info", "analog_control",
         "analog_map_to_fes", "temp_plugin_point_map_ana", ":/icons/icons/ana.png"},
        {Common::GroupDig, "digital_temp_define", "digital", "", "digital_control",
         "digital_map_to_fes", "temp_plugin_point_map_dig", ":/icons/icons/dig.png"},
        {Common::GroupMix, "mix_temp_define", "mix", "", "mix_control", "mix_map_to_fes",
         "temp_plugin_point_map_mix", ":/icons/icons/mix.png"},
    };
    return groups;
}

const PointGroupInfo &groupInfo(Common::TezGroup group)
{
    return pointGroups().at(group);
}

QIcon getGroupIcon(Common::TezGroup group)
{
    // The check keeps a value that is no point group from being used as an index in groupInfo().
    return Common::isPointType(group) ? sharedIcon(groupInfo(group).icon) : QIcon();
}

const PointGroupInfo *groupOfTemplateTable(const QString &table)
{
    for (const PointGroupInfo &info : pointGroups()) {
        if (isSameTable(info.templateTable, table))
            return &info;
    }
    return nullptr;
}

const QVector<Common::TezGroup> &groupsInTabOrder()
{
    static const QVector<Common::TezGroup> order{Common::GroupAna, Common::GroupDig,
                                                 Common::GroupAcc, Common::GroupMix};
    return order;
}

const QVector<FesKindInfo> &fesKinds()
{
    static const QString points = "fes_dev_pt_temp_def";
    // The first seven rows share one template table, and the position of each must equal its code
    // for fesKindInfo(). The codes 7 and 8 lie above Common::FesMixCtrl, which is how isPoint()
    // tells settings and data blocks from points.
    static const QVector<FesKindInfo> kinds{
        {Common::FesAcc, "FES_ACC", points, "fes_accuml", "FES_POINT_TP_NAME"},
        {Common::FesAna, "FES_ANA", points, "fes_analog", "FES_POINT_TP_NAME"},
        {Common::FesDig, "FES_DIG", points, "fes_digital", "FES_POINT_TP_NAME"},
        {Common::FesMix, "FES_MIX", points, "fes_mix", "FES_POINT_TP_NAME"},
        {Common::FesAnaCtrl, "FES_ANA_CTRL", points, "fes_analog_ctrl", "POINT_TP_NAME"},
        {Common::FesDigCtrl, "FES_DIG_CTRL", points, "fes_digital_ctrl", "POINT_TP_NAME"},
        {Common::FesMixCtrl, "FES_MIX_CTRL", points, "fes_mix_ctrl", "POINT_TP_NAME"},
        {7, "FES_CONST", "fes_const_temp", "fes_const", "FES_POINT_TP_NAME"},
        {8, "", "fes_data_block_temp", "fes_data_block", "FES_POINT_TP_NAME"},
    };
    return kinds;
}

const FesKindInfo &fesKindInfo(Common::FesPtTempType kind)
{
    return fesKinds().at(kind);
}

const FesKindInfo *fesKindOfRow(const QString &templateTable, const QString &pointType)
{
    for (const FesKindInfo &info : fesKinds()) {
        // The table alone decides for settings and data blocks. The point kinds share theirs, so
        // there the point type must match too, and an unknown one leads to null.
        if (isSameTable(info.templateTable, templateTable)
            && (!info.isPoint() || pointType == Common::getFesPointTempType(info.code)))
            return &info;
    }
    return nullptr;
}

const QVector<RelationInfo> &relations()
{
    // The rows must follow Common::FesPtTempType, as relationInfo() indexes by it. Digital points
    // have up to five components, each with its own number column; digital controls also name up
    // to five points but have only two number columns, so code that walks both lists must respect
    // the shorter one.
    static const QVector<RelationInfo> all{
        input(Common::FesAcc, Common::GroupAcc, {"FES_TEMP_POINT_NAME"}, {"DOT_NO"}),
        input(Common::FesAna, Common::GroupAna, {"FES_TEMP_POINT_NAME"}, {"DOT_NO"}),
        countedIn("digital", "VALUE_NUM",
                  input(Common::FesDig, Common::GroupDig, numbered("FES_TEMP_POINT_NAME", 5),
                        numbered("DOT_NO", 5))),
        input(Common::FesMix, Common::GroupMix, {"FES_TEMP_POINT_NAME"}, {"DOT_NO"}),
        output(Common::FesAnaCtrl, Common::GroupAna, {"FES_TEMP_OUT_NAME"}, {"OFFSET_NO"}),
        countedIn("digital_control", "OFFSET_NUM",
                  output(Common::FesDigCtrl, Common::GroupDig, numbered("FES_TEMP_OUT_NAME", 5),
                         numbered("OFFSET_NO", 2))),
        output(Common::FesMixCtrl, Common::GroupMix, {"FES_TEMP_OUT_NAME"}, {"OFFSET_NO"}),
    };
    return all;
}

const RelationInfo &relationInfo(Common::FesPtTempType kind)
{
    return relations().at(kind);
}
