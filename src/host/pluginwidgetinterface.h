#pragma once

#include <QVector>
#include <QtPlugin>

class QWidget;

/// What the configuration tool asks of a widget plug-in.
class CPluginWidgetInterface
{
public:
    virtual ~CPluginWidgetInterface() = default;

    /// Makes a new root widget, owned by \a parent. \a widget receives the widget to show and
    /// \a pluginWidget the object that answers for it.
    virtual bool createWidget(QWidget *parent, bool editMode, QWidget **widget,
                              QWidget **pluginWidget, QVector<void *> arguments) = 0;

    /// Frees what the plug-in holds apart from its widgets.
    virtual void release() = 0;
};

#define CPluginWidgetInterface_iid "tez.PluginWidgetInterface/1.0"
Q_DECLARE_INTERFACE(CPluginWidgetInterface, CPluginWidgetInterface_iid)
