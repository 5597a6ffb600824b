#include "tezfesdevlistdlg.h"

TezFesDevListDlg::TezFesDevListDlg(const QString &templateTag, QWidget *parent)
    : DeviceChooserDlg("fesDevInstListTree.xml", Pruning::WithoutChildren, templateTag, parent)
{}

std::optional<QStringList> TezFesDevListDlg::choose(const QString &templateTag,
                                                    const QString &title)
{
    TezFesDevListDlg dialog(templateTag);
    dialog.setWindowTitle(title);
    if (dialog.exec() != Accepted)
        return {};
    return dialog.getSelectedDevs();
}
