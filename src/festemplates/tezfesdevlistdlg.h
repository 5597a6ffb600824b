#pragma once

#include "devicechooserdlg.h"

/// Chooses among the devices that were made from a front-end template.
class TezFesDevListDlg : public DeviceChooserDlg
{
    Q_OBJECT

public:
    explicit TezFesDevListDlg(const QString &templateTag, QWidget *parent = nullptr);
};
