#pragma once

#include <QDialog>
#include <QPointer>

class BatchSettingsGroup;
class QCheckBox;
class QMessageBox;
class QProgressBar;
class TezPropertyPanel;

/// Makes one back-end device, or a numbered batch of them, from the row in its panel. It cannot be
/// closed while a batch runs.
class TezBatchInstanceDlg : public QDialog
{
    Q_OBJECT

public:
    explicit TezBatchInstanceDlg(QWidget *parent = nullptr);

    /// The caller shows a new row of the device table in it. Of TAG_NAME only the name counts.
    TezPropertyPanel *panel() const { return m_panel; }

    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private slots:
    void onOk();
    void onComplete(const QString &result);
    void onUpdateProgress();
    void onCheckBatchInst(bool check);
    void onMsg(const QString &msg);

private:
    void initUi();
    void initBatchControl();

    void instSingle();
    void instBatch();
    bool readDevice(QStringList &device);
    void showUnfinished();
    void keepOnScreen();
    void setRunning(bool running);

    TezPropertyPanel *m_panel = nullptr;
    QCheckBox *m_batchBox = nullptr;
    BatchSettingsGroup *m_batchSettings = nullptr;
    QProgressBar *m_progress = nullptr;
    QTimer *m_timer = nullptr;
    QPointer<QMessageBox> m_unfinished;
    bool m_done = true;
};
