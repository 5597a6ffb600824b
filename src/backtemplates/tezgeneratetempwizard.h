#pragma once

#include "common.h"

#include <QWizard>

class CheckTableTabs;
class QComboBox;
class QListWidget;

/// Adds the points that the user ticks in a front-end template to a back-end template, linked to
/// them. It is accepted only when all of them are stored; those before a refused one stay.
class TezGenerateTempWizard : public QWizard
{
    Q_OBJECT

public:
    explicit TezGenerateTempWizard(const QString &devTpName, QWidget *parent = nullptr);

    void accept() override;

private slots:
    void onSubSystemdChange();
    void onTypeChange();
    void onCurrentPageChange(int id);
    void onMsg(const QString &msg);

private:
    QWizardPage *createSelectFesTempPage();
    QWizardPage *createSelectPointPage();
    void initButtons();
    void initData();

    bool savePoints();
    bool addCheckedPoints(Common::FesPtTempType kind);

    const QString m_devTpName;
    QComboBox *m_subSystemBox = nullptr;
    QComboBox *m_typeBox = nullptr;
    QListWidget *m_fesTempList = nullptr;
    CheckTableTabs *m_tabs = nullptr;
};
