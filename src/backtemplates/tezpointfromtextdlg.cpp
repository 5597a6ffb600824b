/*
 * Fills one checkable table per point group from the point dictionary and copies the ticked
 * entries into the template m_devTpName. OK runs addCheckedPoints() for the groups one after
 * another inside one batch transaction. Each run reads the ticked rows from the tab's model and
 * writes them through a separate model of the group's template table. The tabs array ties the two
 * sides together, because the position of a group in it is also the index of its table in m_tabs.
 */
#include "tezpointfromtextdlg.h"

#include "checktabletabs.h"
#include "data/sqltext.h"
#include "data/teztabledatamgr.h"
#include "data/teztablemodel.h"
#include "pointkinds.h"
#include "pointtemplates.h"
#include "transaction.h"
#include "widgets/messages.h"
#include "widgets/teztable.h"

#include <QDialogButtonBox>
#include <QGridLayout>

namespace {

struct Tab
{
    Common::TezGroup group;
    const char *title;
    /// The TYPE_NAME of its entries.
    const char *typeName;
};

// initData() adds the tables in this order and tabOf() returns positions in it, so the array alone
// decides which tab belongs to which group. The titles are only marked for translation here and go
// through tr() later. The type names are compared with stored data and must stay untranslated.
const Tab tabs[] = {
    {Common::GroupAna, QT_TRANSLATE_NOOP("TezPointFromTextDlg", "模拟量"), "模拟量类型"},
    {Common::GroupDig, QT_TRANSLATE_NOOP("TezPointFromTextDlg", "数字量"), "数字量类型"},
    {Common::GroupAcc, QT_TRANSLATE_NOOP("TezPointFromTextDlg", "累计量"), "累计量类型"},
    {Common::GroupMix, QT_TRANSLATE_NOOP("TezPointFromTextDlg", "混合量"), "混合量类型"},
};

// GroupAna gives 0 and GroupAcc gives 2. A group that is not listed gives 4, one past the last
// tab.
int tabOf(Common::TezGroup group)
{
    const auto isOfGroup = [group](const Tab &tab) { return tab.group == group; };
    return int(std::find_if(std::begin(tabs), std::end(tabs), isOfGroup) - std::begin(tabs));
}

/// A point takes each setting that it has in common with the entry; two go by other names.
void takeSettings(const ColMgrDataList &entryColumns, const QStringList &entry,
                  const ColMgrDataList &pointColumns, QStringList &point)
{
    // The names shift by one step: the entry's POINT_TYPE becomes the point's POINT_CLASS, and its
    // POINT_CLASS becomes POINT_SORT. Values are read from the entry and written to the point, so
    // neither step overwrites the other's source. No entry column is written to the point's own
    // POINT_TYPE.
    static const QHash<QString, QString> renamed{{"POINT_TYPE", "POINT_CLASS"},
                                                 {"POINT_CLASS", "POINT_SORT"}};
    for (int column = 0; column < entryColumns.size(); ++column) {
        const QString &name = entryColumns[column].name;
        pointColumns.setValueIn(point, renamed.value(name, name), entry[column]);
    }
}

} // namespace

TezPointFromTextDlg::TezPointFromTextDlg(const QString &devTpName, QWidget *parent)
    : QDialog(parent)
    , m_devTpName(devTpName)
{
    setWindowTitle(tr("添加设备模板测点"));
    initUi();
    initData();
    resize(600, 400);
}

void TezPointFromTextDlg::initUi()
{
    m_tabs = new CheckTableTabs;
    auto buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &TezPointFromTextDlg::onOk);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto layout = new QGridLayout(this);
    layout->addWidget(m_tabs, 0, 0, 1, 2);
    layout->addLayout(m_tabs->createButtons(), 1, 0);
    layout->addWidget(buttons, 1, 1);
}

void TezPointFromTextDlg::initData()
{
    // These are for the first four columns; further ones keep the width they have.
    const QList<int> widths{150, 150, 100, 150};
    for (const Tab &tab : tabs) {
        TezTable *table = m_tabs->addTable(tr(tab.title));
        table->setModel(TezTableDataMgr::getInstance()->createModel(Common::createViewName(
            "DICT_POINT_TYPE_FOR_POINT_ADD.xml", sqlEquals("TYPE_NAME", tab.typeName))));
        // The widths follow setModel() because a header has no columns to resize before its model
        // is set.
        for (int column = 0; column < widths.size(); ++column)
            table->setColumnWidth(column, widths[column]);
        CheckTableTabs::setTableCheckable(table);
    }
}

void TezPointFromTextDlg::onOk()
{
    // The first group that fails ends the pass, and the later groups are not tried. With nothing
    // ticked, the pass still succeeds if each group's models and highest number can be read.
    const TransactionResult added = inBatchTransaction([this] {
        return std::all_of(
            pointGroups().begin(), pointGroups().end(),
            [this](const PointGroupInfo &info) { return addCheckedPoints(info.group); });
    });
    if (added)
        return accept();

    // After a failure the dialog stays open. A more exact cause, where there is one, is shown
    // before the general message.
    if (!added.started())
        onMsg(added.startError);
    if (added.commitFailed)
        onMsg(tr("事务提交失败,启动回滚"));
    onMsg(tr("添加失败"));
}

void TezPointFromTextDlg::onMsg(const QString &msg)
{
    Messages::inform(this, msg);
}

bool TezPointFromTextDlg::addCheckedPoints(Common::TezGroup group)
{
    const QString &targetTable = groupInfo(group).templateTable;
    const TezTable *table = m_tabs->table(tabOf(group));
    const TezTableModel *dictionary = table->tableModel();
    TezTableModel *target =
        TezTableDataMgr::getInstance()->createModel(definitionFile(targetTable));
    const std::optional<qint64> max = PointTemplates::getMaxSeqNo(targetTable, m_devTpName);
    // This is checked before the ticked rows are looked at, so a group that cannot be read fails
    // even when nothing in it is ticked.
    if (!dictionary || !target || !max)
        return false;

    // The numbers continue after the highest one that the template had before the loop. With a
    // highest number of 12, ticked rows 0 and 3 get 13 and 16. The highest number is read once,
    // and the distinct row indexes keep the new numbers apart.
    for (const int row : CheckTableTabs::checkedRows(table)) {
        const QStringList entry = dictionary->getRowData(row);
        const QString name = dictionary->getHeadCols().valueIn(entry, "SHORT_NAME");
        // Numbered by the place in the dictionary, so unticked entries leave gaps.
        QStringList point = PointTemplates::newRow(target, m_devTpName, name, *max + 1 + row);
        // This comes after newRow(), so a column that both of them fill ends up with the
        // dictionary's value.
        takeSettings(dictionary->getHeadCols(), entry, target->getHeadCols(), point);
        if (!target->addRow(point, false))
            return false;
    }
    return true;
}
