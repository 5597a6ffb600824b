/*
 * Supplies DeviceChooserDlg with a tree definition, a pruning mode and the template's tag.
 */
#include "tezfesdevlistdlg.h"

TezFesDevListDlg::TezFesDevListDlg(const QString &templateTag, QWidget *parent)
    : DeviceChooserDlg("fesDevInstListTree.xml", Pruning::WithoutChildren, templateTag, parent)
{}
