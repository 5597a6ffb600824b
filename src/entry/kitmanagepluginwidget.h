#pragma once

#include "pluginwidgetinterface.h"

#include <QObject>

/// What the configuration tool finds in the library: it hands out the workbench.
class KitManagePluginWidget : public QObject, public CPluginWidgetInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID CPluginWidgetInterface_iid FILE "kitmanage.json")
    Q_INTERFACES(CPluginWidgetInterface)

public:
    bool createWidget(QWidget *parent, bool editMode, QWidget **widget, QWidget **pluginWidget,
                      QVector<void *> arguments) override;
    void release() override {}
};
