#pragma once

#include <QListWidget>

/// A list in which gaining the focus does not make the first row current: the menus and drops would
/// then work on a kit or a template that the user never chose.
class RecordListWidget : public QListWidget
{
public:
    using QListWidget::QListWidget;

protected:
    void focusInEvent(QFocusEvent *) override { viewport()->update(); }
};
