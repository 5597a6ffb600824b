/*
 * Edits a cell in a QLineEdit that gets its length limit and validator in createEditor, before
 * setEditorData loads the cell's text. setModelData writes the line's text back under Qt::EditRole
 * alone.
 */
#include "clineeditdelegate.h"

#include "widgets/tezregexpvalidator.h"

#include <QLineEdit>

ClineEditDelegate::ClineEditDelegate(int maxLength, const QString &regExp, QObject *parent)
    : QItemDelegate(parent)
    , m_maxLength(maxLength)
    , m_regExp(regExp)
{}

QWidget *ClineEditDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                         const QModelIndex &) const
{
    auto edit = new QLineEdit(parent);
    // The limit also holds for setText(), so a longer cell text arrives in the editor cut to
    // m_maxLength.
    edit->setMaxLength(m_maxLength);
    edit->setValidator(new TezRegExpValidator(m_regExp, edit));
    return edit;
}

void ClineEditDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    static_cast<QLineEdit *>(editor)->setText(index.data().toString());
}

void ClineEditDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                     const QModelIndex &index) const
{
    model->setData(index, static_cast<QLineEdit *>(editor)->text(), Qt::EditRole);
}
