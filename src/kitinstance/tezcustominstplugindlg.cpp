/*
 * Builds the dialog and keeps its table of kit rows consistent while the user edits it. The
 * constructor creates the widgets, then loads the kits and the records of the chosen location and
 * subsystem, and connects the change signals last. A row's state lives in its table items: the Kit
 * cell holds the check box and, under Qt::UserRole, the kit's tag. Changing a combo reloads the
 * channel and RTU lists, which feed both the cell editors and the pairing of names with
 * descriptions. Code that fills cells goes through withoutPairing, so that pairing answers edits
 * and not the filling.
 */
#include "tezcustominstplugindlg.h"

#include "cboxdelegate.h"
#include "clineeditdelegate.h"
#include "data/sqltext.h"
#include "data/tezdbdesign.h"
#include "data/teztabledatamgr.h"
#include "widgets/messages.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTableWidget>

using namespace InstanceTable;

namespace {

using Dialog = tezCustomInstPluginDlg;

constexpr int maxNameLength = 8;
constexpr int maxDescriptionLength = 32;
// The + asks for at least one character: "A-1#" matches, while "a_b" and the empty text do not.
const QString namePattern = "^([A-Za-z]|[0-9]|[#-])+$";
const QString descriptionPattern = "禁止:.\\";

/// The last column takes the rest.
constexpr int columnWidths[] = {130, 80, 100, 92, 112, 70, 120, 70};

QComboBox *createCombo(QWidget *parent)
{
    auto combo = new QComboBox(parent);
    combo->setView(new QListView(combo));
    return combo;
}

} // namespace

tezCustomInstPluginDlg::tezCustomInstPluginDlg(QWidget *parent)
    : QDialog(parent)
{
    // The widgets must exist before initData, which fills the combos and sets up the table.
    initUi();
    initData();
    resize(950, 574);
}

void tezCustomInstPluginDlg::initUi()
{
    auto layout = new QVBoxLayout(this);
    layout->addLayout(createTopRow());

    m_table = new QTableWidget(this);
    m_table->horizontalHeader()->setObjectName("tableHorizHeader");
    m_table->verticalHeader()->setObjectName("tableVertiHeader");
    layout->addWidget(m_table);

    layout->addLayout(createBottomRow());
}

QLayout *tezCustomInstPluginDlg::createTopRow()
{
    m_locationCombo = createCombo(this);
    m_subsystemCombo = createCombo(this);

    auto row = new QHBoxLayout;
    row->addWidget(new QLabel(tr("位置:"), this));
    row->addWidget(m_locationCombo);
    row->addWidget(new QLabel(tr("专业:"), this));
    row->addWidget(m_subsystemCombo);
    row->addStretch();
    addButton(row, tr("增加"), &Dialog::onAdd);
    addButton(row, tr("删除"), &Dialog::onDelete);
    addButton(row, tr("导入"), &Dialog::onLoadFile);
    addButton(row, tr("导出"), &Dialog::onCreatTempFile);
    addButton(row, tr("下载模板"), &Dialog::onExportTempFile);
    return row;
}

QLayout *tezCustomInstPluginDlg::createBottomRow()
{
    auto row = new QHBoxLayout;
    addButton(row, tr("全选"), &Dialog::onSelectAll);
    addButton(row, tr("反选"), &Dialog::onSelectOver);
    row->addStretch();
    addButton(row, tr("更新设备点关联"), &Dialog::onUpdatePointRelate);
    row->addSpacing(10);
    addButton(row, tr("实例化套件"), &Dialog::accept);
    return row;
}

void tezCustomInstPluginDlg::addButton(QLayout *row, const QString &text, void (Dialog::*slot)())
{
    auto button = new QPushButton(text, this);
    // The Enter that ends the editing of a cell must press no button.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, slot);
    row->addWidget(button);
}

void tezCustomInstPluginDlg::initData()
{
    const TezDbDesign design;
    QStringList tags;
    QStringList descriptions;
    // A failure is not reported here. Its text is kept, and onLoadFile refuses to import while it
    // is set.
    if (!design.getTwoColumnResult("SELECT TAG_NAME,DESCRIPTION FROM TEMP_PLUGIN;", tags,
                                   descriptions))
        m_pluginListError = TezTableDataMgr::getInstance()->lastError();
    // The description comes first because setCell shows the first part of an entry and stores the
    // last one, here the tag, as the cell's value.
    for (int kit = 0; kit < tags.size(); ++kit)
        m_pluginList.append({descriptions[kit], tags[kit]});

    design.getSqlInfoToCombobox(
        "SELECT * FROM SYS_MODEL_SUB_SYSTEM_INFO WHERE SUB_SYSTEM_ID not in (1,2,3);",
        "DESCRIPTION", "SUB_SYSTEM_ID", m_subsystemCombo);
    design.getSqlInfoToCombobox("SELECT * FROM SYS_MODEL_LOCATION_INFO;", "DESCRIPTION",
                                "LOCATION_ID", m_locationCombo);
    initTable();
    onLoactionAndSubsystemChange();

    // Connected only after both combos are filled, so that filling them does not reload the lists
    // each time. The direct call above has loaded them once.
    for (QComboBox *combo : {m_locationCombo, m_subsystemCombo})
        connect(combo, &QComboBox::currentTextChanged, this, &Dialog::onLoactionAndSubsystemChange);
    connect(m_table, &QTableWidget::itemChanged, this, &Dialog::onTableItemChange);
}

void tezCustomInstPluginDlg::initTable()
{
    m_headerLabels = QStringList{tr("套件"),         tr("设备组标签"),   tr("设备组描述"),
                                 tr("前置设备名称"), tr("前置设备描述"), tr("通道名称"),
                                 tr("通道描述"),     tr("RTU名称"),      tr("RTU描述")};
    m_table->setColumnCount(m_headerLabels.size());
    m_table->setHorizontalHeaderLabels(m_headerLabels);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    int column = 0;
    for (const int width : columnWidths)
        m_table->setColumnWidth(column++, width);

    m_table->setItemDelegateForColumn(Kit, new CboxDelegate(m_pluginList, false, this));
    for (const int name : {GroupName, DeviceName}) {
        m_table->setItemDelegateForColumn(name,
                                          new ClineEditDelegate(maxNameLength, namePattern, this));
    }
    for (const int description : {GroupDescription, DeviceDescription}) {
        m_table->setItemDelegateForColumn(
            description, new ClineEditDelegate(maxDescriptionLength, descriptionPattern, this));
    }
}

// Appends a ticked row that starts with the first kit and the first channel and RTU, or with empty
// cells where there are none. Pairing has to be off: the new row has no partner cell yet when the
// first cell of a pair is written.
void tezCustomInstPluginDlg::onAdd()
{
    withoutPairing([this] {
        const int row = m_table->rowCount();
        m_table->insertRow(row);
        setCell(row, Kit, m_pluginList.value(0));
        for (const int column : {GroupName, GroupDescription, DeviceName, DeviceDescription})
            setCell(row, column, {});
        // Both columns of a pair start with the same record, because readChoices keeps the name
        // list and the description list in the same order.
        for (const PairedColumn &paired : pairedColumns())
            setCell(row, paired.column, paired.entries.value(0));
    });
    m_table->scrollToBottom();
}

// Removes the selected rows, whether ticked or not.
void tezCustomInstPluginDlg::onDelete()
{
    QModelIndexList rows = m_table->selectionModel()->selectedRows();
    // Sorting through reverse iterators gives descending order. With rows 1 and 3 selected, 3 goes
    // first, so that 1 still denotes the same row afterwards.
    std::sort(rows.rbegin(), rows.rend());
    for (const QModelIndex &row : std::as_const(rows))
        m_table->removeRow(row.row());
}

void tezCustomInstPluginDlg::onSelectAll()
{
    // Each row has a Kit item, since both onAdd and the import write one; the item is therefore
    // used without a null check.
    for (int row = 0; row < m_table->rowCount(); ++row) {
        if (!isChecked(row))
            m_table->item(row, Kit)->setCheckState(Qt::Checked);
    }
}

void tezCustomInstPluginDlg::onSelectOver()
{
    for (int row = 0; row < m_table->rowCount(); ++row)
        m_table->item(row, Kit)->setCheckState(isChecked(row) ? Qt::Unchecked : Qt::Checked);
}

// Reloads the channels and RTUs for the current location and subsystem and renews the editors of
// the four paired columns. The texts already in the table stay as they are.
void tezCustomInstPluginDlg::onLoactionAndSubsystemChange()
{
    readChoices("fes_channel_para", "CHAN_NAME", m_chanNameList, m_chanDescList);
    readChoices("fes_rtu_para", "RTU_NAME", m_rtuNameList, m_rtuDescList);

    for (const PairedColumn &paired : pairedColumns()) {
        // If there are no records to offer, the null delegate gives the column back to the table's
        // default editor, in which text can be typed.
        CboxDelegate *delegate = nullptr;
        if (!paired.entries.isEmpty()) {
            delegate = new CboxDelegate(paired.entries, true, this);
            delegate->setPartnerColumn(paired.partner);
        }
        m_table->setItemDelegateForColumn(paired.column, delegate);
    }
}

// Carries a choice over to the other half of its pair. With the entry [CH1, Main], setting the
// channel name to CH1 writes Main, the cell's Qt::UserRole value, into the channel description. A
// text that matches no entry is taken as a new name or description and leaves the partner alone.
void tezCustomInstPluginDlg::onTableItemChange(QTableWidgetItem *item)
{
    const auto hasItsText = [item](const QStringList &entry) {
        return entry.first() == item->text();
    };
    for (const PairedColumn &paired : pairedColumns()) {
        if (paired.column != item->column()
            || std::none_of(paired.entries.begin(), paired.entries.end(), hasItsText))
            continue;
        // Writing the partner emits itemChanged as well. Its own Qt::UserRole value is not renewed
        // by setText, so pairing it back could overwrite the choice just made with an older one.
        withoutPairing([&] {
            m_table->item(item->row(), paired.partner)
                ->setText(item->data(Qt::UserRole).toString());
        });
    }
}

QString tezCustomInstPluginDlg::locationId() const
{
    return m_locationCombo->currentData().toString();
}

QString tezCustomInstPluginDlg::subsystemId() const
{
    return m_subsystemCombo->currentData().toString();
}

// Reads the records as [name, description] into byName and derives byDescription from them with
// the halves swapped: [CH1, Main] becomes [Main, CH1]. The order is the same in both lists, which
// onAdd relies on.
void tezCustomInstPluginDlg::readChoices(const QString &table, const QString &nameColumn,
                                         Entries &byName, Entries &byDescription) const
{
    TezDbDesign().getRows(
        sql("SELECT %1, DESCRIPTION FROM %2 WHERE LOCATION_ID = '%3' AND SUB_SYSTEM = '%4' "
            "ORDER BY TAG_NAME",
            Identifier{nameColumn}, Identifier{table}, locationId(), subsystemId()),
        byName);
    byDescription.clear();
    for (const QStringList &entry : std::as_const(byName))
        byDescription.append({entry.last(), entry.first()});
}

// Put together on each call, because the lists change with the combos. Each pair is listed in both
// directions, so that an edit of either column finds its partner.
QList<Dialog::PairedColumn> tezCustomInstPluginDlg::pairedColumns() const
{
    return {{ChannelName, ChannelDescription, m_chanNameList},
            {ChannelDescription, ChannelName, m_chanDescList},
            {RtuName, RtuDescription, m_rtuNameList},
            {RtuDescription, RtuName, m_rtuDescList}};
}

// Runs writeCells with onTableItemChange disconnected. Calls must not be nested: the inner one
// would reconnect too early, and the outer one would then connect a second time, so that the slot
// ran twice for each change.
void tezCustomInstPluginDlg::withoutPairing(const std::function<void()> &writeCells)
{
    disconnect(m_table, &QTableWidget::itemChanged, this, &Dialog::onTableItemChange);
    writeCells();
    connect(m_table, &QTableWidget::itemChanged, this, &Dialog::onTableItemChange);
}

/// \a entry holds the text and the value beside it, as far as the cell has them.
void tezCustomInstPluginDlg::setCell(int row, int column, const QStringList &entry)
{
    // An empty entry is allowed and gives an empty cell without a value.
    auto item = new QTableWidgetItem(entry.value(0));
    if (entry.size() > 1)
        item->setData(Qt::UserRole, entry.last());
    // The Kit cell carries the check box for the whole row, and a new row takes part until the
    // user unticks it.
    if (column == Kit) {
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsUserCheckable
                       | Qt::ItemIsEnabled);
        item->setCheckState(Qt::Checked);
    }
    // The table takes ownership of the item and deletes the one it replaces.
    m_table->setItem(row, column, item);
}

QString tezCustomInstPluginDlg::cellText(int row, int column) const
{
    const QTableWidgetItem *item = m_table->item(row, column);
    return item ? item->text() : QString();
}

// Needs the row's Kit item to exist.
bool tezCustomInstPluginDlg::isChecked(int row) const
{
    return m_table->item(row, Kit)->checkState() != Qt::Unchecked;
}

void tezCustomInstPluginDlg::showMessage(const QString &text)
{
    Messages::inform(this, text);
}
