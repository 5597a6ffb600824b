#include "tempwidget.h"

#include "data/teztablemodel.h"
#include "pointkinds.h"
#include "widgets/tezpropertypanel.h"

// Some properties of a point switch others on and off. A property that is off keeps its value.

namespace {

constexpr int componentCount = 5;
constexpr int limitLevelCount = 3;

const QStringList controlSet{"CTRL_TYPE", "CTRL_ACT_NAME", "IS_TAGT_STATE", "CTRL_TIMEOUT",
                             "RESV_TIMEOUT"};
const QStringList setPointSet{"OUT_SEC_SEQ_NO", "CTRL_TOLERANCE"};
const QStringList switchingSet{"PULSE_DURATION", "IS_CHECK_PREVENTION"};
const QStringList limitFrameSet{"LIMIT_TYPE", "LIMIT_NUM", "CROSS_PERCENT", "RETURN_PERCENT"};

int codeOf(const QString &text)
{
    return Common::choiceCode(text).toInt();
}

int codeOf(const TezPropertyPanel *panel, const QString &column)
{
    return codeOf(panel->currentModel()->getHeadCols().valueIn(panel->getPropertyData(), column));
}

/// Of the columns numbered 1 to \a total, the first \a used stay editable; all if that is negative.
void enableFirst(TezPropertyPanel *panel, const QString &column, int total, int used)
{
    for (int number = 1; number <= total; ++number)
        panel->setPropertyEditable(column + QString::number(number), used < 0 || number <= used);
}

/// How many numbered columns are in use under a switch: none when it is off, \a count when it is
/// on, and all when it is neither.
int usedUnder(int isOn, int count)
{
    if (isOn == 0)
        return 0;
    return isOn == 1 ? count : -1;
}

} // namespace

void TempWidget::onPropertychange(const QString &sqlName, const QString &text)
{
    const auto panel = qobject_cast<TezPropertyPanel *>(sender());
    const TezTableModel *model = panel ? panel->currentModel() : nullptr;
    const PointGroupInfo *info = model ? groupOfTemplateTable(model->getTableName()) : nullptr;
    if (!info || info->group == Common::GroupAcc)
        return;

    if (sqlName == "IS_LIMIT" || sqlName == "LIMIT_NUM")
        anaLimitNumChange(panel, codeOf(panel, "IS_LIMIT"), codeOf(panel, "LIMIT_NUM"));
    else if (sqlName == "VALUE_NUM")
        enableFirst(panel, "SEC_SEQ_NO", componentCount, codeOf(text));
    else if (sqlName == "IS_CONTROL" && info->group != Common::GroupDig)
        panel->setPropertyEditable(controlSet + setPointSet, codeOf(text) != 0);
    else if (sqlName == "IS_CONTROL" || sqlName == "OFFSET_NUM")
        digCtrlNumChange(panel, codeOf(panel, "IS_CONTROL"), codeOf(panel, "OFFSET_NUM"));
}

void TempWidget::digCtrlNumChange(TezPropertyPanel *panel, int isCtrl, int offsetNum)
{
    enableFirst(panel, "OUT_SEC_SEQ_NO", componentCount, usedUnder(isCtrl, offsetNum));
    panel->setPropertyEditable(controlSet + switchingSet, isCtrl != 0);
}

void TempWidget::anaLimitNumChange(TezPropertyPanel *panel, int isLimit, int limitNum)
{
    for (const char *column : {"LIMIT_UP", "LIMIT_LOW"})
        enableFirst(panel, column, limitLevelCount, usedUnder(isLimit, limitNum));
    panel->setPropertyEditable(limitFrameSet, isLimit != 0);
}
