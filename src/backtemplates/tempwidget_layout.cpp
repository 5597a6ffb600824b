/*
 * Builds the page's widgets, menus and connections, and draws the icons of the add action. initUi
 * puts the mode buttons above a stack of two pages, one for detail mode and one for table mode.
 * The create functions return widgets without a parent, which the layout, splitter or stack that
 * receives them adopts, and they keep in members what other methods need later. Signals are
 * connected in initConnect for the most part, after the widgets exist.
 */
#include "tempwidget.h"

#include "named.h"
#include "pointkinds.h"
#include "widgets/tezpropertypanel.h"
#include "widgets/teztableproperty.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Serves both as the plain icon and as the base on which a group's icon is drawn.
const QString addIcon = ":/icons/icons/new.png";

QPixmap createAddIcon(const QString &baseFile, const QString &overlayFile)
{
    QPixmap icon(baseFile);
    const int width = icon.width();
    const int height = icon.height();
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The overlay fills the lower right three quarters. On a base of 24 by 24 it starts at 6, 6
    // and measures 18 by 18, which ends exactly at the edge. Multiplying before dividing keeps the
    // rounding loss to one pixel for sizes that are not multiples of 4.
    painter.drawPixmap(width / 4, height / 4, 3 * width / 4, 3 * height / 4, QPixmap(overlayFile));
    // The painter must let go of the pixmap before the return, which may copy or move it.
    painter.end();
    return icon;
}

} // namespace

void TempWidget::initUi()
{
    m_pageStack = named("pageStack", new QStackedWidget);
    // The order of these two calls sets the indexes that onSwitchMode uses: 0 for the detail page,
    // 1 for the table page.
    m_pageStack->addWidget(createDetailPage());
    m_pageStack->addWidget(createTablePage());

    auto layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(createModeBox());
    // The stretch gives spare height to the pages, so the mode box keeps its natural size.
    layout->addWidget(m_pageStack, 1);
}

QWidget *TempWidget::createModeBox()
{
    m_detailModeButton = named("detailModeButton", new QRadioButton(tr("详细模式")));
    // Matches the stack, which shows the page added first until told otherwise.
    m_detailModeButton->setChecked(true);
    auto tableModeButton = new QRadioButton(tr("表格模式"));

    auto modes = new QButtonGroup(this);
    modes->addButton(m_detailModeButton, 0);
    modes->addButton(tableModeButton, 1);
    // Comes once per click, where a toggled signal would come from both buttons. A click on the
    // mode already chosen also arrives, and loads the current template anew. The ids are not
    // passed on, as onSwitchMode asks isDetailMode.
    connect(modes, &QButtonGroup::idClicked, this, &TempWidget::onSwitchMode);

    auto box = new QGroupBox(tr("显示模式"));
    auto layout = new QHBoxLayout(box);
    layout->addWidget(m_detailModeButton);
    layout->addSpacing(20);
    layout->addWidget(tableModeButton);
    layout->addStretch();
    return box;
}

QWidget *TempWidget::createDetailPage()
{
    auto splitter = new QSplitter(Qt::Horizontal);
    splitter->addWidget(createPointListArea());
    splitter->addWidget(createPropertyArea());
    splitter->setSizes({150, 600});
    return splitter;
}

QWidget *TempWidget::createPointListArea()
{
    auto toolBar = new QToolBar;
    toolBar->setIconSize({24, 24});
    // Kept in a member because setAddIcon later swaps its icon.
    m_addPointAction =
        named("addPointAction", toolBar->addAction(QIcon(addIcon), tr("添加点模板"), this,
                                                   &TempWidget::onShowMenuForAdd));
    toolBar->addAction(QIcon(":/icons/icons/copy.png"), tr("复制点模板"), this,
                       &TempWidget::onCopyPointTemp);
    toolBar->addAction(QIcon(":/icons/icons/delete.png"), tr("删除点模板"), this,
                       &TempWidget::onRemovePointTemp);

    m_pointTempList = named("pointTempList", new QListWidget);
    // Several points can be selected for the actions that use selectedPoints, while the panel
    // shows just the current one.
    m_pointTempList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Without this policy the list would not emit customContextMenuRequested, on which initConnect
    // relies to open the menu.
    m_pointTempList->setContextMenuPolicy(Qt::CustomContextMenu);
    m_pointTempList->setStyleSheet("background: #EEE8CD");

    auto page = new QWidget;
    auto layout = new QVBoxLayout(page);
    layout->addWidget(toolBar);
    layout->addWidget(m_pointTempList);

    auto tabs = new QTabWidget;
    tabs->addTab(page, tr("模板测点"));
    return tabs;
}

QWidget *TempWidget::createPropertyArea()
{
    m_propertyPanel = named("propertyPanel", new TezPropertyPanel);
    auto propertyTabs = named("propertyTabs", new QTabWidget);
    // m_propertyPanel must be assigned by now, since getPropertyTabName compares its argument with
    // it.
    propertyTabs->addTab(m_propertyPanel, getPropertyTabName(m_propertyPanel));

    m_checkChangeBox = named("checkChangeBox", new QCheckBox(tr("勾选更改")));
    m_applyToDevButton = named("applyToDevButton", new QPushButton(tr("修改应用至对应设备")));
    auto saveButton = new QPushButton(tr("保存"));
    connect(saveButton, &QPushButton::clicked, this, &TempWidget::onSave);

    auto buttons = new QHBoxLayout;
    buttons->addWidget(m_checkChangeBox);
    buttons->addWidget(m_applyToDevButton);
    buttons->addStretch();
    buttons->addWidget(saveButton, 0, Qt::AlignCenter);
    buttons->addStretch();

    auto box = new QGroupBox(tr("属性面板"));
    auto layout = new QVBoxLayout(box);
    layout->addWidget(propertyTabs);
    layout->addLayout(buttons);
    return box;
}

QWidget *TempWidget::createTablePage()
{
    m_pointTypeTabBar = named("pointTypeTabBar", new QTabBar);
    m_pointTypeTabBar->setExpanding(false);
    // Adding the first tab makes it current. That is harmless here, as the tab bar is connected
    // only in initConnect, so onTableTabChanged cannot run before m_tableProperty exists.
    for (const Common::TezGroup group : groupsInTabOrder())
        m_pointTypeTabBar->setTabData(m_pointTypeTabBar->addTab(Common::pointTypeDesc(group)),
                                      group);

    m_tableProperty = named("tableProperty", new teztableproperty(nullptr, CommitAtOnce));
    m_tableProperty->getTable()->useDefineMenu();
    m_tableProperty->getTable()->addMenuAction(tr("属性同步至实例设备"), this,
                                               &TempWidget::onBatchModifyProperty);

    auto page = new QWidget;
    auto layout = new QGridLayout(page);
    layout->setSpacing(0);
    layout->setContentsMargins({});
    layout->addWidget(m_pointTypeTabBar, 0, 0);
    layout->addWidget(m_tableProperty, 1, 0);
    return page;
}

void TempWidget::initMenus()
{
    m_addPointMenu = named("addPointMenu", new QMenu(this));
    // Icon and text follow from the group, but the slot is passed separately, so each call below
    // has to pair the two correctly.
    const auto addGroup = [this](Common::TezGroup group, void (TempWidget::*slot)()) {
        m_addPointMenu->addAction(getGroupIcon(group), Common::pointTypeDesc(group), this, slot);
    };
    addGroup(Common::GroupAcc, &TempWidget::onAddAccPointTemp);
    addGroup(Common::GroupAna, &TempWidget::onAddAnaPointTemp);
    addGroup(Common::GroupDig, &TempWidget::onAddDigPointTemp);
    addGroup(Common::GroupMix, &TempWidget::onAddMixPointTemp);
    m_addPointMenu->addAction(QIcon(":/icons/icons/T.png"), tr("从文本库添加"), this,
                              &TempWidget::onAddPointFromText);
    m_addPointMenu->addAction(QIcon(":/icons/icons/F.png"), tr("从前置模板添加"), this,
                              &TempWidget::onAddPointFromFesTemp);

    // Both actions work on all selected points, not just on the one under the cursor.
    m_pointTempMenu = named("pointTempMenu", new QMenu(this));
    m_pointTempMenu->addAction(tr("添加应用至对应设备"), this, &TempWidget::onApplyAddToInst);
    m_pointTempMenu->addAction(tr("删除应用至对应设备"), this, &TempWidget::onApplyRemoveToInst);
}

void TempWidget::initConnect()
{
    // The panel follows clicks and not the current item, so refilling the list does not load a
    // point.
    connect(m_pointTempList, &QListWidget::clicked, this, &TempWidget::onPointTempModelClicked);
    connect(m_pointTempList, &QListWidget::customContextMenuRequested, this,
            &TempWidget::onShowPointTempMenu);
    connect(m_propertyPanel, &TezPropertyPanel::modelChange, this, &TempWidget::onNeedSave);
    connect(m_propertyPanel, &TezPropertyPanel::signalPropertyChanged, this,
            &TempWidget::onPropertychange);
    connect(m_checkChangeBox, &QCheckBox::toggled, this, &TempWidget::onCheckBoxTrigger);
    connect(m_applyToDevButton, &QPushButton::clicked, this, &TempWidget::onApplyModifyToInst);
    connect(m_pointTypeTabBar, &QTabBar::currentChanged, this, &TempWidget::onTableTabChanged);
    connect(m_tableProperty->getTable(), &TezTable::doubleClicked, this,
            &TempWidget::onModifyTable);

    auto save = new QAction(this);
    save->setShortcut(QKeySequence::Save);
    connect(save, &QAction::triggered, this, &TempWidget::onSave);
    // The action appears in no menu or toolbar, and a shortcut works only once its action belongs
    // to a widget.
    addAction(save);
}

QString TempWidget::getPropertyTabName(const TezPropertyPanel *panel) const
{
    // The panel is recognised by its address; for a panel other than the page's own the title is
    // empty.
    return panel == m_propertyPanel ? getPropertyGroupName(1) : QString();
}

QString TempWidget::getPropertyGroupName(int group)
{
    switch (group) {
    case 1:
        return tr("基础属性");
    case 2:
        return tr("限值属性");
    case 3:
        return tr("前置属性");
    case 4:
        return tr("控制属性");
    default:
        return {};
    }
}

/// Each icon is made once, since the toolbar caches the pixmaps of each new one that it paints.
void TempWidget::setAddIcon(Common::TezGroup group)
{
    // Keyed by the group's number. NoGroup gets an entry too, which holds the plain icon.
    auto icon = m_addIcons.find(group);
    if (icon == m_addIcons.end()) {
        // isPointType is tested first so that groupInfo is asked only about groups that have
        // points.
        icon = m_addIcons.insert(group, Common::isPointType(group)
                                            ? QIcon(createAddIcon(addIcon, groupInfo(group).icon))
                                            : QIcon(addIcon));
    }
    m_addPointAction->setIcon(*icon);
}
