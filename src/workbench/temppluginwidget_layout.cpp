/*
 * Builds the widgets of the workbench: the mode tabs with their lists on the left of a splitter,
 * the matching pages on the right. The current index of the mode tabs drives both stacks, so tabs,
 * lists and pages must be added in the same order: kits, front-end templates, back-end templates.
 * The functions also depend on the order of their calls, because later ones use widgets that
 * earlier ones stored in members. Most pieces are created without a parent and get one when their
 * layout is installed or they are added to a stack.
 */
#include "temppluginwidget.h"

#include "captionrowlayout.h"
#include "common.h"
#include "festempwidget.h"
#include "myplugintreemodel.h"
#include "mytemplistwidget.h"
#include "named.h"
#include "pointkinds.h"
#include "tempwidget.h"
#include "widgets/tabproxystyle.h"
#include "widgets/tezsearchwidget.h"
#include "widgets/teztable.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabBar>
#include <QTreeView>

namespace {

// Receiver needs a slot named onSearchlistPluginText. The page becomes the parent of the list
// through its layout, and the caller's stack takes over the page.
template<typename Receiver>
QWidget *createListPage(QListWidget *list, Receiver *searcher)
{
    auto page = new QWidget;
    auto search = new tezSearchWidget(page, true);
    QObject::connect(search, &tezSearchWidget::sigSearch, searcher,
                     &Receiver::onSearchlistPluginText);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);

    auto layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 5, 0, 0);
    layout->addWidget(search);
    layout->addWidget(list);
    return page;
}

QTabBar *createCaption()
{
    auto caption = new QTabBar;
    // The caption is a tab bar used as a label. setCaption() writes to tab 0, so this one tab has
    // to exist from the start.
    caption->addTab({});
    caption->setFocusPolicy(Qt::NoFocus);
    caption->setElideMode(Qt::ElideRight);
    // Without scroll buttons, a text that is too long is shortened with an ellipsis at its right
    // end.
    caption->setUsesScrollButtons(false);
    return caption;
}

void enableDragAndDrop(QAbstractItemView *view)
{
    view->setDragDropMode(QAbstractItemView::DragDrop);
    view->setDropIndicatorShown(true);
}

} // namespace

void TempPluginWidget::initUi()
{
    auto splitter = new QSplitter(Qt::Horizontal, this);
    auto pages = new QStackedWidget(this);
    // Both template pages must exist before createPluginPage() and createModePanel() run, since
    // these hand their lists to them.
    m_tempPage = new TempWidget(pages);
    m_fesTempPage = new FesTempWidget(pages);
    pages->addWidget(createPluginPage());
    pages->addWidget(m_fesTempPage);
    pages->addWidget(m_tempPage);

    // Being created as a child of the splitter already inserts the pane, so it takes index 0 and
    // the pages added below take index 1.
    auto leftPane = new QWidget(splitter);
    leftPane->setLayout(createModePanel());
    splitter->addWidget(pages);
    splitter->setSizes({210, 1000});
    splitter->setStretchFactor(0, 2);
    splitter->setStretchFactor(1, 3);

    auto layout = new QHBoxLayout(this);
    layout->addWidget(splitter);
    // Possible only now that createModePanel() has set m_modeTabs. Slots run in the order of
    // connection, so on a mode change the list stack switches first, then onTabChange() runs, and
    // the pages switch last.
    connect(m_modeTabs, &QTabBar::currentChanged, pages, &QStackedWidget::setCurrentIndex);
}

QBoxLayout *TempPluginWidget::createModePanel()
{
    m_modeTabs = named("modeTabs", new QTabBar(this));
    m_modeTabs->setUsesScrollButtons(false);
    m_modeTabs->addTab(tr("套件模式"));
    m_modeTabs->addTab(tr("前置模板"));
    m_modeTabs->addTab(tr("后台模板"));

    auto lists = new QStackedWidget(this);
    lists->addWidget(createPluginListPage());
    lists->addWidget(createFesTempListPage());
    lists->addWidget(createTempListPage());
    // Connected after the tabs are added: the first addTab() makes tab 0 current and emits
    // currentChanged, which would run onTabChange() while m_kitList is still null.
    connect(m_modeTabs, &QTabBar::currentChanged, lists, &QStackedWidget::setCurrentIndex);
    connect(m_modeTabs, &QTabBar::currentChanged, this, &TempPluginWidget::onTabChange);

    auto layout = new QVBoxLayout;
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(m_modeTabs);
    layout->addWidget(lists);
    return layout;
}

QWidget *TempPluginWidget::createPluginListPage()
{
    m_kitList = named("kitList", new RecordListWidget);
    // The kit list is a plain RecordListWidget without a search slot, so the workbench itself
    // receives the search text; the template lists filter themselves.
    return createListPage(m_kitList, this);
}

QWidget *TempPluginWidget::createFesTempListPage()
{
    m_fesTempList = named("fesTempList", new MyFesTempListWidget);
    m_fesTempPage->setTempList(m_fesTempList);
    return createListPage(m_fesTempList, m_fesTempList);
}

QWidget *TempPluginWidget::createTempListPage()
{
    m_tempList = named("tempList", new MyTempListWidget);
    m_tempPage->setTempList(m_tempList);
    return createListPage(m_tempList, m_tempList);
}

QWidget *TempPluginWidget::createPluginPage()
{
    auto middle = new QVBoxLayout;
    middle->addLayout(createTreeBlock(), 1);
    middle->addSpacing(10);
    // The stretch factors 1 and 2 aim at giving the point map twice the height of the tree.
    middle->addLayout(createPointMapBlock(), 2);

    auto page = new QWidget;
    auto layout = new QHBoxLayout(page);
    layout->setContentsMargins({});
    layout->addLayout(middle, 4);
    layout->addLayout(createTemplateColumn(), 1);
    return page;
}

QBoxLayout *TempPluginWidget::createTreeBlock()
{
    m_kitCaption = named("kitCaption", createCaption());
    m_kitTreeModel = new MyPluginTreeModel(this);
    m_kitTree = named("kitTree", new QTreeView);
    m_kitTree->setModel(m_kitTreeModel);
    m_kitTree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_kitTree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_kitTree->setHeaderHidden(true);
    enableDragAndDrop(m_kitTree);

    auto block = new QVBoxLayout;
    block->setSpacing(0);
    // Left alignment keeps the caption as wide as its text needs instead of stretching it over the
    // tree.
    block->addWidget(m_kitCaption, 0, Qt::AlignLeft);
    block->addWidget(m_kitTree);
    return block;
}

QLayout *TempPluginWidget::createPointMapBlock()
{
    m_pointKindTabs = named("pointKindTabs", new QTabBar);
    m_pointKindTabs->setStyle(new TabProxyStyle(m_pointKindTabs));
    m_pointKindTabs->setShape(QTabBar::RoundedWest);
    m_pointKindTabs->setExpanding(false);
    // Kinds count from 1 for pointTypeTabText(), while the groups are indexed from 0, so kind 1
    // gets entry 0. The group goes into the tab data because pointMapViewName() reads it back to
    // choose the tables.
    for (int kind = 1; kind <= groupsInTabOrder().size(); ++kind)
        m_pointKindTabs->setTabData(m_pointKindTabs->addTab(pointTypeTabText(kind)),
                                    groupsInTabOrder()[kind - 1]);
    m_pointMapTable = named("pointMapTable", new TezTable(nullptr, CommitOnSave));

    auto grid = new QGridLayout;
    grid->setSpacing(0);
    // The buttons sit in column 1, above the table only; column 0 is left to the vertical tabs.
    grid->addLayout(createButtonRow(), 0, 1);
    grid->addWidget(m_pointKindTabs, 1, 0, Qt::AlignTop);
    grid->addWidget(m_pointMapTable, 1, 1);
    return grid;
}

QLayout *TempPluginWidget::createButtonRow()
{
    m_templateCaption = named("templateCaption", createCaption());
    auto buttons = new QHBoxLayout;
    // Takes slots without parameters, so the checked flag of clicked() is dropped. The gap follows
    // the button, which leaves 50 pixels after the last one.
    const auto addButton = [&](const QString &text, void (TempPluginWidget::*slot)(), int gap) {
        auto button = new QPushButton(text);
        connect(button, &QPushButton::clicked, this, slot);
        buttons->addWidget(button);
        buttons->addSpacing(gap);
    };
    addButton(tr("检测套件"), &TempPluginWidget::onCheckPlugin, 15);
    addButton(tr("编辑自动关联配置"), &TempPluginWidget::onEditAutoRelation, 15);
    addButton(tr("仅自动生成当前后台设备"), &TempPluginWidget::onAutoRelationSelect, 15);
    addButton(tr("全部自动生成"), &TempPluginWidget::onAutoRelationByPlugin, 15);
    addButton(tr("保存"), &TempPluginWidget::onSavePluginPoint, 50);
    return new CaptionRowLayout(m_templateCaption, buttons);
}

QBoxLayout *TempPluginWidget::createTemplateColumn()
{
    m_pluginTempList = named("pluginTempList", new MyTempListWidget);
    m_pluginFesTempList = named("pluginFesTempList", new MyFesTempListWidget);
    // Drag and drop is switched on for the two lists beside the tree, but not for those in the
    // mode panel.
    enableDragAndDrop(m_pluginTempList);
    enableDragAndDrop(m_pluginFesTempList);
    // Each template page thus knows two lists: the one of its own mode, set through setTempList(),
    // and this one on the kit page.
    m_tempPage->setPluginTempList(m_pluginTempList);
    m_fesTempPage->setPluginTempList(m_pluginFesTempList);

    auto column = new QVBoxLayout;
    column->addSpacing(2);
    column->addWidget(new QLabel(tr("后台模板")));
    column->addWidget(m_pluginTempList);
    column->addSpacing(12);
    column->addWidget(new QLabel(tr("前置模板")));
    column->addWidget(m_pluginFesTempList);
    return column;
}
