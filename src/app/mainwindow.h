#pragma once

#include <QHash>
#include <QMainWindow>

class QPushButton;

/// The window around a plug-in's root widget. Its status bar shows the database's errors.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);

    /// Shows the root widget of the plug-in lib<name>.so. Returns the reason of a failure.
    QString loadPlugin(const QString &name);

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void addSlotButton(const QString &text, const char *slot);
    void onDatabaseError(const QString &text);

    QToolBar *m_toolBar;
    /// A button is enabled while the page that has its slot is shown.
    QMultiHash<QObject *, QPushButton *> m_buttonsByPage;
};
