#include "festempwidget.h"

#include "listitems.h"

FesTempWidget::FesTempWidget(QWidget *parent)
    : TezWidget(parent)
{}

void FesTempWidget::setTempList(QListWidget *list)
{
    Q_ASSERT(list != NULL);
    m_tempList = list;
}

void FesTempWidget::setPluginTempList(QListWidget *list)
{
    Q_ASSERT(list != NULL);
    m_pluginTempList = list;
}

void FesTempWidget::onRefresh()
{
    fillList(m_tempList, "fes_dev_temp_def");
    fillList(m_pluginTempList, "fes_dev_temp_def");
}
