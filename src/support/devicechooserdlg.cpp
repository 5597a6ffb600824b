/*
 * Shows a tree of three group levels with devices below them and returns the tags of the devices
 * left ticked. The constructor loads the model, prunes groups and ticks everything before the
 * change handler is connected. From then on a change of a tick spreads down to the descendants and
 * up to the ancestors.
 */
#include "devicechooserdlg.h"

#include "common.h"
#include "widgets/messages.h"
#include "widgets/tezdommodel.h"

#include <QDialogButtonBox>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// Levels count from 0 at the children of the invisible root, so groups are at 0 to 2 and devices
// at 3.
constexpr int deviceLevel = 3;

QList<QStandardItem *> childrenOf(const QStandardItem *parent)
{
    QList<QStandardItem *> children;
    for (int row = 0; row < parent->rowCount(); ++row)
        children.append(parent->child(row));
    return children;
}

bool isChecked(const QStandardItem *item)
{
    return item->checkState() == Qt::Checked;
}

void checkAllItems(const QStandardItem *parent)
{
    for (QStandardItem *item : childrenOf(parent)) {
        item->setCheckable(true);
        item->setCheckState(Qt::Checked);
        checkAllItems(item);
    }
}

void setChildrenCheckState(const QStandardItem *item)
{
    // A partly ticked item passes nothing on, since its state does not say which children are
    // ticked.
    for (QStandardItem *child : childrenOf(item)) {
        if (item->checkState() != Qt::PartiallyChecked)
            child->setCheckState(item->checkState());
        setChildrenCheckState(child);
    }
}

void updateParentCheckState(const QStandardItem *item)
{
    QStandardItem *parent = item->parent();
    if (!parent)
        return;

    const QList<QStandardItem *> siblings = childrenOf(parent);
    // One child that is not fully ticked makes the parent partly ticked; a full tick needs all
    // siblings ticked.
    if (!isChecked(item))
        parent->setCheckState(Qt::PartiallyChecked);
    else if (std::all_of(siblings.begin(), siblings.end(), isChecked))
        parent->setCheckState(Qt::Checked);
    updateParentCheckState(parent);
}

QStringList checkedDevices(const QStandardItem *parent, int level)
{
    QStringList tags;
    for (const QStandardItem *item : childrenOf(parent)) {
        // Groups only lead further down; their own check state does not count.
        if (level < deviceLevel)
            tags += checkedDevices(item, level + 1);
        else if (isChecked(item))
            tags += Common::getIDData(item->index());
    }
    return tags;
}

} // namespace

DeviceChooserDlg::DeviceChooserDlg(const QString &treeFile, Pruning pruning,
                                   const QString &templateTag, QWidget *parent)
    : QDialog(parent)
    , m_model(new TezDomModel(Common::getTreePath(treeFile), this))
{
    m_model->setItemSqlArgs(deviceLevel, {templateTag});
    m_devicesRead = m_model->refresh();
    removeEmptyBranches(m_model->invisibleRootItem(), 0, pruning);
    // itemChanged is connected later, in initUi(), so this first ticking does not run
    // onItemChanged() for each item.
    checkAllItems(m_model->invisibleRootItem());
    initUi();
    resize(400, 600);
}

QStringList DeviceChooserDlg::getSelectedDevs() const
{
    return checkedDevices(m_model->invisibleRootItem(), 0);
}

std::optional<QStringList> DeviceChooserDlg::choose(const QString &title)
{
    if (!m_devicesRead) {
        Messages::inform(parentWidget(), tr("查询设备信息失败"));
        return {};
    }
    setWindowTitle(title);
    if (exec() != Accepted)
        return {};
    // Accepting with no device ticked gives an empty list, which differs from the nullopt of a
    // cancel.
    return getSelectedDevs();
}

void DeviceChooserDlg::initUi()
{
    auto tree = new QTreeView;
    tree->setHeaderHidden(true);
    tree->setUniformRowHeights(true);
    tree->setModel(m_model);
    tree->expandAll();

    auto buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    auto layout = new QVBoxLayout(this);
    layout->addWidget(tree);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_model, &TezDomModel::itemChanged, this, &DeviceChooserDlg::onItemChanged);
}

void DeviceChooserDlg::removeEmptyBranches(QStandardItem *parent, int level, Pruning pruning)
{
    if (level == deviceLevel)
        return;

    // Backwards, because removing a row shifts only the rows after it.
    for (int row = parent->rowCount() - 1; row >= 0; --row) {
        QStandardItem *group = parent->child(row);
        // Noted before the recursion, which may take the children away. A group whose only
        // subgroup is removed as childless stays under WithoutChildren, but goes under
        // WithoutDevices.
        const bool hadChildren = group->hasChildren();
        removeEmptyBranches(group, level + 1, pruning);
        if (!(pruning == Pruning::WithoutDevices ? group->hasChildren() : hadChildren))
            parent->removeRow(row);
    }
}

void DeviceChooserDlg::onItemChanged(QStandardItem *item)
{
    // Setting check states emits itemChanged again; without the disconnect, each change would
    // start this handler anew.
    disconnect(m_model, &TezDomModel::itemChanged, this, &DeviceChooserDlg::onItemChanged);
    setChildrenCheckState(item);
    updateParentCheckState(item);
    connect(m_model, &TezDomModel::itemChanged, this, &DeviceChooserDlg::onItemChanged);
}
