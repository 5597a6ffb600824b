#pragma once

#include <QGroupBox>

class QGridLayout;
class QLineEdit;
class QSpinBox;

/// How many devices a batch makes, and the patterns of their names and descriptions.
class BatchSettingsGroup : public QGroupBox
{
    Q_OBJECT

public:
    explicit BatchSettingsGroup(const QString &title, QWidget *parent = nullptr);

    /// Puts \a widget below the fields, across the group.
    void addRow(QWidget *widget);

    /// What is wrong with the patterns, in words for the user; empty when they can be used.
    QString checkBatchFormat() const;

    int count() const;
    qint64 startNumber() const;
    QString namePattern() const;
    QString descriptionPattern() const;

    /// Of the batch's device \a index, counted from 0.
    QString nameAt(int index) const;
    QString descriptionAt(int index) const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void addField(const QString &label, const QString &objectName, QWidget *field);

    QGridLayout *m_grid;
    QSpinBox *m_count;
    QSpinBox *m_startNumber;
    QLineEdit *m_namePattern;
    QLineEdit *m_descriptionPattern;
};
