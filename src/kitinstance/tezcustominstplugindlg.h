#pragma once

#include "instanceinput.h"

#include <QDialog>

#include <functional>

class InstanceRun;
class QComboBox;
class QLayout;
class QTableWidget;
class QTableWidgetItem;

/// Turns a table of kit rows into channels, RTUs, device groups and devices, or updates the point
/// relations of those that exist. It works on the database by itself.
class tezCustomInstPluginDlg : public QDialog
{
    Q_OBJECT

public:
    using Column = InstanceTable::Column;

    explicit tezCustomInstPluginDlg(QWidget *parent = nullptr);

    /// Instantiates the checked rows. The dialog stays open if that fails before the devices.
    void accept() override;

signals:
    /// Both are emitted on the job's thread: after each kit with its position, and for a failure.
    void sigInstDevProcess(int process);
    void sigInstDevResult(QString result);

public slots:
    void onAdd();
    void onDelete();
    void onLoadFile();
    /// Exports the table.
    void onCreatTempFile();
    /// Hands out the empty workbook.
    void onExportTempFile();
    void onUpdatePointRelate();
    void onSelectAll();
    void onSelectOver();
    void onLoactionAndSubsystemChange();
    void onTableItemChange(QTableWidgetItem *item);

private:
    /// Rows [text, value beside it], as CboxDelegate takes them.
    using Entries = QList<QStringList>;

    /// A column that offers existing records, and the one that shows the other half of its entries.
    struct PairedColumn
    {
        int column;
        int partner;
        Entries entries;
    };

    void initUi();
    QLayout *createTopRow();
    QLayout *createBottomRow();
    void addButton(QLayout *row, const QString &text, void (tezCustomInstPluginDlg::*slot)());
    void initData();
    void initTable();

    QString locationId() const;
    QString subsystemId() const;
    void readChoices(const QString &table, const QString &nameColumn, Entries &byName,
                     Entries &byDescription) const;
    QList<PairedColumn> pairedColumns() const;
    void withoutPairing(const std::function<void()> &writeCells);
    void setCell(int row, int column, const QStringList &entry);
    QString cellText(int row, int column) const;
    bool isChecked(int row) const;

    InstanceInput readInput() const;
    bool createChannelsRtusAndGroups(InstanceRun &run);
    QString createDevices(const InstanceRun &run);
    void instDevByFesDev(const QString &locationId, const InstanceRun &run);
    void showMessage(const QString &text);

    QStringList m_headerLabels;
    Entries m_pluginList;
    /// Why the kits could not be read, if they could not.
    QString m_pluginListError;
    Entries m_chanNameList;
    Entries m_rtuNameList;
    Entries m_chanDescList;
    Entries m_rtuDescList;

    QComboBox *m_locationCombo = nullptr;
    QComboBox *m_subsystemCombo = nullptr;
    QTableWidget *m_table = nullptr;
};
