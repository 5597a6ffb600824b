#pragma once

#include <QProgressDialog>

#include <boost/function.hpp>

/// Shows the progress of a job that runs on a thread of its own. It cannot be closed meanwhile.
class TezWaitPrgDlg : public QProgressDialog
{
    Q_OBJECT

public:
    explicit TezWaitPrgDlg(boost::function<void()> job, QWidget *parent = nullptr);

    /// Runs the job. Returns when the job has returned and its thread has ended.
    int exec() override;
    void done(int result) override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    boost::function<void()> m_job;
    bool m_running = false;
};
