#include "tempwidget.h"

#include "listitems.h"

TempWidget::TempWidget(QWidget *parent)
    : TezWidget(parent)
{}

void TempWidget::setTempList(QListWidget *list)
{
    Q_ASSERT(list != NULL);
    m_tempList = list;
}

void TempWidget::setPluginTempList(QListWidget *list)
{
    Q_ASSERT(list != NULL);
    m_pluginTempList = list;
}

void TempWidget::onRefresh()
{
    fillList(m_tempList, "dev_temp_def");
    fillList(m_pluginTempList, "dev_temp_def");
}
