#pragma once

#include <QString>

class QWidget;

/// Modal message boxes, titled "消息" unless a title is given. The text is never read as markup.
namespace Messages {

void inform(QWidget *parent, const QString &text, const QString &title = {});
void warn(QWidget *parent, const QString &text, const QString &title = {});

/// Offers Yes and No. True only for Yes.
bool confirm(QWidget *parent, const QString &question, const QString &title = {});

} // namespace Messages
