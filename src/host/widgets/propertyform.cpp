#include "widgets/propertyform.h"

#include "widgets/columneditor.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>

namespace {

enum GridColumn { TickColumn, TitleColumn, FieldColumn, SpareColumn };

constexpr int minimumEditorWidth = 160;
constexpr int maximumFieldWidth = 520;

QLabel *createLabel(const QString &text, QWidget *parent)
{
    auto label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

} // namespace

PropertyForm::PropertyForm(const ColMgrDataList &columns, const QList<int> &shown,
                           const QMap<int, QString> &headings)
{
    for (const int index : shown) {
        if (index >= 0 && index < columns.size() && !m_lines.contains(index))
            addLine(index, columns[index], headings.value(index));
    }
    arrangeLines();
}

void PropertyForm::setEditable(int column, bool editable)
{
    const auto line = m_lines.find(column);
    if (line == m_lines.end() || line->editable == editable)
        return;
    line->editable = editable;
    line->editor->setLocked(!editable);
}

void PropertyForm::moveEditableUp()
{
    std::stable_partition(m_order.begin(), m_order.end(),
                          [this](int column) { return isEditable(column); });
    arrangeLines();
}

void PropertyForm::showPrefix(int column, const QString &prefix)
{
    const auto line = m_lines.find(column);
    if (line == m_lines.end())
        return;
    line->prefix->setText(prefix + '.');
    line->prefix->show();
}

void PropertyForm::showTicks(bool show)
{
    for (const Line &line : std::as_const(m_lines)) {
        line.tick->setVisible(show);
        if (!show)
            line.tick->setChecked(false);
    }
}

QList<int> PropertyForm::tickedColumns() const
{
    QList<int> columns;
    for (auto line = m_lines.begin(); line != m_lines.end(); ++line) {
        if (line->tick->isChecked())
            columns.append(line.key());
    }
    return columns;
}

void PropertyForm::chainFocusAfter(QWidget *first)
{
    QWidget *previous = first;
    for (const int column : std::as_const(m_order)) {
        const Line &line = m_lines[column];
        setTabOrder(previous, line.tick);
        setTabOrder(line.tick, line.editor->widget());
        previous = line.editor->widget();
    }
}

void PropertyForm::retire()
{
    blockSignals(true);
    hide();
    for (const Line &line : std::as_const(m_lines))
        line.editor->widget()->setObjectName({});
    deleteLater();
}

void PropertyForm::addLine(int index, const ColMgrData &column, const QString &heading)
{
    Line line;
    if (!heading.isEmpty()) {
        line.heading = createLabel(heading, this);
        QFont bold = line.heading->font();
        bold.setBold(true);
        line.heading->setFont(bold);
    }

    line.tick = new QCheckBox(this);
    line.tick->setAccessibleName(column.title);
    line.tick->hide();

    const bool mustBeFilled = column.editable && (column.required || column.key);
    line.title = createLabel(mustBeFilled ? column.title + " *" : column.title, this);
    line.title->setToolTip(column.name);

    auto field = new QWidget(this);
    field->setMaximumWidth(maximumFieldWidth);
    line.prefix = createLabel({}, field);
    line.prefix->hide();
    line.editor = ColumnEditor::create(column, field);
    line.editor->widget()->setMinimumWidth(minimumEditorWidth);
    line.editor->onEdited = [this, index] { emit edited(index, editor(index)->value()); };
    line.editable = true;

    auto layout = new QHBoxLayout(field);
    layout->setContentsMargins({});
    layout->setSpacing(2);
    layout->addWidget(line.prefix);
    layout->addWidget(line.editor->widget(), 1);

    m_lines.insert(index, line);
    m_order.append(index);
    setEditable(index, column.editable);
}

void PropertyForm::arrangeLines()
{
    delete layout();
    auto grid = new QGridLayout(this);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(4);

    int row = 0;
    for (const int column : std::as_const(m_order)) {
        const Line &line = m_lines[column];
        if (line.heading)
            grid->addWidget(line.heading, row++, TickColumn, 1, SpareColumn);
        grid->addWidget(line.tick, row, TickColumn);
        grid->addWidget(line.title, row, TitleColumn);
        grid->addWidget(line.editor->widget()->parentWidget(), row++, FieldColumn);
    }
    // The spare column gets only what the fields, at their widest, leave over.
    grid->setColumnStretch(FieldColumn, 1000);
    grid->setColumnStretch(SpareColumn, 1);
    grid->setRowStretch(row, 1);
}
