#pragma once

#include "kit.h"
#include "widgets/tezwidget.h"

#include <QModelIndex>

class FesTempWidget;
class MyFesTempListWidget;
class MyPluginTreeModel;
class MyTempListWidget;
class QBoxLayout;
class QListWidget;
class QMenu;
class QTabBar;
class QTreeView;
class TempWidget;
class TezTable;
class TezTableModel;

/// The workbench: the lists of kits and templates on the left, the page of the chosen mode on the
/// right. In the names of the slots and of the tables a kit is called "plugin".
///
/// Each group of members below has a source file of its own.
class TempPluginWidget : public TezWidget
{
    Q_OBJECT

public:
    explicit TempPluginWidget(QWidget *parent = nullptr);

public slots:
    // Modes and the way from a kit to its point map: temppluginwidget.cpp
    void onTabChange();
    void onSearchlistPluginText(const QString &text);
    void onRefreshplugin();
    void onPluginListItemChanged();
    void onPluginTreeItemChanged();
    void onTabPointTypeChange();
    void onSavePluginPoint();

    // Menus and keys: temppluginwidget_menus.cpp
    void onShowFesTempMenu();
    void onShowTempMenu();
    void onShowPluginMenu();
    /// These two are for the host to connect; the title kits drop down from the sending button.
    void onShowImportMenu();
    void onShowPluginTitleMenu();
    void onListTempClicked();
    void onListFesTempClicked();
    void onDeleteShortcut();
    void onInstPlugin();
    void onInst61850Device();

    // Whole kits: temppluginwidget_kits.cpp
    void onAddPlugin();
    void onModifyPlugin();
    void onCopyPlugin();
    void onRemovePlugin();
    void onExportPlugin();
    void onImportPlugin();
    void onImportPluginFromTitle();

    // The templates of a kit: temppluginwidget_members.cpp
    void onAddTempToPlugin();
    void onAddFesTempToPlugin(const QModelIndex &indexPos);
    void onAddFesTempToAll();
    void onRemovePluginOfTemp();
    void onRemovePluginOfFesTemp();
    void onRemovePluginTree();

    // Point relations: temppluginwidget_relations.cpp
    void onCheckPlugin();
    void onEditAutoRelation();
    void onAutoRelationByPlugin();
    void onAutoRelationSelect();

private:
    // temppluginwidget_layout.cpp
    void initUi();
    QBoxLayout *createModePanel();
    QWidget *createPluginListPage();
    QWidget *createFesTempListPage();
    QWidget *createTempListPage();
    QWidget *createPluginPage();
    QBoxLayout *createTreeBlock();
    QLayout *createPointMapBlock();
    QLayout *createButtonRow();
    QBoxLayout *createTemplateColumn();

    void initMenus();
    void initFesTempMenus();
    void initTempMenu();
    void initPluginMenus();
    void initTitlePluginMenu();
    void initConnect();
    void connectDrops();

    Entry currentKit() const;
    /// Loads the current kit's tree unless the tree shows that kit. False when it still does not.
    bool showCurrentKit();
    void onCurrentKitMoved();
    void clearKitPage();
    void clearPointMap();
    /// Lets the user save or drop the point map's held edits, before something reads or moves it.
    void settlePointMapEdits();
    QString pointMapViewName(const QString &kitTag, const QString &templateTag) const;
    TezTableModel *pointMapModel(const QString &kitTag, const QString &templateTag) const;
    /// The caption of point kind 1 to 4 of the kit page, in tab order; empty for any other number.
    static QString pointTypeTabText(int kind);
    /// The back-end template whose point map the table shows, with the front-end templates under
    /// it in the tree; empty when it shows none.
    KitMember shownMember() const;
    /// Whether the current kit, and \a members in it with their front-end templates, are still
    /// stored. When one is gone, it says so and shows what the database holds: edits of rows that
    /// went with it are dropped.
    bool isKitStored(const QVector<KitMember> &members);
    /// Drops the held edits of \a backTemplate's point map, loads the kit's tree anew; false.
    bool forgetMember(const Entry &backTemplate);

    void finishKitOperation(const QString &notice);
    void importKits(const QStringList &paths);

    enum class TreeLevel { BackTemplates, FesTemplates };
    bool requireKitToAddTo();
    void removeSelectedRows(TreeLevel level);

    void relateMembers(const QString &procedure, const QStringList &arguments,
                       const QVector<KitMember> &members);
    bool autoRelation(const QString &kitTag, const KitMember &member);

    MyFesTempListWidget *m_fesTempList = nullptr;
    MyFesTempListWidget *m_pluginFesTempList = nullptr;
    MyTempListWidget *m_tempList = nullptr;
    MyTempListWidget *m_pluginTempList = nullptr;
    QListWidget *m_kitList = nullptr;
    TempWidget *m_tempPage = nullptr;
    FesTempWidget *m_fesTempPage = nullptr;

    QMenu *m_fesTempMenu = nullptr;
    QMenu *m_importMenu = nullptr;
    QMenu *m_tempMenu = nullptr;
    QMenu *m_kitMenu = nullptr;
    QMenu *m_kitTreeMenu = nullptr;
    QMenu *m_titleKitMenu = nullptr;

    QTabBar *m_kitCaption = nullptr;
    QTreeView *m_kitTree = nullptr;
    MyPluginTreeModel *m_kitTreeModel = nullptr;
    QTabBar *m_templateCaption = nullptr;
    QTabBar *m_pointKindTabs = nullptr;
    TezTable *m_pointMapTable = nullptr;
    QTabBar *m_modeTabs = nullptr;
};
