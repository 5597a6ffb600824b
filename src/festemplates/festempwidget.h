#pragma once

#include "widgets/tezwidget.h"

class QListWidget;

/// The page of the front-end device templates.
class FesTempWidget : public TezWidget
{
    Q_OBJECT

public:
    explicit FesTempWidget(QWidget *parent = nullptr);

    /// The list whose current item is the template that the page works on. It stays the caller's.
    void setTempList(QListWidget *list);
    /// A second list of the templates, which the page only fills.
    void setPluginTempList(QListWidget *list);

public slots:
    void onRefresh();

private:
    QListWidget *m_tempList = nullptr;
    QListWidget *m_pluginTempList = nullptr;
};
