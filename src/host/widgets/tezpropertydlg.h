#pragma once

#include <QDialog>

class TezPropertyPanel;

/// A property panel with OK and Cancel. When the panel's check or the write fails, the dialog gives
/// the reason and stays open. The panel's values can be read after exec().
class TezPropertyDlg : public QDialog
{
    Q_OBJECT

public:
    /// With \a saveOnAccept, OK adds the new row to its model or modifies the shown one, inside the
    /// caller's transaction. Without it the dialog stores nothing.
    explicit TezPropertyDlg(bool saveOnAccept, QWidget *parent = nullptr);

    TezPropertyPanel *panel() const { return m_panel; }

    void accept() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QString storeRow();

    const bool m_saveOnAccept;
    TezPropertyPanel *m_panel;
};
