/*
 * Shows the rules of one kind as rows of a two-column table and writes them to the rule file on
 * confirmation. Adding and removing rows touch the table alone: m_rules keeps what the caller
 * passed in, and a change of kind fills the table from it again. Confirming runs checkRules and
 * then saveRules, and accepts the dialog only when both return an empty text.
 */
#include "editrelationdlg.h"

#include "relationrules.h"
#include "widgets/messages.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTableWidget>

namespace {

enum Column { BackPoint, FesPoints, ColumnCount };

} // namespace

EditRelationDlg::EditRelationDlg(const QJsonObject &rules, QWidget *parent)
    : QDialog(parent)
    , m_rules(rules)
    , m_kindCombo(new QComboBox)
    , m_table(new QTableWidget(0, ColumnCount))
{
    initUi();
    // Connected before the combo box is filled: the first item added becomes the current one, and
    // that signal loads its rules into the table.
    connect(m_kindCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &EditRelationDlg::onComboBoxChanged);
    for (const RuleKind &kind : ruleKinds())
        m_kindCombo->addItem(kind.title, kind.key);
}

void EditRelationDlg::initUi()
{
    setWindowTitle(tr("编辑自动关联配置"));
    setMinimumSize(400, 400);
    resize(520, 520);

    m_kindCombo->setView(new QListView);
    m_table->setHorizontalHeaderLabels({tr("后台测点标志"), tr("前置测点标志")});
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);

    // The layout belongs to the dialog, so the widgets created without a parent become its
    // children when they are added.
    auto grid = new QGridLayout(this);
    grid->setColumnStretch(1, 1);
    grid->addWidget(new QLabel(tr("点类型:")), 0, 0);
    grid->addWidget(m_kindCombo, 0, 1);
    grid->addWidget(createButton(tr("添加"), &EditRelationDlg::onAddClicked), 0, 2);
    grid->addWidget(createButton(tr("移除"), &EditRelationDlg::onRmvClicked), 0, 3);
    grid->addWidget(m_table, 1, 0, 1, 4);
    grid->addWidget(createButton(tr("确定"), &EditRelationDlg::onAcceptClicked), 2, 2);
    grid->addWidget(createButton(tr("取消"), &EditRelationDlg::onCancelClicked), 2, 3);
}

QPushButton *EditRelationDlg::createButton(const QString &text, void (EditRelationDlg::*slot)())
{
    auto button = new QPushButton(text);
    // Enter ends the edit of a cell; it must not press a button as well.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, slot);
    return button;
}

void EditRelationDlg::onComboBoxChanged()
{
    // A kind without an entry in m_rules gives an empty object and so an empty table. The object
    // is iterated in key order, so the rows come sorted by back point.
    m_table->setRowCount(0);
    const QJsonObject shown = m_rules.value(currentKey()).toObject();
    for (auto rule = shown.begin(); rule != shown.end(); ++rule)
        appendRule(rule.key(), rule.value().toString());
}

void EditRelationDlg::onAddClicked()
{
    // With no rows last is -1 and the new row gets index 0; with three rows it is 2 and the new
    // one gets 3. A last row that is still blank stops the adding of another.
    const int last = m_table->rowCount() - 1;
    if (last >= 0 && cellText(last, BackPoint).isEmpty() && cellText(last, FesPoints).isEmpty())
        return;
    appendRule({}, {});
    m_table->setCurrentCell(last + 1, BackPoint);
    m_table->setFocus();
}

void EditRelationDlg::onRmvClicked()
{
    // Without a current cell the row is -1, which the table ignores.
    m_table->removeRow(m_table->currentRow());
}

void EditRelationDlg::onAcceptClicked()
{
    QString error = checkRules();
    if (error.isEmpty())
        error = saveRules();
    if (error.isEmpty())
        accept();
    else
        Messages::warn(this, error, tr("警告"));
}

void EditRelationDlg::onCancelClicked()
{
    reject();
}

QString EditRelationDlg::currentKey() const
{
    return m_kindCombo->currentData().toString();
}

void EditRelationDlg::appendRule(const QString &backPoint, const QString &fesPoints)
{
    const int row = m_table->rowCount();
    m_table->insertRow(row);
    m_table->setItem(row, BackPoint, new QTableWidgetItem(backPoint));
    m_table->setItem(row, FesPoints, new QTableWidgetItem(fesPoints));
}

QString EditRelationDlg::cellText(int row, int column) const
{
    // Relies on appendRule, which gives both cells of a new row an item; a cell without one would
    // yield a null pointer here.
    return m_table->item(row, column)->text();
}

// Returns the first finding from the top row down. "A" and " A " count as duplicates, since the
// back points are compared trimmed. A table without rows passes.
QString EditRelationDlg::checkRules() const
{
    QSet<QString> seen;
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const QString backPoint = cellText(row, BackPoint).trimmed();
        if (seen.contains(backPoint))
            return tr("后台标志不允许重复!");
        if (backPoint.isEmpty() || cellText(row, FesPoints).trimmed().isEmpty())
            return tr("不允许表格为空!");
        seen.insert(backPoint);
    }
    return {};
}

QString EditRelationDlg::saveRules() const
{
    QJsonObject shown;
    for (int row = 0; row < m_table->rowCount(); ++row)
        shown.insert(cellText(row, BackPoint), cellText(row, FesPoints));

    // Only the entry of the current kind is replaced in the copy; the other kinds are written as
    // they were passed in.
    QJsonObject rules = m_rules;
    rules.insert(currentKey(), shown);
    return writeRuleFile(rules);
}
