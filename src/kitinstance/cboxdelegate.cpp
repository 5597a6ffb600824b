/*
 * Edits table cells with a combo box and stores both the chosen text and the value behind it.
 * createEditor adds the entries in the order of m_items, so a combo index is also an index into
 * m_items. setEditorData and setModelData both turn a text back into an entry through findEntry.
 */
#include "cboxdelegate.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListView>

#include <memory>

namespace {

constexpr int maxTypedLength = 16;

/// Not QLineEdit::setMaxLength(), which would also cut the entries.
void limitTyping(QLineEdit *edit)
{
    const auto room = std::make_shared<int>(maxTypedLength);
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit, room] {
        const int excess = edit->text().size() - *room;
        if (excess <= 0)
            return;
        // The cursor stands behind the new characters when textEdited arrives, so marking
        // backwards removes the end of what was just inserted and keeps the text after it.
        edit->cursorBackward(true, excess);
        edit->del();
    });
    // textEdited is emitted before textChanged, so an edit is cut against the old room first.
    // Choosing an entry of 20 characters raises the room to 20, shortening it to 18 lowers it to
    // 18, and it stays at 16 or more.
    QObject::connect(edit, &QLineEdit::textChanged, edit,
                     [edit, room] { *room = qMax(maxTypedLength, edit->text().size()); });
}

} // namespace

CboxDelegate::CboxDelegate(const QList<QStringList> &items, bool editable, QObject *parent)
    : QItemDelegate(parent)
    , m_items(items)
    , m_editable(editable)
{}

QWidget *CboxDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                    const QModelIndex &) const
{
    auto combo = new QComboBox(parent);
    if (m_editable) {
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        // Completion would turn the new name CH1 into the existing CH10.
        combo->setCompleter(nullptr);
        limitTyping(combo->lineEdit());
    }
    combo->setView(new QListView(combo));
    for (const QStringList &item : m_items)
        combo->addItem(item.first(), item.last());
    combo->view()->setMinimumWidth(combo->sizeHint().width());
    return combo;
}

void CboxDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto combo = static_cast<QComboBox *>(editor);
    const QString text = index.data().toString();
    if (const int entry = findEntry(text, index); entry >= 0)
        combo->setCurrentIndex(entry);
    combo->setEditText(text);
    // Typing replaces the text, as in the other cells.
    if (m_editable)
        combo->lineEdit()->selectAll();
}

void CboxDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                const QModelIndex &index) const
{
    const auto combo = static_cast<QComboBox *>(editor);
    const QString text = combo->currentText();
    const int current = combo->currentIndex();
    // After typing, the current index may still point at another entry, so it counts only if its
    // text matches. For -1 itemData() is invalid, which empties the role.
    const int entry = combo->itemText(current) == text ? current : findEntry(text, index);
    const QVariant value = combo->itemData(entry);

    model->setData(index, text, Qt::EditRole);
    model->setData(index, value, Qt::UserRole);
}

/// The entry with that text, the cell's own if several have it; -1 if none has.
int CboxDelegate::findEntry(const QString &text, const QModelIndex &cell) const
{
    QVector<int> entries;
    for (int entry = 0; entry < m_items.size(); ++entry) {
        if (m_items[entry].first() == text)
            entries.append(entry);
    }

    // Without a partner column the index is invalid and yields no value, so the cell's own
    // Qt::UserRole decides.
    const QVariant partner = cell.siblingAtColumn(m_partnerColumn).data();
    for (const QVariant &ownValue : {partner, cell.data(Qt::UserRole)}) {
        for (const int entry : std::as_const(entries)) {
            if (ownValue.isValid() && ownValue.toString() == m_items[entry].last())
                return entry;
        }
    }
    return entries.value(0, -1);
}
