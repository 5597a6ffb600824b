#pragma once

#include <QPointer>

class QWidget;

/// Shows success notices, which ask for no click.
class TezMsgContrl
{
public:
    static TezMsgContrl *getInstance();

    /// Shows \a text over the window of \a parent, in place of the notice before it. The notice
    /// fades by itself and outlives \a parent.
    void showMsg(const QString &text, QWidget *parent);

private:
    TezMsgContrl();

    void removeNotice();

    QPointer<QWidget> m_notice;
};
