#pragma once

#include "devicechooserdlg.h"

/// Lets the user choose among the devices of a back-end template.
class TezDevListDlg : public DeviceChooserDlg
{
    Q_OBJECT

public:
    explicit TezDevListDlg(const QString &templateTag, QWidget *parent = nullptr);
};
