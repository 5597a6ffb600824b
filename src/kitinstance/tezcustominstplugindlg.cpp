#include "tezcustominstplugindlg.h"

tezCustomInstPluginDlg::tezCustomInstPluginDlg(QWidget *parent)
    : QDialog(parent)
{
    resize(950, 574);
}
