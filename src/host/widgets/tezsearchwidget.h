#pragma once

#include <QLineEdit>

/// The search box above a list.
class tezSearchWidget : public QLineEdit
{
    Q_OBJECT

public:
    /// With \a whileTyping every change of the text is a search; otherwise only Enter is.
    tezSearchWidget(QWidget *parent, bool whileTyping);

signals:
    void sigSearch(const QString &text);
};
