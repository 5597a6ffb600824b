/*
 * Creates the workbench under the given parent and hands the same widget back through both
 * pointers.
 */
#include "kitmanagepluginwidget.h"

#include "temppluginwidget.h"

bool KitManagePluginWidget::createWidget(QWidget *parent, bool, QWidget **widget,
                                         QWidget **pluginWidget, QVector<void *>)
{
    *widget = *pluginWidget = new TempPluginWidget(parent);
    return true;
}
