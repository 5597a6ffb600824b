#pragma once

#include <QDialog>
#include <QJsonObject>

class QComboBox;
class QPushButton;
class QTableWidget;

/// Edits the rules of automatic point relation, one kind at a time. Confirming writes the rule file
/// with the rules shown; choosing another kind drops what was typed.
class EditRelationDlg : public QDialog
{
    Q_OBJECT

public:
    explicit EditRelationDlg(const QJsonObject &rules, QWidget *parent = nullptr);

private slots:
    void onComboBoxChanged();
    void onAddClicked();
    void onRmvClicked();
    void onAcceptClicked();
    void onCancelClicked();

private:
    void initUi();
    QPushButton *createButton(const QString &text, void (EditRelationDlg::*slot)());

    QString currentKey() const;
    void appendRule(const QString &backPoint, const QString &fesPoints);
    QString cellText(int row, int column) const;
    QString checkRules() const;
    QString saveRules() const;

    const QJsonObject m_rules;
    QComboBox *m_kindCombo;
    QTableWidget *m_table;
};
