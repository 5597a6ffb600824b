/*
 * Leads from the current kit to its tree and from the chosen tree row to the point map in the
 * table, and checks that a kit still exists before its edits are saved. A new kit empties the
 * table and loads the tree; a new tree row loads the map and looks for a point kind that has rows.
 * The kit list's current item is the kit that operations use, while the tree model remembers the
 * kit it shows, and showCurrentKit() brings the two together. The view name built from kit,
 * template and tab serves both to create a model and to recognise the one on display.
 */
#include "temppluginwidget.h"

#include "data/sqltext.h"
#include "data/teztabledatamgr.h"
#include "data/teztablemodel.h"
#include "festempwidget.h"
#include "kittables.h"
#include "listitems.h"
#include "myplugintreemodel.h"
#include "pointkinds.h"
#include "tempwidget.h"
#include "widgets/teztable.h"

#include <QTabBar>
#include <QTreeView>

namespace {

void setCaption(QTabBar *caption, const QString &text)
{
    // Only a description wider than the whole page is cut; the tip still shows it.
    caption->setTabToolTip(0, text.trimmed());
    // QTabBar takes a single & as the mark of a shortcut key, so "A&B" is set as "A&&B" to appear
    // as written.
    caption->setTabText(0, QString(text).replace('&', "&&"));
}

} // namespace

TempPluginWidget::TempPluginWidget(QWidget *parent)
    : TezWidget(parent)
{
    // Has to run first: the widget pointers are null until it has created the widgets.
    initUi();
    initMenus();
    initConnect();
}

void TempPluginWidget::onTabChange()
{
    m_tempPage->onRefresh();
    m_fesTempPage->onRefresh();
    // The template pages may have renamed or removed what the tree shows.
    onPluginListItemChanged();
}

void TempPluginWidget::onSearchlistPluginText(const QString &text)
{
    filterList(m_kitList, text);
}

void TempPluginWidget::onRefreshplugin()
{
    fillList(m_kitList, "TEMP_PLUGIN");
    clearKitPage();
}

void TempPluginWidget::onPluginListItemChanged()
{
    if (!m_kitList->currentItem())
        return;

    // Comes before the tree is loaded, so that held edits are settled while the tree still shows
    // the kit they belong to.
    clearPointMap();
    const Entry kit = currentKit();
    setCaption(m_kitCaption, kit.description);
    m_kitTreeModel->loadPlugin(kit.tag);
    m_kitTree->expandAll();
}

void TempPluginWidget::onPluginTreeItemChanged()
{
    if (!m_kitTree->currentIndex().isValid())
        return;

    // Loads the map for the tab that is already current; the other tabs are tried only if it has
    // no rows.
    onTabPointTypeChange();
    const auto showsNoRows = [this] {
        return m_pointMapTable->tableModel() && m_pointMapTable->tableModel()->rowCount() == 0;
    };
    // Relies on a tab change running onTabPointTypeChange(). The test is repeated before each
    // step, so with rows only under tab 1 the loop stops there, and with no rows at all it ends on
    // the last tab. A table without a model also ends it.
    for (int tab = 0; tab < m_pointKindTabs->count() && showsNoRows(); ++tab)
        m_pointKindTabs->setCurrentIndex(tab);
}

void TempPluginWidget::onTabPointTypeChange()
{
    if (!m_kitList->currentItem() || !m_kitTree->currentIndex().isValid()) {
        clearPointMap();
        return;
    }

    const Entry backTemplate = m_kitTreeModel->member(m_kitTree->currentIndex()).backTemplate;
    if (TezTableModel *model = pointMapModel(currentKit().tag, backTemplate.tag)) {
        m_pointMapTable->setModel(model);
        // The captions name these two; the room is needed for the control points.
        for (const char *column : {"PLUGIN_NAME", "TEMP_NAME"})
            m_pointMapTable->hideColumn(model->getHeadCols().findCol(column));
        setCaption(m_templateCaption, backTemplate.description);
    }
}

void TempPluginWidget::onSavePluginPoint()
{
    const KitMember shown = shownMember();
    // isKitStored() has already told the user the reason when it returns false, so the save simply
    // stops.
    if (!shown.backTemplate.tag.isEmpty() && !isKitStored({shown}))
        return;
    m_pointMapTable->saveWithReWrite(false);
}

Entry TempPluginWidget::currentKit() const
{
    return entryOf(m_kitList->currentItem());
}

bool TempPluginWidget::showCurrentKit()
{
    if (m_kitTreeModel->kitTag() != currentKit().tag)
        onPluginListItemChanged();
    // Compared again because the load above does nothing without a current item. That item is
    // tested as well, since equal tags alone do not prove that a kit is chosen.
    return m_kitList->currentItem() && m_kitTreeModel->kitTag() == currentKit().tag;
}

void TempPluginWidget::onCurrentKitMoved()
{
    // Ctrl+Down moves the current kit without a change of the selection. The operations work on the
    // current kit, so the page must never show another.
    if (!m_kitTreeModel->kitTag().isEmpty())
        showCurrentKit();
}

void TempPluginWidget::clearKitPage()
{
    clearPointMap();
    m_kitTreeModel->unload();
    setCaption(m_kitCaption, QString(3, ' '));
}

void TempPluginWidget::clearPointMap()
{
    m_pointMapTable->setModel(nullptr);
    setCaption(m_templateCaption, QString(8, ' '));
}

void TempPluginWidget::settlePointMapEdits()
{
    if (!m_pointMapTable->needSave())
        return;
    // Taking the model off the table is what settles the edits; the next call then puts back the
    // map for the current kit, tree row and tab.
    clearPointMap();
    onTabPointTypeChange();
}

QString TempPluginWidget::pointMapViewName(const QString &kitTag, const QString &templateTag) const
{
    // The tab data holds the point group, stored there when createPointMapBlock() added the tab.
    const int group = m_pointKindTabs->tabData(m_pointKindTabs->currentIndex()).toInt();
    const PointGroupInfo &info = groupInfo(Common::TezGroup(group));
    // The points in the template's own order, as the back-end page lists them.
    const QString order = sql("ORDER BY (SELECT p.SEQ_NO FROM %1 p WHERE p.TAG_NAME = "
                              "concat(%2.TEMP_NAME, '.', %2.TEMP_POINT_NAME))",
                              Identifier{info.templateTable}, Identifier{info.kitMapTable});
    // The ORDER BY travels at the end of the condition text, so any further condition must go in
    // front of it.
    const QString where = sqlEquals("PLUGIN_NAME", kitTag) + " AND "
                          + sqlEquals("TEMP_NAME", templateTag) + ' ' + order;
    return Common::createViewName(definitionFile(info.kitMapTable), where);
}

TezTableModel *TempPluginWidget::pointMapModel(const QString &kitTag,
                                               const QString &templateTag) const
{
    return TezTableDataMgr::getInstance()->createModel(pointMapViewName(kitTag, templateTag));
}

KitMember TempPluginWidget::shownMember() const
{
    const TezTableModel *shown = m_pointMapTable->tableModel();
    for (const KitMember &member : m_kitTreeModel->members()) {
        // The name is rebuilt from the current kit and the current tab. If either has moved on
        // since the table was filled, no member matches and the result is empty.
        const QString viewName = pointMapViewName(currentKit().tag, member.backTemplate.tag);
        if (shown && shown->objectName() == viewName)
            return member;
    }
    return {};
}

bool TempPluginWidget::isKitStored(const QVector<KitMember> &members)
{
    const Entry kit = currentKit();
    bool exists = false;
    if (!findKit(kit.tag, exists)) {
        // A failed query proves nothing about the kit, so the page and its held edits stay as they
        // are.
        onMsg(tr("数据库链接错误"));
        return false;
    }
    if (!exists) {
        onMsg(tr("套件 %1 已不存在").arg(kit.description));
        // Must precede the refresh, which takes the model off the table and would otherwise have
        // the user decide about edits whose rows are gone.
        m_pointMapTable->discardHeldEdits();
        onRefreshplugin();
        return false;
    }

    for (const KitMember &member : members) {
        const Entry &backTemplate = member.backTemplate;
        if (!findMember(kit.tag, backTemplate.tag, exists)) {
            onMsg(tr("数据库链接错误"));
            return false;
        }
        if (!exists) {
            onMsg(tr("套件 %1 中已没有后台模板 %2").arg(kit.description, backTemplate.description));
            return forgetMember(backTemplate);
        }

        for (const Entry &fesTemplate : member.fesTemplates) {
            if (!findFesMember(kit.tag, backTemplate.tag, fesTemplate.tag, exists)) {
                onMsg(tr("数据库链接错误"));
                return false;
            }
            if (exists)
                continue;
            onMsg(tr("套件 %1 的后台模板 %2 下已没有前置模板 %3")
                      .arg(kit.description, backTemplate.description, fesTemplate.description));
            return forgetMember(backTemplate);
        }
    }
    return true;
}

bool TempPluginWidget::forgetMember(const Entry &backTemplate)
{
    // Asked before the reload, which empties the table. Edits of another template's map are not
    // discarded here but settled by the reload.
    if (shownMember().backTemplate.tag == backTemplate.tag)
        m_pointMapTable->discardHeldEdits();
    onPluginListItemChanged();
    // The constant result lets isKitStored() report the loss and return in one statement.
    return false;
}

QString TempPluginWidget::pointTypeTabText(int kind)
{
    // Kinds count from 1 and the list from 0, so kind 1 reads entry 0. Kind 0 asks for entry -1
    // and, like a number past the end, falls back to NoGroup.
    return Common::pointTypeDesc(groupsInTabOrder().value(kind - 1, Common::NoGroup));
}
