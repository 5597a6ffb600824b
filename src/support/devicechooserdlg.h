#pragma once

#include <QDialog>

#include <optional>

class QStandardItem;
class TezDomModel;

/// Lets the user tick which devices of a template a change is to reach. All start ticked.
class DeviceChooserDlg : public QDialog
{
    Q_OBJECT

public:
    /// The tags of the ticked devices, in tree order.
    QStringList getSelectedDevs() const;
    /// Runs the dialog and returns the ticked devices; nothing when the user cancels. Devices
    /// that cannot be read must not pass for none: the user is told, and that too gives nothing.
    std::optional<QStringList> choose(const QString &title);

protected:
    /// Which of the groups above the devices are left out.
    enum class Pruning {
        /// Every group without a device below it.
        WithoutDevices,
        /// The groups that have no children to begin with; their parents stay.
        WithoutChildren,
    };

    /// \a treeFile has three levels of groups, then the devices, whose query takes \a templateTag.
    DeviceChooserDlg(const QString &treeFile, Pruning pruning, const QString &templateTag,
                     QWidget *parent);

private:
    void initUi();
    static void removeEmptyBranches(QStandardItem *parent, int level, Pruning pruning);
    void onItemChanged(QStandardItem *item);

    TezDomModel *m_model;
    bool m_devicesRead = false;
};
