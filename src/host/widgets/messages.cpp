#include "widgets/messages.h"

#include "tr.h"

#include <QMessageBox>

namespace Messages {

namespace {

int showBox(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
            QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, title.isEmpty() ? Tr::tr("消息") : title, text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    return box.exec();
}

} // namespace

void inform(QWidget *parent, const QString &text, const QString &title)
{
    showBox(parent, QMessageBox::Information, title, text, QMessageBox::Ok);
}

void warn(QWidget *parent, const QString &text, const QString &title)
{
    showBox(parent, QMessageBox::Warning, title, text, QMessageBox::Ok);
}

bool confirm(QWidget *parent, const QString &question, const QString &title)
{
    const QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No;
    return showBox(parent, QMessageBox::Information, title, question, buttons) == QMessageBox::Yes;
}

} // namespace Messages
