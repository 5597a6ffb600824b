/*
 * Shows the rows of one template, one kind per tab. The template comes from a list that the owner
 * passes to setTempList(), and the kind from the code stored with the current tab. A change of
 * either leads to onTabTempPointChanged(), which loads a new model into the table and notes in
 * m_shownTemplate and m_shownCode what it holds. showsCurrentTemplate() compares these notes with
 * the present selection.
 */
#include "festempwidget.h"

#include "common.h"
#include "data/teztabledatamgr.h"
#include "data/teztablemodel.h"
#include "fesrowkinds.h"
#include "listitems.h"
#include "widgets/teztableproperty.h"

#include <QGroupBox>
#include <QMenu>
#include <QTabBar>
#include <QToolBar>
#include <QVBoxLayout>

using namespace FesRowKinds;

namespace {

// The tabs stand in another order than the codes, so each tab carries its code as data. Tab 0, for
// example, is Ana with code 2.
constexpr Code tabCodes[] = {Ana, Dig, Acc, Mix, DigCtrl, AnaCtrl, MixCtrl, Const, DataBlock};

} // namespace

FesTempWidget::FesTempWidget(QWidget *parent)
    : TezWidget(parent)
{
    // The signals are connected after the tabs exist. Adding the first tab already emits
    // currentChanged, and the slot reads m_tempList, which is not set until setTempList() is
    // called.
    initUi();
    initApplyMenu();
    initConnect();
}

void FesTempWidget::setTempList(QListWidget *list)
{
    Q_ASSERT(list != NULL);
    m_tempList = list;
    // An operation empties the table and leaves its template selected.
    connect(list, &QListWidget::clicked, this, [this] {
        // While the table has a model, a click loads nothing, so clicking the shown template does
        // not read it again.
        if (!m_table->tableModel())
            onListTempItemChange();
    });
}

void FesTempWidget::setPluginTempList(QListWidget *list)
{
    Q_ASSERT(list != NULL);
    m_pluginTempList = list;
}

bool FesTempWidget::isTableFocused() const
{
    return m_table->hasFocus();
}

void FesTempWidget::onRefresh()
{
    fillList(m_tempList, "fes_dev_temp_def");
    fillList(m_pluginTempList, "fes_dev_temp_def");
}

// The new template appears under the tab that is already open.
void FesTempWidget::onListTempItemChange()
{
    onTabTempPointChanged(m_kindTabs->currentIndex());
}

void FesTempWidget::onTabTempPointChanged(int index)
{
    const QString tag = currentTag(m_tempList);
    // The index is -1 when there is no current tab. In both cases the table and the notes about
    // its content stay as they are.
    if (index < 0 || tag.isEmpty())
        return;

    m_shownTemplate = tag;
    m_shownCode = m_kindTabs->tabData(index).toInt();
    // For tab 0 this opens FES_DEV_ANALOG_TEMP_DEF.xml, limited to the template's rows with the
    // POINT_TYPE of Ana. For Const and DataBlock only the template limits the rows.
    m_table->setModel(TezTableDataMgr::getInstance()->createModel(
        Common::createViewName(getPointViewXml(m_shownCode), rowsOf(m_shownCode, tag))));
}

void FesTempWidget::initUi()
{
    m_kindTabs = new QTabBar;
    m_kindTabs->setObjectName("fesKindTabs");
    m_kindTabs->setExpanding(false);
    for (const Code code : tabCodes)
        m_kindTabs->setTabData(m_kindTabs->addTab(getTabName(code)), int(code));

    auto tableArea = new teztableproperty(this, CommitAtOnce);
    m_table = tableArea->getTable();
    m_table->setObjectName("fesPointTable");
    m_table->useDefineMenu();
    m_table->addMenuAction(tr("属性同步至实例设备"), this, &FesTempWidget::onBatchModifyProperty);

    auto group = new QGroupBox(tr("模板点列表"));
    auto groupLayout = new QVBoxLayout(group);
    groupLayout->setSpacing(0);
    groupLayout->addWidget(m_kindTabs);
    groupLayout->addWidget(tableArea);

    auto layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    // The tool bar is created after m_table, because its Excel actions connect straight to the
    // table. Until the layout takes them over, it and the other widgets made here have no parent.
    layout->addWidget(createToolBar());
    layout->addWidget(group);
}

QToolBar *FesTempWidget::createToolBar()
{
    const auto icon = [](const QString &name) { return QIcon(":/icons/icons/" + name); };
    auto bar = new QToolBar;
    bar->setIconSize({24, 24});
    bar->addAction(icon("new.png"), tr("添加记录"), this, &FesTempWidget::onAddTempPoint);
    bar->addAction(icon("modify.png"), tr("修改"), this, &FesTempWidget::onModifyTempPoint);
    bar->addAction(icon("copy.png"), tr("复制点"), this, &FesTempWidget::onCopyTempPoint);
    bar->addSeparator();
    bar->addAction(icon("delete.png"), tr("删除记录"), this, &FesTempWidget::onRemoveTempPoint);
    bar->addSeparator();
    bar->addAction(icon("Excel-export.png"), tr("Excel导出"), m_table, &TezTable::onExcelExport);
    bar->addAction(icon("Excel-Impor.png"), tr("Excel导入"), m_table, &TezTable::onImportExcel);
    bar->addSeparator();
    bar->addAction(tr("操作应用至前置设备"), this, &FesTempWidget::onShowApplyOpMenu);
    return bar;
}

void FesTempWidget::initApplyMenu()
{
    // No layout takes the menu over, so the parent given here is what deletes it.
    m_applyMenu = new QMenu(this);
    m_applyMenu->addAction(tr("添加应用至前置设备"), this, &FesTempWidget::onApplyAddToDev);
    m_applyMenu->addAction(tr("删除应用至前置设备"), this, &FesTempWidget::onApplyRemoveToDev);
}

void FesTempWidget::initConnect()
{
    connect(m_kindTabs, &QTabBar::currentChanged, this, &FesTempWidget::onTabTempPointChanged);
    connect(m_table, &TezTable::doubleClicked, this, &FesTempWidget::onModifyTempPoint);
}

// Without a current tab the data is invalid and the result is 0, which is no kind's code.
int FesTempWidget::currentCode() const
{
    return m_kindTabs->tabData(m_kindTabs->currentIndex()).toInt();
}

/// The table can lag behind the list and the tabs: a refresh leaves its rows and no current
/// template, and Ctrl+Down makes a template current without selecting it.
bool FesTempWidget::showsCurrentTemplate() const
{
    // Both parts must match, since the same template has different rows under another tab.
    return m_shownTemplate == currentTag(m_tempList) && m_shownCode == currentCode();
}
