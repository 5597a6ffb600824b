#include "widgets/tezwaitprgdlg.h"

#include <QCloseEvent>
#include <QThread>

#include <memory>

TezWaitPrgDlg::TezWaitPrgDlg(boost::function<void()> job, QWidget *parent)
    : QProgressDialog(parent, Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_job(std::move(job))
{
    setWindowTitle(tr("请稍候"));
    setLabelText(tr("正在处理,请稍候…"));
    setMinimumWidth(360);
    setCancelButton(nullptr);
    setAutoClose(false);
    setAutoReset(false);
}

int TezWaitPrgDlg::exec()
{
    const std::unique_ptr<QThread> thread(QThread::create(m_job));
    connect(thread.get(), &QThread::finished, this, [this] {
        m_running = false;
        accept();
    });

    m_running = true;
    thread->start();
    const int result = QProgressDialog::exec();
    thread->wait();
    return result;
}

void TezWaitPrgDlg::done(int result)
{
    if (!m_running)
        QProgressDialog::done(result);
}

void TezWaitPrgDlg::closeEvent(QCloseEvent *event)
{
    if (m_running)
        event->ignore();
    else
        QProgressDialog::closeEvent(event);
}
