/*
 * Builds the table models, rows and queries for template points, which are kept in one table per
 * point group. The group picks the table through groupInfo, and pointInRow goes the other way,
 * from a model's table name back to the group. Reads that must not depend on what a model has
 * loaded go through TezDbDesign instead. newRow and copiedRow only build a row, so storing it is
 * up to the caller.
 */
#include "pointtemplates.h"

#include "data/sqltext.h"
#include "data/tezdbdesign.h"
#include "data/teztabledatamgr.h"
#include "data/teztablemodel.h"
#include "pointkinds.h"
#include "records.h"

namespace PointTemplates {

TezTableModel *createPointTempModel(const PointTemp &point)
{
    return createRecordModel(definitionFile(groupInfo(point.group).templateTable), point.tag);
}

TezTableModel *createGroupModel(const QString &devTpTag, Common::TezGroup group)
{
    return TezTableDataMgr::getInstance()->createModel(
        Common::createViewName(definitionFile(groupInfo(group).templateTable),
                               sqlEquals("DEV_TP_NAME", devTpTag) + " ORDER BY SEQ_NO"));
}

PointTemp pointInRow(const TezTableModel *model, const QStringList &row)
{
    // The result of the lookup is dereferenced unchecked, so the model must belong to a point
    // template table.
    return {model->getHeadCols().valueIn(row, "TAG_NAME"),
            groupOfTemplateTable(model->getTableName())->group};
}

std::optional<QStringList> readRow(const TezTableModel *model, const QString &tag)
{
    QList<QStringList> rows;
    if (!TezDbDesign().getRows(sql("SELECT %1 FROM %2 WHERE TAG_NAME = '%3'",
                                   SqlFragment{model->getHeadCols().names().join(',')},
                                   Identifier{model->getTableName()}, tag),
                               rows))
        return {};
    // A read that finds no such tag yields an empty row, which callers can tell from the missing
    // value of a failed read.
    return rows.value(0);
}

std::optional<qint64> getMaxSeqNo(const QString &table, const QString &devTpTag)
{
    const QString highest =
        sql("SELECT MAX(SEQ_NO) FROM %1 WHERE DEV_TP_NAME = '%2'", Identifier{table}, devTpTag);
    int max = 0;
    bool isNull = false;
    if (!TezDbDesign().getMax(highest, max, isNull))
        return {};
    return max;
}

QStringList newRow(const TezTableModel *model, const QString &devTpTag, const QString &name,
                   qint64 seqNo)
{
    return model->createRow({{"TAG_NAME", devTpTag + '.' + name},
                             {"DEV_TP_NAME", devTpTag},
                             {"SEQ_NO", QString::number(seqNo)}});
}

QStringList copiedRow(const TezTableModel *model, QStringList row, qint64 seqNo)
{
    const ColMgrDataList &columns = model->getHeadCols();
    const QString number = QString::number(seqNo);
    // The number is appended to the old tag: "T.P3" copied with seqNo 12 becomes "T.P312", with
    // SEQ_NO "12".
    columns.setValueIn(row, "TAG_NAME", columns.valueIn(row, "TAG_NAME") + number);
    columns.setValueIn(row, "DESCRIPTION", columns.valueIn(row, "DESCRIPTION") + "_copy");
    columns.setValueIn(row, "SEQ_NO", number);
    return row;
}

bool remove(const QVector<PointTemp> &points)
{
    QMap<Common::TezGroup, QList<TezTableModel::Match>> byGroup;
    // Sorted by group first, so that a mixed selection needs just one model and one call per
    // table.
    for (const PointTemp &point : points)
        byGroup[point.group].append({{"TAG_NAME", point.tag}});

    for (auto each = byGroup.cbegin(); each != byGroup.cend(); ++each) {
        // The tag is empty because only the table matters here; the matches name the rows.
        TezTableModel *model = createPointTempModel({{}, each.key()});
        if (!model || !model->removeTableRows(each.value()))
            return false;
    }
    return true;
}

} // namespace PointTemplates
