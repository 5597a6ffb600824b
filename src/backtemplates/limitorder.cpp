/*
 * Checks that the limits in use fall strictly from the highest upper to the lowest lower one, by
 * comparing neighbours and returning the text for the first breach.
 */
#include "limitorder.h"

#include "data/teztablemodel.h"
#include "pointtemplates.h"
#include "tr.h"

QString checkLimitOrder(const TezTableModel *model, const QStringList &row)
{
    const ColMgrDataList &columns = model->getHeadCols();
    if (PointTemplates::pointInRow(model, row).group != Common::GroupAna
        || columns.valueIn(row, "IS_LIMIT") == "0")
        return {};

    struct Rule
    {
        /// Applies from this LIMIT_NUM on.
        int level;
        QString higher;
        QString lower;
        QString finding;
    };
    const QString generalFinding = Tr::tr("越限值不符合规则");
    const Rule rules[] = {
        {3, "LIMIT_UP3", "LIMIT_UP2", generalFinding},
        {2, "LIMIT_UP2", "LIMIT_UP1", Tr::tr("越上上限值不允许小于或等于越上限值")},
        {1, "LIMIT_UP1", "LIMIT_LOW1", Tr::tr("越上限值不允许小于或等于越下限值")},
        {2, "LIMIT_LOW1", "LIMIT_LOW2", Tr::tr("越下限值不允许小于或等于越下下限值")},
        {3, "LIMIT_LOW2", "LIMIT_LOW3", generalFinding},
    };

    const auto number = [&](const QString &name) { return columns.valueIn(row, name).toDouble(); };
    const int levels = columns.valueIn(row, "LIMIT_NUM").toInt();
    for (const Rule &rule : rules) {
        // With LIMIT_NUM 2 the three rules of levels 1 and 2 apply: 80, 60, 20, 10 passes, while
        // 60, 60, 20, 10 fails at once, since equal values are a breach. Text that is no number,
        // empty included, counts as 0.
        if (rule.level <= levels && number(rule.higher) <= number(rule.lower))
            return levels == 3 ? generalFinding : rule.finding;
    }
    return {};
}
