/*
 * Works property panels and tables through their real editors, so a test meets the same limits as
 * a user. Property calls find the editor by the name of its column inside the panel. Cell calls
 * turn a row and a column name into an index, then open the cell's editor or ask its delegate for
 * the painted text. A step that cannot be done marks the running test as failed but does not end
 * it, so helpers can hand back null or empty values that their callers have to expect.
 */
#include "editing.h"

#include "data/teztablemodel.h"
#include "widgets/propertyform.h"
#include "widgets/tezpropertypanel.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTest>

namespace Edit {

namespace {

// The failure is reported at this place and not at the test's own line, so the reason has to name
// the column or row concerned.
void fail(const QString &reason)
{
    QTest::qFail(qUtf8Printable(reason), __FILE__, __LINE__);
}

QWidget *propertyEditor(QWidget *widget, const QString &column)
{
    const TezPropertyPanel *panel = panelIn(widget);
    QWidget *editor = panel ? panel->findChild<QWidget *>(column) : nullptr;
    if (!editor)
        fail("The panel does not show " + column);
    return editor;
}

// The property is read by name because the editors share no base class that has it. An editor
// without it yields an invalid variant, which counts as false, so it is writable.
bool takesInput(const QWidget *editor)
{
    return editor->isEnabled() && !editor->property("readOnly").toBool();
}

QLineEdit *lineOf(QWidget *editor)
{
    const auto box = qobject_cast<QComboBox *>(editor);
    // Null for a drop-down that cannot be typed in, since lineEdit() exists only in an editable
    // box. This is how enter() chooses between typing and picking.
    return box ? box->lineEdit() : qobject_cast<QLineEdit *>(editor);
}

void enter(QWidget *editor, const QString &value)
{
    if (QLineEdit *line = lineOf(editor)) {
        // Key events carry no Chinese; this is the way that pasted text takes.
        line->selectAll();
        line->insert(value);
        // A validator or a length limit can reject or shorten the inserted text, which only this
        // comparison reveals.
        QVERIFY2(line->text() == value, qUtf8Printable("The editor does not take " + value));
        return;
    }
    auto box = qobject_cast<QComboBox *>(editor);
    const int entry = box->findData(value);
    // On failure the macro returns from this function only, and the caller carries on.
    QVERIFY2(entry >= 0, qUtf8Printable(box->objectName() + " does not offer " + value));
    box->setCurrentIndex(entry);
}

QStringList codesOf(QWidget *editor)
{
    QStringList codes;
    const auto box = qobject_cast<QComboBox *>(editor);
    // The test of box is part of the condition, so a missing editor or a plain line gives an empty
    // list.
    for (int entry = 0; box && entry < box->count(); ++entry)
        codes.append(box->itemData(entry).toString());
    return codes;
}

QModelIndex cellIndex(QAbstractItemView *table, int row, const QString &column)
{
    const auto model = qobject_cast<TezTableModel *>(table->model());
    // An empty column name stands for the first column. A model of another type leads to an
    // invalid index and so to the failure below.
    const QModelIndex index =
        model ? model->index(row, column.isEmpty() ? 0 : model->getHeadCols().findCol(column))
              : QModelIndex();
    if (!index.isValid())
        fail(QString("The table has no cell %1 in row %2").arg(column, QString::number(row)));
    return index;
}

QWidget *openEditor(QAbstractItemView *table, int row, const QString &column)
{
    const QModelIndex index = cellIndex(table, row, column);
    table->setCurrentIndex(index);
    table->edit(index);
    // For a cell being edited, indexWidget() returns the editor that edit() has just opened, and
    // null if the cell did not allow one.
    QWidget *editor = table->indexWidget(index);
    if (!editor)
        fail("No editor opens for " + column);
    return editor;
}

// Return makes the delegate commit the value, and Escape makes it drop the value.
void leaveEditor(QWidget *editor, Qt::Key key)
{
    QTest::keyClick(editor, key);
    // One round for the delegate's commit, one for the message that it may lead to.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

/// Reaches the protected call that tells what a delegate paints.
struct PaintedText : QStyledItemDelegate
{
    // The member pointer is formed through this derived class, which C++ requires for access to a
    // protected member, and is then applied to the table's own delegate. The call is virtual, so a
    // delegate's own override decides the text.
    static QString of(const QAbstractItemView *table, const QModelIndex &index)
    {
        QStyleOptionViewItem option;
        const auto delegate = qobject_cast<QStyledItemDelegate *>(table->itemDelegate(index));
        (delegate->*&PaintedText::initStyleOption)(&option, index);
        return option.text;
    }
};

} // namespace

TezPropertyPanel *panelIn(QWidget *widget)
{
    auto panel = qobject_cast<TezPropertyPanel *>(widget);
    if (!panel)
        panel = widget->findChild<TezPropertyPanel *>();
    if (!panel)
        fail("There is no property panel");
    return panel;
}

void setProperty(QWidget *widget, const QString &column, const QString &value)
{
    QWidget *editor = propertyEditor(widget, column);
    if (!editor)
        return;
    QVERIFY2(takesInput(editor), qUtf8Printable(column + " is read-only"));
    enter(editor, value);
}

QString property(QWidget *widget, const QString &column)
{
    QWidget *editor = propertyEditor(widget, column);
    // Must come before lineOf(), which returns null for a drop-down that cannot be edited.
    if (const auto box = qobject_cast<QComboBox *>(editor))
        return box->currentText();
    return editor ? lineOf(editor)->text() : QString();
}

QStringList propertyChoices(QWidget *widget, const QString &column)
{
    return codesOf(propertyEditor(widget, column));
}

bool isEditable(QWidget *widget, const QString &column)
{
    const QWidget *editor = propertyEditor(widget, column);
    return editor && takesInput(editor);
}

QStringList shownProperties(QWidget *widget)
{
    QStringList names;
    // A missing panel has already failed the test. A panel without a model has not, and simply
    // shows no properties.
    const TezPropertyPanel *panel = panelIn(widget);
    if (!panel || !panel->currentModel())
        return names;
    for (const int column : qobject_cast<PropertyForm *>(panel->widget())->shownColumns())
        names.append(panel->currentModel()->getHeadCols()[column].name);
    return names;
}

void tickProperty(QWidget *widget, const QString &column)
{
    const QWidget *editor = propertyEditor(widget, column);
    if (!editor)
        return;
    // A property's tick box comes just before its editor in the keyboard order.
    auto tick = qobject_cast<QCheckBox *>(editor->previousInFocusChain());
    // isHidden() is true only for a widget hidden itself, so the check also works while the window
    // is not on screen.
    QVERIFY2(tick && !tick->isHidden(), qUtf8Printable(column + " has no tick box"));
    tick->click();
}

void setCell(QAbstractItemView *table, int row, const QString &column, const QString &value)
{
    if (QWidget *editor = openEditor(table, row, column)) {
        enter(editor, value);
        leaveEditor(editor, Qt::Key_Return);
    }
}

QString cell(QAbstractItemView *table, int row, const QString &column)
{
    const QModelIndex index = cellIndex(table, row, column);
    return index.isValid() ? PaintedText::of(table, index) : QString();
}

QStringList cellChoices(QAbstractItemView *table, int row, const QString &column)
{
    QWidget *editor = openEditor(table, row, column);
    const QStringList codes = codesOf(editor);
    // Escape closes the editor again, so that looking at the choices leaves the cell unchanged.
    if (editor)
        leaveEditor(editor, Qt::Key_Escape);
    return codes;
}

int findRow(QAbstractItemView *table, const QString &column, const QString &value)
{
    for (int row = 0; table->model() && row < table->model()->rowCount(); ++row) {
        // Compares the painted text and not the stored value, so for a choice the caller passes
        // what the cell displays.
        if (cell(table, row, column) == value)
            return row;
    }
    fail(QString("No row has %1 in %2").arg(value, column));
    return -1;
}

void selectRows(QAbstractItemView *table, const QList<int> &rows, const QString &column)
{
    table->clearSelection();
    for (const int row : rows) {
        // The flags do not include Clear, so each round adds its row to the selection while the
        // current cell moves on to the last one.
        table->selectionModel()->setCurrentIndex(
            cellIndex(table, row, column), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}

} // namespace Edit
