#pragma once

#include <QDialog>

/// Turns a table of kit rows into channels, RTUs, device groups and devices.
class tezCustomInstPluginDlg : public QDialog
{
    Q_OBJECT

public:
    explicit tezCustomInstPluginDlg(QWidget *parent = nullptr);
};
