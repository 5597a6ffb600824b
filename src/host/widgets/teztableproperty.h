#pragma once

#include "widgets/teztable.h"

/// The table area of a page.
class teztableproperty : public QWidget
{
    Q_OBJECT

public:
    explicit teztableproperty(QWidget *parent = nullptr, CommitType commitType = CommitAtOnce);

    TezTable *getTable() const { return m_table; }

private:
    TezTable *m_table;
};
