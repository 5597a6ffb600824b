#include "widgets/tezwidget.h"

#include "widgets/messages.h"
#include "widgets/tezmsgcontrl.h"
#include "widgets/teztable.h"

TezWidget::TezWidget(QWidget *parent)
    : QWidget(parent)
{}

void TezWidget::showNotice(const QString &text)
{
    TezMsgContrl::getInstance()->showMsg(text, this);
}

void TezWidget::onMsg(const QString &text)
{
    Messages::inform(this, text);
}

void TezWidget::refresh()
{
    for (TezTable *table : findChildren<TezTable *>())
        table->reFresh();
}

void TezWidget::onStartTransactionError(const QString &reason)
{
    onMsg(tr("开启事务失败:%1").arg(reason));
}

void TezWidget::onCommitError()
{
    onMsg(tr("提交事务失败,已回滚"));
}

void TezWidget::onRollbackError()
{
    onMsg(tr("回滚事务失败,已断开数据库连接"));
}
