/*
 * Keeps the point list, the property panel and the group table in step with the template selected
 * in m_tempList. A change of template goes through onDevTempListItemChange, which in detail mode
 * refills the list and clears the panel, and in table mode loads the model of the current tab.
 * m_listedDevTemp records whose points the list holds, and the table's tooltip does the same for
 * the table. setTempList has to run before the selection is read, since m_tempList starts as null.
 */
#include "tempwidget.h"

#include "data/sqltext.h"
#include "data/tezdbdesign.h"
#include "data/teztablemodel.h"
#include "listitems.h"
#include "pointkinds.h"
#include "records.h"
#include "widgets/tezpropertypanel.h"
#include "widgets/teztableproperty.h"

#include <QMenu>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>

namespace {

// One past TagRole, so that an item's group does not overwrite its tag.
constexpr int GroupRole = TagRole + 1;

void markGroup(const QList<QListWidgetItem *> &items, Common::TezGroup group)
{
    const QIcon icon = getGroupIcon(group);
    for (QListWidgetItem *item : items) {
        // pointOf turns this number back into a group. An item that was never marked would read as
        // 0, so new items must pass through here.
        item->setData(GroupRole, int(group));
        item->setIcon(icon);
    }
}

QList<QListWidgetItem *> queryPointTempItems(const QString &devTpTag, const PointGroupInfo &info)
{
    // TAG_NAME as the second sort key gives points with equal SEQ_NO a fixed order.
    const QList<QListWidgetItem *> items = TezDbDesign().getSqlItems(
        sql("SELECT TAG_NAME,DESCRIPTION FROM %1 WHERE DEV_TP_NAME = '%2' ORDER BY SEQ_NO,TAG_NAME",
            Identifier{info.templateTable}, devTpTag),
        "DESCRIPTION", "TAG_NAME", true);
    markGroup(items, info.group);
    return items;
}

} // namespace

TempWidget::TempWidget(QWidget *parent)
    : TezWidget(parent)
{
    initUi();
    initMenus();
    // Comes after initUi because it dereferences the widgets made there.
    initConnect();
}

void TempWidget::setTempList(QListWidget *list)
{
    Q_ASSERT(list != NULL);
    m_tempList = list;
    // An operation empties the page and leaves its template selected.
    connect(list, &QListWidget::clicked, this, [this] {
        // A click on the template that is already current changes no selection, so the click
        // itself has to load it. Both views are tested because resetPage empties both; if either
        // is filled, the click loads nothing again.
        if (m_listedDevTemp.isEmpty() && !m_tableProperty->getTable()->tableModel())
            onDevTempListItemChange();
    });
}

void TempWidget::setPluginTempList(QListWidget *list)
{
    Q_ASSERT(list != NULL);
    m_pluginTempList = list;
}

bool TempWidget::isPointListFocused() const
{
    return m_pointTempList->hasFocus();
}

void TempWidget::onRefresh()
{
    fillList(m_tempList, "dev_temp_def");
    fillList(m_pluginTempList, "dev_temp_def");
}

void TempWidget::onSwitchMode()
{
    // The button has already flipped, so this is the mode being entered. Its view is emptied first
    // because onDevTempListItemChange does nothing without a current template, and older points
    // would stay on show.
    if (isDetailMode()) {
        clearPointList();
        showPointTemp(nullptr);
    } else {
        clearTable();
    }
    m_pageStack->setCurrentIndex(isDetailMode() ? 0 : 1);
    onDevTempListItemChange();
}

void TempWidget::onDevTempListItemChange()
{
    QString tag;
    if (!currentDevTemp(tag))
        return;
    if (!isDetailMode())
        return setTableDevTemp(tag);

    loadPointTemps(tag);
    showPointTemp(nullptr);
}

void TempWidget::onPointTempModelClicked()
{
    showPointTemp(m_pointTempList->currentItem());
}

void TempWidget::onTableTabChanged()
{
    TezTable *table = m_tableProperty->getTable();
    // The tooltip holds the tag of the template in the table. It is empty after clearTable, and a
    // change of tab then loads nothing.
    if (table->toolTip().isEmpty())
        return;
    const int group = m_pointTypeTabBar->tabData(m_pointTypeTabBar->currentIndex()).toInt();
    table->setModel(PointTemplates::createGroupModel(table->toolTip(), Common::TezGroup(group)));
}

void TempWidget::onModifyTable()
{
    const TezTable *table = m_tableProperty->getTable();
    TezTableModel *model = table->tableModel();
    if (!model || !table->currentIndex().isValid())
        return;
    if (editRecord(this, {}, model, table->currentIndex().row()))
        showNotice(tr("修改成功"));
}

void TempWidget::onShowMenuForAdd()
{
    m_addPointMenu->exec(QCursor::pos());
}

void TempWidget::onShowPointTempMenu()
{
    m_pointTempMenu->exec(QCursor::pos());
}

bool TempWidget::currentDevTemp(QString &tag) const
{
    tag = currentTag(m_tempList);
    return !tag.isEmpty();
}

bool TempWidget::currentDevTempText(QString &text) const
{
    const QListWidgetItem *item = m_tempList->currentItem();
    text = item ? item->text() : QString();
    // Goes by the item and not its text, so a template with an empty description still counts as
    // current.
    return item;
}

bool TempWidget::isDetailMode() const
{
    return m_detailModeButton->isChecked();
}

void TempWidget::loadPointTemps(const QString &devTpTag)
{
    QList<QListWidgetItem *> items;
    // The groups follow one another in the order of pointGroups; SEQ_NO sorts only within a group.
    for (const PointGroupInfo &info : pointGroups())
        items += queryPointTempItems(devTpTag, info);
    setListItems(m_pointTempList, items);
    m_listedDevTemp = devTpTag;
}

void TempWidget::addPointTempItem(const QString &text, const PointTemp &point)
{
    // A point tagged "T1.P5" is added only while the list holds the points of T1. For another
    // template it is skipped, to be read from its table when that template is loaded.
    if (point.devTemp() != m_listedDevTemp)
        return;
    QListWidgetItem *item = addListItem(m_pointTempList, {point.tag, text});
    item->setToolTip(point.tag);
    markGroup({item}, point.group);
}

QListWidgetItem *TempWidget::addDevTempItem(const Entry &record)
{
    return addListItem(m_tempList, record);
}

PointTemp TempWidget::pointOf(const QListWidgetItem *item)
{
    return {tagOf(item), Common::TezGroup(item->data(GroupRole).toInt())};
}

QVector<PointTemp> TempWidget::selectedPoints() const
{
    QVector<PointTemp> points;
    for (const QListWidgetItem *item : m_pointTempList->selectedItems())
        points.append(pointOf(item));
    return points;
}

void TempWidget::showPointTemp(const QListWidgetItem *item)
{
    // Showing a stored point, or none, ends the marking of the add action for a new one.
    setAddIcon(Common::NoGroup);
    if (item)
        showPointTempRow(pointOf(item));
    else
        clearPropertyPanel();
}

void TempWidget::showPointTempRow(const PointTemp &point)
{
    TezTableModel *model = PointTemplates::createPointTempModel(point);
    // Row 0 of an empty view would be a new point, not the one that is gone.
    if (!model || model->rowCount() == 0)
        return clearPropertyPanel();
    m_propertyPanel->setDisplayRow(model, 0);
}

void TempWidget::clearPropertyPanel()
{
    m_propertyPanel->setDisplayRow(nullptr, 0);
}

void TempWidget::clearPointList()
{
    m_pointTempList->clear();
    m_listedDevTemp.clear();
}

void TempWidget::setTableDevTemp(const QString &devTpTag)
{
    // Set first, because onTableTabChanged takes the tag from the tooltip.
    m_tableProperty->getTable()->setToolTip(devTpTag);
    onTableTabChanged();
}

void TempWidget::clearTable()
{
    m_tableProperty->getTable()->setToolTip({});
    m_tableProperty->getTable()->setModel(nullptr);
}

void TempWidget::resetPage()
{
    // Clears both views whatever the mode. The current item of m_tempList stays, and the click
    // handler in setTempList can load it again.
    clearPointList();
    showPointTemp(nullptr);
    clearTable();
}
