/*
 * Maps a column of a point template table to the device tables that take its value. A static list
 * has one entry per device table, with the point group it serves and the columns it accepts. The
 * lookup turns the template table into its group, then collects the entries of that group that
 * list the column, so one column can lead to several tables.
 */
#include "synctables.h"

#include "pointkinds.h"

namespace {

struct SyncTable
{
    Common::TezGroup group;
    QString table;
    // Compared with case, unlike the name of the template table, so callers must pass the column
    // exactly as spelled here.
    QStringList columns;
};

const QVector<SyncTable> &syncTables()
{
    using Columns = QStringList;
    // These sets are joined into the entries below, so adding a name to one of them changes each
    // table that uses the set.
    static const Columns point{"DESCRIPTION",   "SEQ_NO",         "POINT_TP_NAME", "POINT_TYPE",
                               "POINT_CLASS",   "POINT_PROPERTY", "POINT_SORT",    "IS_SAMPLE",
                               "IS_STATISTICS", "SAMPLE_PERIOD"};
    static const Columns measured{"UNIT_ID", "IS_LIMIT", "SAMPLE_DEADBAND"};
    static const Columns state{"IS_CONTROL", "STATE_TEXT_NAME"};
    static const Columns alarm{"ALARM_PRIORITY", "ALARM_DELAY_TIME", "IS_WATER_ALM",
                               "IS_ACK_ON_RTN",  "DEL_ACT_ON_ACK",   "IS_NEVER_ALM_ON_RTN"};
    static const Columns repeatedAlarm{"IS_ALARM_FREQ",    "ALARM_FREQ",    "ALARM_FREQ_DESC",
                                       "ALARM_FREQ_RANGE", "IS_ALARM_TIME", "ALARM_TIME",
                                       "ALARM_TIME_DESC"};
    static const Columns limits{"LIMIT_TYPE",    "LIMIT_NUM",     "LIMIT_UP1", "LIMIT_LOW1",
                                "LIMIT_UP2",     "LIMIT_LOW2",    "LIMIT_UP3", "LIMIT_LOW3",
                                "CROSS_PERCENT", "RETURN_PERCENT"};
    static const Columns control{"CTRL_TYPE", "IS_TAGT_STATE", "CTRL_TIMEOUT", "RESV_TIMEOUT"};
    static const Columns scale{"BASE", "COEFF", "RANGE_UP", "RANGE_LOW"};
    static const Columns jumpFilter{"IS_FILTER", "PERCENT"};

    // For GroupAna, COEFF leads to both analog_control and analog_map_to_fes. ALARM_PRIORITY leads
    // to analog_limit_info for GroupAna, but to digital itself for GroupDig. TAG_NAME is in no
    // entry, so this list never carries a tag.
    static const QVector<SyncTable> tables{
        {Common::GroupAcc, "accuml", point + measured},
        {Common::GroupAcc, "accuml_limit_info", limits + alarm},
        {Common::GroupAcc, "accuml_map_to_fes", scale + jumpFilter},

        {Common::GroupAna, "analog", point + measured + Columns{"IS_CONTROL"}},
        {Common::GroupAna, "analog_control", control + scale + Columns{"CTRL_TOLERANCE"}},
        {Common::GroupAna, "analog_limit_info", limits + alarm},
        {Common::GroupAna, "analog_map_to_fes",
         scale + jumpFilter + Columns{"IS_VALID", "DEADBAND", "ZEROBAND"}},

        {Common::GroupDig, "digital",
         point + state + alarm + repeatedAlarm
             + Columns{"VALUE_NUM", "INPUT_DELAY_TIME", "IS_SUMMARY"}},
        {Common::GroupDig, "digital_control",
         control + Columns{"CTRL_ACT_NAME", "PULSE_DURATION", "OFFSET_NUM", "IS_CHECK_PREVENTION"}},

        {Common::GroupMix, "mix", point + state + alarm},
        {Common::GroupMix, "mix_control",
         control + scale + Columns{"CTRL_ACT_NAME", "CTRL_TOLERANCE"}},
        {Common::GroupMix, "mix_map_to_fes",
         scale + Columns{"IS_FILTER_ERROR", "IS_FILTER_DISTURB", "DISTURB_TIME"}},
    };
    return tables;
}

} // namespace

QStringList getSyncTables(const QString &templateTable, const QString &column)
{
    const PointGroupInfo *info = groupOfTemplateTable(templateTable);
    QStringList tables;
    for (const SyncTable &each : syncTables()) {
        // Without a group for the template table, info is null and no entry passes, so the caller
        // gets an empty list.
        if (info && each.group == info->group && each.columns.contains(column))
            tables.append(each.table);
    }
    return tables;
}
