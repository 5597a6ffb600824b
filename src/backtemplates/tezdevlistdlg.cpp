/*
 * Passes the device chooser its tree definition, pruning mode and template tag.
 */
#include "tezdevlistdlg.h"

TezDevListDlg::TezDevListDlg(const QString &templateTag, QWidget *parent)
    : DeviceChooserDlg("devInstListTree.xml", Pruning::WithoutDevices, templateTag, parent)
{}
