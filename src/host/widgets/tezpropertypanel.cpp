/*
 * Edits a copy of one model row in a form. setDisplayRow() lets receivers save the old row, tears
 * its form down, reads the new values and builds the editors; after that each edit arrives in
 * changeValue(), which refreshes dependent choices and tells the receivers. m_values holds what
 * the editors show, m_savedValues the baseline for propertyIsChanged(), and storedValues() joins
 * the prefixes on. When a model is destroyed, m_model turns null while the form stays until the
 * next setDisplayRow(), so m_model is tested before values are read.
 */
#include "widgets/tezpropertypanel.h"

#include "common.h"
#include "data/tezcheckrole.h"
#include "data/teztablemodel.h"
#include "widgets/columneditor.h"
#include "widgets/propertyform.h"
#include "widgets/trackedrow.h"

#include <QScopedValueRollback>
#include <QScrollBar>

namespace {

constexpr int preferredWidth = 460;
constexpr int maximumPreferredHeight = 560;

QList<int> allIndexes(const ColMgrDataList &columns)
{
    QList<int> indexes;
    for (int index = 0; index < columns.size(); ++index)
        indexes.append(index);
    return indexes;
}

} // namespace

TezPropertyPanel::TezPropertyPanel(QWidget *parent)
    : QScrollArea(parent)
{
    setWidgetResizable(true);
    setFrameShape(NoFrame);
    setFocusPolicy(Qt::ClickFocus);
}

// Defined here, where TrackedRow is a complete type, as the unique_ptr in the header needs that to
// delete it.
TezPropertyPanel::~TezPropertyPanel() = default;

void TezPropertyPanel::setDisplayRow(TezTableModel *model, int row,
                                     const QMap<int, QString> &groups, const QList<int> &columns)
{
    // What the row number means is settled first: saving the old row may change this very model.
    const QPointer<TezTableModel> nextModel = model;
    std::unique_ptr<TrackedRow> nextRow;
    // With five rows, row 5 asks for a new one. If a receiver of modelChange() then appends a row,
    // 5 would name that row instead.
    if (model && row != model->rowCount())
        nextRow = std::make_unique<TrackedRow>(model, row);

    leaveRow();

    // The scroll position carries over between existing rows of the same table, compared by name,
    // so another model of that table counts too. It is read before clearRow(), which sets the
    // scroll range to zero.
    const bool keepPosition =
        m_model && nextModel && nextRow && m_model->getTableName() == nextModel->getTableName();
    const int position = keepPosition ? verticalScrollBar()->value() : 0;
    clearRow();
    // A receiver of modelChange() may have destroyed the model or removed the row; the panel then
    // stays empty.
    if (!nextModel || (nextRow && nextRow->row() < 0))
        return;

    m_model = nextModel;
    m_row = std::move(nextRow);
    // Read after leaveRow(), so the values include what a receiver has just saved to this row.
    m_values = m_row ? m_model->getRowData(m_row->row()) : m_model->createDefaultValue(true);
    m_savedValues = m_values;
    buildForm(groups, columns);
    verticalScrollBar()->setValue(position);
    announceRow();
}

TezTableModel *TezPropertyPanel::currentModel() const
{
    return m_model;
}

int TezPropertyPanel::currentRow() const
{
    if (!m_model)
        return -1;
    return m_row ? m_row->row() : m_model->rowCount();
}

bool TezPropertyPanel::isAppendAct() const
{
    return m_model && !m_row;
}

QStringList TezPropertyPanel::getPropertyData() const
{
    return m_model ? m_model->wrapData(storedValues()) : QStringList();
}

void TezPropertyPanel::setPropertyValue(const QString &column, const QString &value)
{
    const int index = findColumn(column);
    if (index < 0)
        return;
    m_values[index] = value;
    // unwrapData() takes a whole row, so the preset goes in first and its stored form is read
    // back. The baseline takes this one column, which leaves the user's edits elsewhere counted as
    // changes.
    m_values = m_model->unwrapData(m_values);
    m_savedValues[index] = m_values[index];
    showValue(index);
    changeValue(index, m_savedValues.value(index));
}

void TezPropertyPanel::setDotStringPrefix(const QString &column, const QString &prefix)
{
    const int index = findColumn(column);
    if (index < 0)
        return;
    // The value is cut down to its name at the first call. A later call just swaps the prefix, so
    // a name typed since then stays.
    if (!m_prefixes.contains(index)) {
        m_values[index] = Common::getAfterLastDot(m_values[index]);
        m_savedValues[index] = Common::getAfterLastDot(m_savedValues[index]);
        showValue(index);
    }
    m_prefixes.insert(index, prefix);
    m_form->showPrefix(index, prefix);
}

void TezPropertyPanel::setPropertyEditable(const QString &column, bool editable)
{
    if (m_model)
        m_form->setEditable(findColumn(column), editable);
}

void TezPropertyPanel::setPropertyEditable(const QStringList &columns, bool editable)
{
    for (const QString &column : columns)
        setPropertyEditable(column, editable);
}

void TezPropertyPanel::setPropertyEditableOnly(const QStringList &columns, bool editable)
{
    if (!m_model)
        return;
    // The order matters: the listed columns overwrite the state that every column has just been
    // given.
    setPropertyEditable(m_model->getHeadCols().names(), !editable);
    setPropertyEditable(columns, editable);
}

void TezPropertyPanel::relayoutByEditable()
{
    if (!m_form)
        return;
    m_form->moveEditableUp();
    // The move changes the order on screen, so the Tab order is built again to match.
    m_form->chainFocusAfter(this);
}

void TezPropertyPanel::focusProperty(const QString &column)
{
    if (ColumnEditor *editor = m_form ? m_form->editor(findColumn(column)) : nullptr) {
        editor->widget()->setFocus();
        ensureWidgetVisible(editor->widget());
    }
}

void TezPropertyPanel::setCheckRule(CheckRule rule)
{
    m_checkRule = rule;
}

QString TezPropertyPanel::check()
{
    if (!m_model)
        return {};
    for (const int column : m_form->shownColumns()) {
        if (m_checkRule == CheckEditable && !m_form->isEditable(column))
            continue;
        const QString finding = checkProperty(column);
        if (finding.isEmpty())
            continue;
        focusProperty(m_model->getHeadCols()[column].name);
        return finding;
    }
    return {};
}

bool TezPropertyPanel::propertyIsChanged() const
{
    return m_model && m_values != m_savedValues;
}

void TezPropertyPanel::clearModifayFlag()
{
    m_savedValues = m_values;
}

void TezPropertyPanel::showCheckBox(bool show)
{
    m_showTicks = show;
    if (m_form)
        m_form->showTicks(show);
}

QList<int> TezPropertyPanel::getCheckPropertyIndex() const
{
    return m_model ? m_form->tickedColumns() : QList<int>();
}

QSize TezPropertyPanel::sizeHint() const
{
    // Without a form the content size is -1 by -1, which gives the preferred width and a height of
    // 0.
    const QSize content = m_form ? m_form->sizeHint() : QSize();
    return {qMax(preferredWidth, content.width() + verticalScrollBar()->sizeHint().width()),
            qBound(0, content.height(), maximumPreferredHeight)};
}

void TezPropertyPanel::leaveRow()
{
    if (!m_model || m_leavingRow)
        return;
    // A receiver that calls setDisplayRow() finds the flag set, so the signal is not emitted again
    // from within itself. The flag falls back when the scope ends.
    const QScopedValueRollback<bool> leaving(m_leavingRow, true);
    emit modelChange();
}

void TezPropertyPanel::clearRow()
{
    if (m_form) {
        // Otherwise the focus would wander through the vanishing editors to some other widget.
        if (m_form->isAncestorOf(window()->focusWidget()))
            setFocus();
        // takeWidget() leaves the form without a parent, so the panel becomes its owner again
        // before it is retired.
        takeWidget();
        m_form->setParent(this);
        m_form->retire();
        m_form = nullptr;
        verticalScrollBar()->setRange(0, 0);
    }
    m_model = nullptr;
    m_row.reset();
    m_prefixes.clear();
}

void TezPropertyPanel::buildForm(const QMap<int, QString> &groups, const QList<int> &columns)
{
    const ColMgrDataList &all = m_model->getHeadCols();
    m_form = new PropertyForm(all, columns.isEmpty() ? allIndexes(all) : columns, groups);
    for (const int column : m_form->shownColumns()) {
        updateChoices(column);
        showValue(column);
    }
    m_form->showTicks(m_showTicks);
    // Connected after the editors are filled, so that filling them does not come back through
    // changeValue() as edits.
    connect(m_form, &PropertyForm::edited, this, &TezPropertyPanel::changeValue);

    setWidget(m_form);
    m_form->chainFocusAfter(this);
    updateGeometry();
}

void TezPropertyPanel::announceRow()
{
    // A receiver may show another row or lose the model. The names are a copy and the old form is
    // just compared, not used, so the loop ends there instead of announcing the new row under the
    // old names.
    const PropertyForm *form = m_form;
    const QStringList names = m_model->getHeadCols().names();
    for (int column = 0; column < names.size() && m_model && m_form == form; ++column)
        emit signalPropertyChanged(names[column], m_model->displayValue(column, storedValues()));
}

int TezPropertyPanel::findColumn(const QString &name) const
{
    return m_model ? m_model->getHeadCols().findCol(name) : -1;
}

QStringList TezPropertyPanel::storedValues() const
{
    QStringList values = m_values;
    // With the prefix "a", the name "b" becomes "a.b". The editors and m_values keep the bare "b".
    for (auto prefix = m_prefixes.begin(); prefix != m_prefixes.end(); ++prefix)
        values[prefix.key()].prepend(*prefix + '.');
    return values;
}

void TezPropertyPanel::showValue(int column)
{
    if (ColumnEditor *editor = m_form->editor(column))
        editor->setValue(m_values[column]);
}

void TezPropertyPanel::changeValue(int column, const QString &value)
{
    if (!m_model)
        return;
    m_values[column] = value;

    const ColMgrDataList &columns = m_model->getHeadCols();
    const QString name = columns[column].name;
    // A choice query refers to another column as a colon and its name. After an edit of "kind",
    // each shown column whose query contains ":kind" gets its choices anew, from the row as it now
    // stands.
    for (const int other : m_form->shownColumns()) {
        if (other != column && columns[other].choiceQuery.contains(':' + name))
            updateChoices(other);
    }
    emit signalPropertyChanged(name, m_model->displayValue(column, storedValues()));
}

void TezPropertyPanel::updateChoices(int column)
{
    if (m_model->getHeadCols()[column].offersChoices())
        m_form->editor(column)->setChoices(m_model->choices(column, storedValues()));
}

QString TezPropertyPanel::checkProperty(int column) const
{
    // An edit is judged only on what it changes, as the write judges it.
    const QStringList oldRow = m_row ? m_model->getRowData(m_row->row()) : QStringList();
    const QStringList row = storedValues();
    const QString &name = m_values[column];
    // For a new row oldRow is empty, so a prefixed value always differs: the prefix "a" with no
    // name gives "a." against "", and the empty name is reported. An existing row with an
    // unchanged value skips these name rules.
    if (m_prefixes.contains(column) && row[column] != oldRow.value(column)) {
        const ColMgrData &definition = m_model->getHeadCols()[column];
        if (name.isEmpty() || name.contains('.'))
            return tr("%1(%2)中的名称不能为空, 也不能含有\".\"")
                .arg(definition.title, definition.name);
        if (const auto code = Common::characterBarredFromName(name))
            return tr("%1(%2)中的名称不能含有控制字符或不可见字符 %3")
                .arg(definition.title, definition.name, Common::codePointText(*code));
    }
    return TezCheckRole::checkChangedValue(m_model, column, oldRow, row);
}
