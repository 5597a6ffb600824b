/*
 * A line edit that emits its text as a search on Enter and, if the owner asks, on each change, so
 * that clearing it searches for an empty text.
 */
#include "widgets/tezsearchwidget.h"

#include <QIcon>

tezSearchWidget::tezSearchWidget(QWidget *parent, bool whileTyping)
    : QLineEdit(parent)
{
    setPlaceholderText(tr("搜索"));
    setClearButtonEnabled(true);
    addAction(QIcon(":/icons/icons/search.png"), LeadingPosition);

    connect(this, &QLineEdit::returnPressed, this, [this] { emit sigSearch(text()); });
    if (whileTyping)
        connect(this, &QLineEdit::textChanged, this, &tezSearchWidget::sigSearch);
}
