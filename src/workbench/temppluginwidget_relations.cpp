/*
 * Checks the current kit and relates the points of its templates automatically. The check and both
 * ways of relating first require a current kit, show it, and ask isKitStored() about the members
 * concerned. Relating then runs a database procedure, followed by updates derived from the rule
 * file for each member.
 */
#include "temppluginwidget.h"

#include "data/teztabledatamgr.h"
#include "editrelationdlg.h"
#include "kitcheck.h"
#include "myplugintreemodel.h"
#include "relationrules.h"
#include "relationstatements.h"
#include "transaction.h"

#include <QListWidget>
#include <QTreeView>

void TempPluginWidget::onCheckPlugin()
{
    if (!m_kitList->currentItem())
        return;
    if (!showCurrentKit())
        return onMsg(tr("数据库链接错误"));
    if (!isKitStored(m_kitTreeModel->members()))
        return;

    // Pending edits are settled first, so that they are not left out of the check.
    settlePointMapEdits();
    const QString finding = checkKit(currentKit(), m_kitTreeModel->members());
    if (finding.isEmpty())
        showNotice(tr("检测通过"));
    else
        onMsg(finding);
}

void TempPluginWidget::onEditAutoRelation()
{
    QJsonObject rules;
    if (const QString error = readRuleFile(rules); !error.isEmpty())
        return onMsg(error);
    EditRelationDlg dialog(rules, this);
    dialog.exec();
}

void TempPluginWidget::onAutoRelationByPlugin()
{
    if (!m_kitList->currentItem())
        return;
    if (!showCurrentKit())
        return onMsg(tr("关联失败!"));
    if (!isKitStored(m_kitTreeModel->members()))
        return;
    relateMembers("autoRelationByPlugin", {currentKit().tag}, m_kitTreeModel->members());
}

void TempPluginWidget::onAutoRelationSelect()
{
    if (!m_kitList->currentItem())
        return;
    if (!showCurrentKit())
        return onMsg(tr("关联失败!"));
    if (!m_kitTree->currentIndex().isValid())
        return onMsg(tr("请选中套件控件中要自动关联的后台模板"));

    const KitMember member = m_kitTreeModel->member(m_kitTree->currentIndex());
    if (!isKitStored({member}))
        return;
    relateMembers("autoRelationByPluginDev", {currentKit().tag, member.backTemplate.tag}, {member});
}

// Shared by the whole-kit and single-template slots, which differ in procedure, arguments and
// members. The procedure and each member's updates run in separate transactions, so a member that
// fails does not undo the rest.
void TempPluginWidget::relateMembers(const QString &procedure, const QStringList &arguments,
                                     const QVector<KitMember> &members)
{
    settlePointMapEdits();
    TezTableDataMgr *db = TezTableDataMgr::getInstance();
    if (!inTransaction(this, [&] { return db->callProcedure(procedure, arguments); }))
        return onMsg(tr("关联失败!"));

    bool allRelated = true;
    // "&=" does not short-circuit: with three members of which the second fails, the third is
    // still related, and only the success notice is dropped.
    for (const KitMember &member : members)
        allRelated &= autoRelation(currentKit().tag, member);

    // Runs after partial failures too, since some relations may have changed.
    onTabPointTypeChange();
    if (allRelated)
        showNotice(tr("关联成功!多分量测点和控制点,请手动填写多余分量或者控制关联信息"));
}

bool TempPluginWidget::autoRelation(const QString &kitTag, const KitMember &member)
{
    QJsonObject rules;
    if (const QString error = readRuleFile(rules); !error.isEmpty()) {
        onMsg(error);
        return false;
    }

    const RelationStatements statements = relationStatements(kitTag, member, rules);
    // Incomplete statements are reported, but those that were obtained still run below; the result
    // is false all the same.
    if (!statements.complete)
        onMsg(tr("数据库链接错误"));
    // Having nothing to update is a success, provided that the statements are complete.
    if (statements.updates.isEmpty())
        return statements.complete;

    const QStringList &updates = statements.updates;
    const bool updated = inTransaction(this, [&] {
        return std::all_of(updates.begin(), updates.end(), [](const QString &update) {
            return TezTableDataMgr::getInstance()->executeOnly(update);
        });
    });
    if (!updated)
        onMsg(tr("关联失败!"));
    return updated && statements.complete;
}
