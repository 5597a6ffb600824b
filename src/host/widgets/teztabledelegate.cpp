#include "widgets/teztabledelegate.h"

#include "data/teztablemodel.h"
#include "widgets/columneditor.h"

#include <QLineEdit>

namespace {

/// Null for a cell that no column definition describes.
const TezTableModel *modelOf(const QModelIndex &index)
{
    const auto model = qobject_cast<const TezTableModel *>(index.model());
    return model && index.column() < model->getHeadCols().size() ? model : nullptr;
}

} // namespace

QWidget *TezTableDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                        const QModelIndex &index) const
{
    const TezTableModel *model = modelOf(index);
    if (!model)
        return QStyledItemDelegate::createEditor(parent, option, index);

    ColumnEditor *editor = ColumnEditor::create(model->getHeadCols()[index.column()], parent);
    editor->setChoices(model->choices(index.column(), rowValues(index)));
    editor->onPicked = [self = const_cast<TezTableDelegate *>(this), editor] {
        emit self->commitData(editor->widget());
        emit self->closeEditor(editor->widget());
    };
    return editor->widget();
}

void TezTableDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    ColumnEditor *columnEditor = ColumnEditor::of(editor);
    if (!columnEditor)
        return QStyledItemDelegate::setEditorData(editor, index);

    columnEditor->setValue(rowValues(index).value(index.column()));
    // Typing replaces a reference, as the view makes it replace a text.
    if (auto line = editor->findChild<QLineEdit *>())
        line->selectAll();
}

void TezTableDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                    const QModelIndex &index) const
{
    const ColumnEditor *columnEditor = ColumnEditor::of(editor);
    if (!columnEditor)
        QStyledItemDelegate::setModelData(editor, model, index);
    else if (columnEditor->value() != rowValues(index).value(index.column()))
        storeValue(model, index, columnEditor->value());
}

void TezTableDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                            const QModelIndex &) const
{
    editor->setGeometry(option.rect);
}

void TezTableDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (const TezTableModel *model = modelOf(index)) {
        option->features |= QStyleOptionViewItem::HasDisplay;
        option->text = model->displayValue(index.column(), rowValues(index));
    }
}

QStringList TezTableDelegate::rowValues(const QModelIndex &index) const
{
    const TezTableModel *model = modelOf(index);
    QStringList values;
    for (int column = 0; column < model->getHeadCols().size(); ++column)
        values.append(index.siblingAtColumn(column).data().toString());
    return model->unwrapData(values);
}

void TezTableDelegate::storeValue(QAbstractItemModel *model, const QModelIndex &index,
                                  const QString &value) const
{
    QStringList values = rowValues(index);
    values[index.column()] = value;
    model->setData(index, modelOf(index)->displayValue(index.column(), values));
}
