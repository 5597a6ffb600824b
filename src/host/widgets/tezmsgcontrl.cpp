#include "widgets/tezmsgcontrl.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPropertyAnimation>
#include <QScreen>
#include <QWindow>

namespace {

constexpr int shortestMilliseconds = 2000;
constexpr int millisecondsPerCharacter = 80;
/// At the very top a notice hides none of the rows that it is about.
constexpr int topMargin = 4;

QLabel *createNotice(const QString &text)
{
    auto notice = new QLabel(text, nullptr, Qt::ToolTip);
    notice->setObjectName("notice");
    notice->setTextFormat(Qt::PlainText);
    notice->setStyleSheet("background: #2e7d4f; color: white; padding: 12px 24px;");
    notice->adjustSize();
    return notice;
}

void placeOver(QWidget *notice, const QWidget *parent)
{
    const QRect area = parent ? parent->window()->geometry()
                              : QGuiApplication::primaryScreen()->availableGeometry();
    notice->move(area.center().x() - notice->width() / 2, area.top() + topMargin);
}

void fadeAway(QLabel *notice)
{
    auto fade = new QPropertyAnimation(notice, "windowOpacity", notice);
    fade->setDuration(shortestMilliseconds + millisecondsPerCharacter * notice->text().size());
    fade->setKeyValues({{0, 1.0}, {0.8, 1.0}, {1, 0.0}});
    QObject::connect(fade, &QPropertyAnimation::finished, notice, &QObject::deleteLater);
    fade->start();
}

} // namespace

TezMsgContrl::TezMsgContrl()
{
    // A widget must not outlive the application.
    qAddPostRoutine([] { getInstance()->removeNotice(); });
}

TezMsgContrl *TezMsgContrl::getInstance()
{
    static TezMsgContrl instance;
    return &instance;
}

void TezMsgContrl::showMsg(const QString &text, QWidget *parent)
{
    removeNotice();
    QLabel *notice = createNotice(text);
    m_notice = notice;
    placeOver(notice, parent);
    notice->show();
    // Not earlier: on X11 show() makes the native window anew, and that one would take the clicks.
    notice->windowHandle()->setFlag(Qt::WindowTransparentForInput);
    fadeAway(notice);
}

void TezMsgContrl::removeNotice()
{
    delete m_notice;
}
