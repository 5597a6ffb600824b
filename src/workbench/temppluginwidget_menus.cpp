/*
 * Builds the workbench's menus, connects its lists, tree and tabs to their handlers, and routes
 * the Delete key. The menus are created once and kept as members, and the show slots merely open
 * them. Actions on templates go to the two template pages, while actions on kits stay in this
 * class. Drag and drop between the lists and the kit tree ends in the same add and remove slots
 * that work on the selection.
 */
#include "temppluginwidget.h"

#include "common.h"
#include "festempwidget.h"
#include "logger.h"
#include "myplugintreemodel.h"
#include "mytemplistwidget.h"
#include "tempwidget.h"
#include "tezcustominstplugindlg.h"

#include <QDir>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTreeView>

#include <memory>

namespace {

// The slot type is a template parameter so that both member functions and lambdas can be passed.
// The workbench is the receiver or context object, so the connection ends with it.
template<typename Slot>
void offerContextMenu(QWidget *widget, TempPluginWidget *workbench, Slot showMenu)
{
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(widget, &QWidget::customContextMenuRequested, workbench, showMenu);
}

} // namespace

void TempPluginWidget::initMenus()
{
    initFesTempMenus();
    initTempMenu();
    initPluginMenus();
    initTitlePluginMenu();
}

void TempPluginWidget::initFesTempMenus()
{
    FesTempWidget *page = m_fesTempPage;
    // This menu also opens by itself through onShowImportMenu(), which is why it is a member and
    // not just a section of the menu below.
    m_importMenu = new QMenu(this);
    m_importMenu->addAction(tr("导入模板"), page, &FesTempWidget::onImportFesTemp);
    m_importMenu->addAction(tr("导入HVL4200模板"), page, &FesTempWidget::onImportHvl4200Temp);
    m_importMenu->addAction(tr("从HVL4200配置中读取模板"), page,
                            &FesTempWidget::onReadTempFromHlv4200);

    m_fesTempMenu = new QMenu(this);
    m_fesTempMenu->addAction(tr("添加模板"), page, &FesTempWidget::onAddDevTemp);
    m_fesTempMenu->addAction(tr("实例化模板"), page, &FesTempWidget::onInstDev);
    m_fesTempMenu->addAction(tr("复制模板"), page, &FesTempWidget::onCopyFesTemp);
    m_fesTempMenu->addAction(tr("修改模板"), page, &FesTempWidget::onModifyDevTemp);
    m_fesTempMenu->addSeparator();
    // Deletion goes through a lambda so that onPluginListItemChanged(), the handler of a changed
    // kit selection, runs after the page has finished removing.
    m_fesTempMenu->addAction(tr("删除模板"), this, [this] {
        m_fesTempPage->onRemoveDevTemp();
        onPluginListItemChanged();
    });
    m_fesTempMenu->addSeparator();
    // addActions() shares the QAction objects and does not copy them. They still belong to
    // m_importMenu, so a change to one shows in both menus, and deleting that menu would remove
    // them here.
    m_fesTempMenu->addActions(m_importMenu->actions());
    m_fesTempMenu->addAction(tr("导出模板"), page, &FesTempWidget::onExportFesTemp);
    m_fesTempMenu->addAction(tr("刷新"), page, &FesTempWidget::onRefresh);
    offerContextMenu(m_fesTempList, this, &TempPluginWidget::onShowFesTempMenu);
}

void TempPluginWidget::initTempMenu()
{
    TempWidget *page = m_tempPage;
    m_tempMenu = new QMenu(this);
    m_tempMenu->addAction(tr("添加模板"), page, &TempWidget::onAddDevTemp);
    m_tempMenu->addAction(tr("实例化模板"), page, &TempWidget::onInstDevTemp);
    m_tempMenu->addAction(tr("复制模板"), page, &TempWidget::onCopyDevTemp);
    m_tempMenu->addAction(tr("修改模板"), page, &TempWidget::onModifyDevTemp);
    m_tempMenu->addSeparator();
    // As with the front templates, the kit selection handler runs once the removal has returned.
    m_tempMenu->addAction(tr("删除模板"), this, [this] {
        m_tempPage->onRemoveDevTemp();
        onPluginListItemChanged();
    });
    m_tempMenu->addSeparator();
    m_tempMenu->addAction(tr("导入模板"), page, &TempWidget::onImportTemp);
    m_tempMenu->addAction(tr("导出模板"), page, &TempWidget::onExportTemp);
    m_tempMenu->addAction(tr("刷新"), page, &TempWidget::onRefresh);
    offerContextMenu(m_tempList, this, &TempPluginWidget::onShowTempMenu);
}

void TempPluginWidget::initPluginMenus()
{
    m_kitMenu = new QMenu(this);
    m_kitMenu->addAction(tr("添加套件"), this, &TempPluginWidget::onAddPlugin);
    m_kitMenu->addAction(tr("实例化套件"), this, &TempPluginWidget::onInstPlugin);
    m_kitMenu->addAction(tr("实例化61850设备"), this, &TempPluginWidget::onInst61850Device);
    m_kitMenu->addAction(tr("修改套件"), this, &TempPluginWidget::onModifyPlugin);
    m_kitMenu->addAction(tr("复制套件"), this, &TempPluginWidget::onCopyPlugin);
    m_kitMenu->addSeparator();
    m_kitMenu->addAction(tr("删除套件"), this, &TempPluginWidget::onRemovePlugin);
    m_kitMenu->addSeparator();
    m_kitMenu->addAction(tr("导入套件"), this, &TempPluginWidget::onImportPlugin);
    m_kitMenu->addAction(tr("导出套件"), this, &TempPluginWidget::onExportPlugin);
    m_kitMenu->addAction(tr("刷新"), this, &TempPluginWidget::onRefreshplugin);
    offerContextMenu(m_kitList, this, &TempPluginWidget::onShowPluginMenu);

    m_kitTreeMenu = new QMenu(this);
    m_kitTreeMenu->addAction(tr("删除"), this, &TempPluginWidget::onRemovePluginTree);
    // The tree's menu has no show slot of its own; the lambda opens it at the cursor.
    offerContextMenu(m_kitTree, this, [this] { m_kitTreeMenu->exec(QCursor::pos()); });
}

// Offers the files below the titlePlugin directory, with one submenu for each folder and one
// action for each file. Only this one level of folders is searched. The directory is read when the
// menu is built, not when it opens, so files added later do not appear by themselves.
void TempPluginWidget::initTitlePluginMenu()
{
    m_titleKitMenu = new QMenu(this);
    // cleanPath() resolves the ".." and drops the trailing slash: "/app/table/../titlePlugin/"
    // becomes "/app/titlePlugin".
    const QDir root(QDir::cleanPath(Common::getTablePath("../titlePlugin/")));
    if (!root.exists()) {
        // This action has no slot; it only tells the user why the menu offers nothing.
        m_titleKitMenu->addAction(tr("缺失配置目录"));
        return;
    }

    for (const QFileInfo &folder :
         root.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        QMenu *menu = m_titleKitMenu->addMenu(folder.baseName());
        // The label ends at the first dot, so "kit.v2.xml" appears as "kit". The full path
        // therefore travels in the action's data.
        for (const QFileInfo &file : QDir(folder.filePath()).entryInfoList(QDir::Files, QDir::Name))
            menu->addAction(file.baseName(), this, &TempPluginWidget::onImportPluginFromTitle)
                ->setData(file.filePath());
    }
}

void TempPluginWidget::initConnect()
{
    // The lists are filled before the connections below exist, so filling them does not set off
    // those handlers.
    m_tempPage->onRefresh();
    m_fesTempPage->onRefresh();
    onRefreshplugin();

    connect(m_tempList, &QListWidget::itemSelectionChanged, this,
            &TempPluginWidget::onListTempClicked);
    connect(m_tempList, &QListWidget::doubleClicked, m_tempPage, &TempWidget::onModifyDevTemp);
    connect(m_fesTempList, &QListWidget::itemSelectionChanged, this,
            &TempPluginWidget::onListFesTempClicked);
    connect(m_fesTempList, &QListWidget::doubleClicked, m_fesTempPage,
            &FesTempWidget::onModifyDevTemp);
    connect(m_kitList, &QListWidget::itemSelectionChanged, this,
            &TempPluginWidget::onPluginListItemChanged);
    // The selection and the current item are separate in a QListWidget: either can change without
    // the other, so each has its own handler.
    connect(m_kitList, &QListWidget::currentItemChanged, this,
            &TempPluginWidget::onCurrentKitMoved);
    // Clicking the kit that is already current and selected emits neither signal above, yet it
    // should still show the kit.
    connect(m_kitList, &QListWidget::clicked, this, &TempPluginWidget::showCurrentKit);
    connect(m_kitList, &QListWidget::doubleClicked, this, &TempPluginWidget::onModifyPlugin);
    connect(m_kitTree, &QTreeView::clicked, this, &TempPluginWidget::onPluginTreeItemChanged);
    connect(m_pointKindTabs, &QTabBar::currentChanged, this,
            &TempPluginWidget::onTabPointTypeChange);
    connectDrops();

    // A QAction's shortcut works for the whole window by default, so onDeleteShortcut() has to
    // find out from the focus what is to be deleted.
    auto deleteKey = new QAction(this);
    deleteKey->setShortcut(QKeySequence::Delete);
    connect(deleteKey, &QAction::triggered, this, &TempPluginWidget::onDeleteShortcut);
    addAction(deleteKey);
}

// Dropping tree rows on a template list takes them out of the kit; dropping a template on the tree
// puts it in.
void TempPluginWidget::connectDrops()
{
    // Queued, so that the drag is over before a message box asks for the mouse.
    connect(m_pluginFesTempList, &MyFesTempListWidget::sigDropFromPluginTree, this,
            &TempPluginWidget::onRemovePluginOfFesTemp, Qt::QueuedConnection);
    connect(m_pluginTempList, &MyTempListWidget::sigDropFromPluginTree, this,
            &TempPluginWidget::onRemovePluginOfTemp, Qt::QueuedConnection);
    connect(m_kitTreeModel, &MyPluginTreeModel::sigDropDataFromFesTemp, this,
            &TempPluginWidget::onAddFesTempToPlugin, Qt::QueuedConnection);
    connect(m_kitTreeModel, &MyPluginTreeModel::sigDropDataFromTemp, this,
            &TempPluginWidget::onAddTempToPlugin, Qt::QueuedConnection);
}

// exec() wants global coordinates, whereas customContextMenuRequested() reports a point relative
// to the widget. The show slots therefore ignore that point and use the cursor position.
void TempPluginWidget::onShowFesTempMenu()
{
    m_fesTempMenu->exec(QCursor::pos());
}

void TempPluginWidget::onShowTempMenu()
{
    m_tempMenu->exec(QCursor::pos());
}

void TempPluginWidget::onShowPluginMenu()
{
    m_kitMenu->exec(QCursor::pos());
}

void TempPluginWidget::onShowImportMenu()
{
    m_importMenu->exec(QCursor::pos());
}

void TempPluginWidget::onShowPluginTitleMenu()
{
    // Works only as a slot of a button, since sender() supplies the anchor. The menu opens 2
    // pixels below it: for a button 24 high, at y = 26 in its own coordinates.
    if (const auto button = qobject_cast<QPushButton *>(sender()))
        m_titleKitMenu->exec(button->mapToGlobal(QPoint(0, button->height() + 2)));
}

void TempPluginWidget::onListTempClicked()
{
    m_tempPage->onDevTempListItemChange();
}

void TempPluginWidget::onListFesTempClicked()
{
    m_fesTempPage->onListTempItemChange();
}

// At most one branch runs, chosen by the widget that has the focus. With the focus elsewhere, the
// key does nothing.
void TempPluginWidget::onDeleteShortcut()
{
    tez_public::log(log4cplus::DEBUG_LOG_LEVEL, "delete short cut");
    if (m_fesTempList->hasFocus())
        m_fesTempPage->onRemoveDevTemp();
    else if (m_fesTempPage->isTableFocused())
        m_fesTempPage->onRemoveTempPoint();
    else if (m_tempList->hasFocus())
        m_tempPage->onRemoveDevTemp();
    else if (m_tempPage->isPointListFocused())
        m_tempPage->onRemovePointTemp();
    else if (m_kitList->hasFocus())
        onRemovePlugin();
    else if (m_kitTree->hasFocus())
        onRemovePluginTree();
}

void TempPluginWidget::onInstPlugin()
{
    // Pending point-map edits are settled before the modal dialog takes over.
    settlePointMapEdits();
    tezCustomInstPluginDlg dialog;
    dialog.exec();
}

void TempPluginWidget::onInst61850Device()
{
    // The unique_ptr deletes the widget on return, even if it has the workbench as parent; a
    // QWidget leaves its parent when destroyed. A null result and a widget that is not a QDialog
    // both fail the cast and lead to the message.
    const std::unique_ptr<QWidget> widget(
        Common::createPluginWidget(this, "iec61850_inst_plugin", {}));
    if (const auto dialog = qobject_cast<QDialog *>(widget.get()))
        dialog->exec();
    else
        onMsg(tr("插件不存在！"));
}
