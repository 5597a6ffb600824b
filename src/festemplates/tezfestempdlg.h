#pragma once

#include "externalimport.h"

#include <QDialog>

class QTableView;
class TezTableModel;

/// Lets the user tick which device models of the external system become templates, and give each a
/// device type. All start ticked.
class TezFesTempDlg : public QDialog
{
    Q_OBJECT

public:
    /// \a folder holds "<name>.csv" for each of \a modelNames.
    TezFesTempDlg(const QString &folder, const QStringList &modelNames, QWidget *parent = nullptr);

    TezTableModel *model() const { return m_model; }
    QList<ExternalImport::ChosenModel> chosenModels() const;

private slots:
    void onSelect();
    void onUnSelect();

private:
    void initUi();
    void fillTemps(const QString &folder, const QStringList &modelNames);
    static QString readDevType(const QString &csvPath);
    void checkAll(Qt::CheckState state);

    TezTableModel *m_model;
    QTableView *m_table;
};
