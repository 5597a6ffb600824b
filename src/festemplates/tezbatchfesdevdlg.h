#pragma once

#include <QDialog>

#include <functional>

class BatchSettingsGroup;
class QCheckBox;
class TezPropertyPanel;

/// Makes one front-end device, or a numbered batch of them, under an RTU. It is accepted only when
/// all are stored; a failure leaves it open.
class TezBatchFesDevDlg : public QDialog
{
    Q_OBJECT

public:
    explicit TezBatchFesDevDlg(QWidget *parent = nullptr);

    /// The caller shows a new device in it, with its template and type, before exec().
    TezPropertyPanel *panel() const { return m_panel; }

private slots:
    void onOk();
    void onCheckBatchInst(bool check);
    void onMsg(const QString &msg);

private:
    bool takeRtu();
    void instSingle();
    void instBatch();
    void store(const std::function<bool()> &addDevices);
    QString value(const QString &column) const;

    TezPropertyPanel *m_panel;
    QCheckBox *m_batchMode;
    BatchSettingsGroup *m_batch;
};
