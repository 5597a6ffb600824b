/*
 * Makes back-end point templates out of front-end template points. createUnlinkedModel reads the
 * SEQ_NO values that the back-end template already names and builds a view that leaves them out.
 * Rows of such a view go to add, which writes a new point for each, with the front-end template's
 * name and the point's SEQ_NO as its link. The kind of point decides the group, and with it the
 * table and link columns, in both calls.
 */
#include "linkedpoints.h"

#include "data/sqltext.h"
#include "data/tezdbdesign.h"
#include "data/teztabledatamgr.h"
#include "data/teztablemodel.h"
#include "pointkinds.h"
#include "pointtemplates.h"

namespace {

/// Component 1 first.
QStringList linkColumns(Common::TezGroup group)
{
    if (group == Common::GroupDig)
        return {"SEC_SEQ_NO1", "SEC_SEQ_NO2", "SEC_SEQ_NO3", "SEC_SEQ_NO4", "SEC_SEQ_NO5"};
    return {"SEC_SEQ_NO"};
}

/// Nothing when they cannot be read.
std::optional<QStringList> linkedNumbers(const QString &devTpTag, const QString &fesTempTag,
                                         Common::TezGroup group)
{
    QList<QStringList> rows;
    if (!TezDbDesign().getRows(
            sql("SELECT %1 FROM %2 WHERE DEV_TP_NAME = '%3' AND SEC_DEVTP_NAME = '%4';",
                SqlFragment{linkColumns(group).join(',')},
                Identifier{groupInfo(group).templateTable}, devTpTag, fesTempTag),
            rows))
        return {};
    // Flattens the rows: a digital point naming 3 and 6 with -1 in its other columns, and one
    // naming just 5, give 3, 6, 5 once the -1 entries are dropped.
    QStringList numbers;
    for (const QStringList &row : std::as_const(rows))
        numbers += row;
    numbers.removeAll("-1");
    return numbers;
}

void setAnalogUnitAndSort(const ColMgrDataList &columns, const QString &shortName, QStringList &row)
{
    struct Quantity
    {
        QStringList names;
        QString unit;
        QString sort;
    };
    // The first is also taken for any other name.
    static const QVector<Quantity> quantities{
        {{"IA", "IB", "IC"}, "1", "1"},
        {{"UA", "UB", "UC", "UAB", "UBC", "UCA", "VA", "VB", "VC", "VG"}, "3", "2"},
        {{"P"}, "18", "3"},
        {{"Q"}, "18", "4"},
        {{"S"}, "18", "5"},
        {{"PF"}, "1", "6"},
        {{"F"}, "7", "7"},
    };

    // Names match whole and by case: UAB gets unit 3 and sort 2, while uab is not found and falls
    // back to unit 1 and sort 1.
    const auto found =
        std::find_if(quantities.begin(), quantities.end(),
                     [&](const Quantity &each) { return each.names.contains(shortName); });
    const Quantity &quantity = found == quantities.end() ? quantities.first() : *found;
    columns.setValueIn(row, "UNIT_ID", quantity.unit);
    columns.setValueIn(row, "POINT_SORT", quantity.sort);
}

} // namespace

namespace LinkedPoints {

TezTableModel *createUnlinkedModel(const QString &devTpTag, const QString &fesTempTag,
                                   Common::FesPtTempType kind)
{
    QString filter =
        sql("POINT_TYPE='%1' AND DEV_TP_NAME='%2'", Common::getFesPointTempType(kind), fesTempTag);
    // Unless they are known, every point would be offered once more.
    const std::optional<QStringList> linked =
        linkedNumbers(devTpTag, fesTempTag, relationInfo(kind).group);
    if (!linked)
        return nullptr;
    // With nothing linked the condition is left out, since MariaDB rejects an empty NOT IN ().
    if (!linked->isEmpty())
        filter += sql(" AND SEQ_NO NOT IN (%1)", *linked);
    return TezTableDataMgr::getInstance()->createModel(
        Common::createViewName("ADD_POINT_FROM_FES_TEMP.xml", filter + " ORDER BY SEQ_NO"));
}

bool add(const QString &devTpTag, Common::FesPtTempType kind, const TezTableModel *fesPoints,
         const QList<int> &rows)
{
    const PointGroupInfo &info = groupInfo(relationInfo(kind).group);
    TezTableModel *target =
        TezTableDataMgr::getInstance()->createModel(definitionFile(info.templateTable));
    // Numbering continues from the maximum: if that is 7, the added points get 8, 9 and so on. If
    // it cannot be read, nothing is added.
    std::optional<qint64> seqNo = PointTemplates::getMaxSeqNo(info.templateTable, devTpTag);
    if (!target || !seqNo)
        return false;

    const ColMgrDataList &columns = target->getHeadCols();
    // all_of stops at the first false, so the rows before a refused one are already added and only
    // the caller's transaction can undo them.
    return std::all_of(rows.begin(), rows.end(), [&](int row) {
        const auto fesValue = [&](const QString &column) {
            return fesPoints->getHeadCols().valueIn(fesPoints->getRowData(row), column);
        };
        const QString name = Common::getAfterLastDot(fesValue("TAG_NAME"));
        QStringList point = PointTemplates::newRow(target, devTpTag, name, ++*seqNo);
        columns.setValueIn(point, "DESCRIPTION", fesValue("DESCRIPTION"));
        columns.setValueIn(point, "SEC_DEVTP_NAME", fesValue("DEV_TP_NAME"));
        // Only the first component is linked here; for a digital point the other four columns keep
        // what newRow gave them.
        columns.setValueIn(point, linkColumns(info.group).first(), fesValue("SEQ_NO"));
        if (info.group == Common::GroupAna)
            setAnalogUnitAndSort(columns, name, point);
        return target->addRow(point, false);
    });
}

} // namespace LinkedPoints
