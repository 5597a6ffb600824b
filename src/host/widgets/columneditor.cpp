#include "widgets/columneditor.h"

#include "tr.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QScopedValueRollback>
#include <QWheelEvent>

#include <optional>

namespace {

constexpr int CodeRole = Qt::UserRole;

/// Keeps letters out of a number but takes every beginning of one, so that an unfinished number is
/// refused with a reason instead of being dropped. Null for a text.
QValidator *createValidator(const ColMgrData &column, QObject *parent)
{
    if (!column.isNumber())
        return nullptr;
    const bool real = column.type == ColMgrData::Type::Real;
    const QRegularExpression pattern(real ? R"(-?\d*\.?\d*([eE][-+]?\d*)?)" : R"(-?\d*)");
    return new QRegularExpressionValidator(pattern, parent);
}

void setLockedLook(QWidget *editor, bool locked)
{
    QPalette palette;
    if (locked) {
        const QColor text(0x60, 0x60, 0x60);
        palette.setColor(QPalette::Base, palette.color(QPalette::Window));
        palette.setColor(QPalette::Text, text);
        palette.setColor(QPalette::ButtonText, text);
    }
    editor->setPalette(palette);
}

class LineEditor : public QLineEdit, public ColumnEditor
{
public:
    LineEditor(const ColMgrData &column, QWidget *parent)
        : QLineEdit(parent)
    {
        setValidator(createValidator(column, this));
        connect(this, &QLineEdit::textChanged, this, [this] {
            if (onEdited)
                onEdited();
        });
    }

    QString value() const override { return text(); }

    void setValue(const QString &value) override
    {
        const QSignalBlocker notAnEdit(this);
        setText(value);
        setCursorPosition(0);
    }

    void setLocked(bool locked) override
    {
        setReadOnly(locked);
        setFocusPolicy(locked ? Qt::ClickFocus : Qt::StrongFocus);
        setLockedLook(this, locked);
    }
};

/// The entries of a drop-down: the list shows the text, an editable box takes the code.
class EntryModel : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    void setEntries(const QVector<Choice> &entries)
    {
        beginResetModel();
        m_entries = entries;
        endResetModel();
    }

    int rowCount(const QModelIndex &parent) const override
    {
        return parent.isValid() ? 0 : m_entries.size();
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid())
            return {};
        if (role == Qt::DisplayRole)
            return m_entries[index.row()].text;
        if (role == Qt::EditRole || role == CodeRole)
            return m_entries[index.row()].code;
        return {};
    }

private:
    QVector<Choice> m_entries;
};

class DropDown : public QComboBox, public ColumnEditor
{
public:
    explicit DropDown(QWidget *parent)
        : QComboBox(parent)
        , m_entries(new EntryModel(this))
    {
        setModel(m_entries);
        setFocusPolicy(Qt::StrongFocus);
        setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
        setMaxVisibleItems(20);
        connect(this, &QComboBox::currentTextChanged, this, [this] {
            if (!m_filling && onEdited)
                onEdited();
        });
        connect(this, qOverload<int>(&QComboBox::activated), this, [this] {
            if (m_listWasOpened && onPicked)
                onPicked();
        });
    }

    void setValue(const QString &value) override
    {
        const QScopedValueRollback<bool> notAnEdit(m_filling, true);
        m_entries->setEntries(entriesFor(m_choices, value));
        setCurrentIndex(findData(value, CodeRole));
        setEditText(value);
    }

    void setChoices(const QVector<Choice> &choices) override
    {
        m_choices = choices;
        setValue(value());
    }

    void setLocked(bool locked) override
    {
        setEnabled(!locked);
        setLockedLook(this, locked);
    }

    void showPopup() override
    {
        m_listWasOpened = true;
        widen(view());
        QComboBox::showPopup();
    }

protected:
    virtual QVector<Choice> entriesFor(const QVector<Choice> &choices,
                                       const QString &value) const = 0;

    /// The wheel scrolls what the editor lies in; it never changes a value in passing.
    void wheelEvent(QWheelEvent *event) override { event->ignore(); }

    void keyPressEvent(QKeyEvent *event) override
    {
        m_listWasOpened = false;
        QComboBox::keyPressEvent(event);
    }

    /// A list is wide enough for its entries even under a narrow cell.
    void widen(QAbstractItemView *list) const
    {
        const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        list->setMinimumWidth(view()->sizeHintForColumn(0) + 2 * scrollBar);
    }

private:
    EntryModel *m_entries;
    QVector<Choice> m_choices;
    bool m_filling = false;
    bool m_listWasOpened = false;
};

bool offers(const QVector<Choice> &choices, const QString &code)
{
    return std::any_of(choices.begin(), choices.end(),
                       [&](const Choice &choice) { return choice.code == code; });
}

class ChoiceEditor : public DropDown
{
public:
    using DropDown::DropDown;

    QString value() const override { return currentData(CodeRole).toString(); }

protected:
    QVector<Choice> entriesFor(const QVector<Choice> &choices, const QString &value) const override
    {
        QVector<Choice> entries;
        if (!offers(choices, value))
            entries.append({value, value});
        for (const Choice &choice : choices)
            entries.append({choice.code, choice.code + ':' + choice.text});
        return entries;
    }
};

/// Finds entries by any part of their code or text, and completes to the code.
class EntryCompleter : public QCompleter
{
public:
    EntryCompleter(QAbstractItemModel *entries, QObject *parent)
        : QCompleter(entries, parent)
    {
        setCompletionRole(Qt::DisplayRole);
        setCaseSensitivity(Qt::CaseInsensitive);
        setFilterMode(Qt::MatchContains);
    }

    QString pathFromIndex(const QModelIndex &index) const override
    {
        return index.data(CodeRole).toString();
    }
};

class ReferenceEditor : public DropDown
{
public:
    ReferenceEditor(const ColMgrData &column, QWidget *parent)
        : DropDown(parent)
    {
        setEditable(true);
        setInsertPolicy(NoInsert);
        setCompleter(new EntryCompleter(model(), this));
        connect(lineEdit(), &QLineEdit::textEdited, this, [this] { widen(completer()->popup()); });
        setValidator(createValidator(column, this));
        if (!column.required && (column.defaultValue.isEmpty() || column.defaultValue == "-1"))
            m_unset = Choice{column.defaultValue, Tr::tr("(无)")};
    }

    QString value() const override { return currentText(); }

protected:
    QVector<Choice> entriesFor(const QVector<Choice> &choices, const QString &) const override
    {
        QVector<Choice> entries;
        if (m_unset && !offers(choices, m_unset->code))
            entries.append(*m_unset);
        // The blanks stay even without a text: a box swaps what was typed for an entry that reads
        // the same in another case.
        for (const Choice &choice : choices) {
            const QString text = choice.text == choice.code ? QString() : choice.text;
            entries.append({choice.code, choice.code + "  " + text});
        }
        return entries;
    }

private:
    std::optional<Choice> m_unset;
};

} // namespace

ColumnEditor *ColumnEditor::create(const ColMgrData &column, QWidget *parent)
{
    ColumnEditor *editor = nullptr;
    if (column.isChoice())
        editor = new ChoiceEditor(parent);
    else if (column.offersChoices())
        editor = new ReferenceEditor(column, parent);
    else
        editor = new LineEditor(column, parent);
    editor->widget()->setObjectName(column.name);
    return editor;
}

ColumnEditor *ColumnEditor::of(QWidget *widget)
{
    return dynamic_cast<ColumnEditor *>(widget);
}

QWidget *ColumnEditor::widget()
{
    return dynamic_cast<QWidget *>(this);
}
