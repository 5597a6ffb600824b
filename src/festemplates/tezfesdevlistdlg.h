#pragma once

#include "devicechooserdlg.h"

#include <optional>

/// Chooses among the devices that were made from a front-end template.
class TezFesDevListDlg : public DeviceChooserDlg
{
    Q_OBJECT

public:
    explicit TezFesDevListDlg(const QString &templateTag, QWidget *parent = nullptr);

    /// Runs the dialog and returns the ticked devices; nothing when the user cancels.
    static std::optional<QStringList> choose(const QString &templateTag, const QString &title);
};
