#pragma once

#include "common.h"

#include <QDialog>

class CheckTableTabs;

/// Adds the entries that the user ticks in the point dictionary to a back-end template. It is
/// accepted only when all of them are stored; those before a refused one stay.
class TezPointFromTextDlg : public QDialog
{
    Q_OBJECT

public:
    explicit TezPointFromTextDlg(const QString &devTpName, QWidget *parent = nullptr);

private slots:
    void onOk();
    void onMsg(const QString &msg);

private:
    void initUi();
    void initData();
    bool addCheckedPoints(Common::TezGroup group);

    const QString m_devTpName;
    CheckTableTabs *m_tabs = nullptr;
};
