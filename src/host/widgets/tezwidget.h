#pragma once

#include <QWidget>

/// The base of a plug-in's pages: it tells the user how an operation went.
class TezWidget : public QWidget
{
    Q_OBJECT

public:
    explicit TezWidget(QWidget *parent = nullptr);

    /// Tells of a success, in a notice that fades by itself.
    void showNotice(const QString &text);

public slots:
    /// Shows \a text in a message box.
    void onMsg(const QString &text);

    /// Reads anew what the tables of the page show; their held edits stay.
    virtual void refresh();
    virtual void onStartTransactionError(const QString &reason);
    virtual void onCommitError();
    /// The work of a failed transaction could not be rolled back, and the connection was closed.
    virtual void onRollbackError();
};
