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

    virtual void onStartTransactionError(const QString &reason);
    virtual void onCommitError();
};
