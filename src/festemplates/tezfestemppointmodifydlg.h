#pragma once

#include <QDialog>

#include <functional>

class QCheckBox;
class TezPropertyPanel;

/// Edits one row of a front-end template and stores it, alone or together with the ticked
/// properties of chosen devices. It is accepted only after a save; a failure leaves it open.
class TezFesTempPointModifyDlg : public QDialog
{
    Q_OBJECT

public:
    explicit TezFesTempPointModifyDlg(const QString &templateTag, QWidget *parent = nullptr);

    /// The caller shows the row in it before exec().
    TezPropertyPanel *panel() const { return m_panel; }

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void onModifyOnly();
    void onModifyToDev();
    void onCheckBox(bool bCheck);
    void onMsg(const QString &error);

private:
    void resizeToContent();
    bool checkInput();
    void save(const std::function<bool()> &work, const QString &notice, const QString &failure);

    TezPropertyPanel *m_panel;
    QCheckBox *m_showTicks;
    const QString m_templateTag;
};
