#include "widgets/teztableproperty.h"

#include <QVBoxLayout>

teztableproperty::teztableproperty(QWidget *parent, CommitType commitType)
    : QWidget(parent)
    , m_table(new TezTable(this, commitType))
{
    auto layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(m_table);
}
