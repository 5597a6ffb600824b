/*
 * Builds the dialog around a property panel and sends both save buttons through the same steps.
 * Each save slot first lets checkInput() reject a missing model or invalid data, then hands its
 * write to save(), which runs it in a transaction, reports the outcome and closes the dialog only
 * on success. The device variant also needs ticked properties and a choice of devices, both
 * settled before the transaction starts, so none stays open while the user picks.
 */
#include "tezfestemppointmodifydlg.h"

#include "data/teztablemodel.h"
#include "fespointsync.h"
#include "logger.h"
#include "tezfesdevlistdlg.h"
#include "transaction.h"
#include "widgets/messages.h"
#include "widgets/tezmsgcontrl.h"
#include "widgets/tezpropertypanel.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QPushButton>

TezFesTempPointModifyDlg::TezFesTempPointModifyDlg(const QString &templateTag, QWidget *parent)
    : QDialog(parent)
    , m_panel(new TezPropertyPanel(this))
    , m_showTicks(new QCheckBox(tr("勾选更改"), this))
    , m_templateTag(templateTag)
{
    setWindowTitle(tr("修改前置模板测点"));
    auto toDevices = new QPushButton(tr("修改应用至前置设备"));
    auto modifyOnly = new QPushButton(tr("仅修改模板点"));
    auto cancel = new QPushButton(tr("取消"));

    auto buttons = new QHBoxLayout;
    buttons->addWidget(m_showTicks);
    buttons->addWidget(toDevices);
    buttons->addStretch();
    buttons->addWidget(modifyOnly);
    buttons->addWidget(cancel);
    auto layout = new QVBoxLayout(this);
    layout->addWidget(m_panel);
    layout->addLayout(buttons);

    connect(toDevices, &QPushButton::clicked, this, &TezFesTempPointModifyDlg::onModifyToDev);
    connect(modifyOnly, &QPushButton::clicked, this, &TezFesTempPointModifyDlg::onModifyOnly);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_showTicks, &QCheckBox::toggled, this, &TezFesTempPointModifyDlg::onCheckBox);
    modifyOnly->setDefault(true);
    modifyOnly->setFocus();
}

void TezFesTempPointModifyDlg::showEvent(QShowEvent *event)
{
    tez_public::log(log4cplus::DEBUG_LOG_LEVEL, "show event property dlg");
    // The size depends on the properties in the panel, which the caller fills after construction,
    // so it is worked out on showing and not in the constructor.
    resizeToContent();
    QDialog::showEvent(event);
}

void TezFesTempPointModifyDlg::onModifyOnly()
{
    if (!checkInput())
        return;
    const auto modify = [this] {
        return m_panel->currentModel()->modifyRow(m_panel->currentRow(), m_panel->getPropertyData(),
                                                  true);
    };
    save(modify, tr("修改成功"), tr("修改失败"));
}

void TezFesTempPointModifyDlg::onModifyToDev()
{
    if (!checkInput())
        return;
    const QList<int> ticked = m_panel->getCheckPropertyIndex();
    if (ticked.isEmpty())
        return onMsg(tr("未勾选任何属性"));
    const std::optional<QStringList> devices =
        TezFesDevListDlg(m_templateTag).choose(tr("选中要修改的设备"));
    if (!devices)
        return;

    const FesPointSync sync(*m_panel->currentModel(), *devices);
    save([&] { return sync.modify(m_panel->currentRow(), m_panel->getPropertyData(), ticked); },
         tr("更新成功!"), tr("更新失败!"));
}

void TezFesTempPointModifyDlg::onCheckBox(bool bCheck)
{
    m_panel->showCheckBox(bCheck);
}

void TezFesTempPointModifyDlg::onMsg(const QString &error)
{
    Messages::warn(this, error);
}

void TezFesTempPointModifyDlg::resizeToContent()
{
    // Allows 15 pixels a property plus 100, held between 300 and 600: 10 properties give 250,
    // raised to 300; 20 give 400; 40 give 700, cut to 600.
    resize(500, qBound(300, 15 * m_panel->getPropertyData().size() + 100, 600));
}

bool TezFesTempPointModifyDlg::checkInput()
{
    // The save slots dereference the model once this returns true, so a panel without one has to
    // fail here.
    const QString error =
        m_panel->currentModel() ? m_panel->check() : tr("当前属性表未关联相应模型！");
    if (!error.isEmpty())
        onMsg(error);
    return error.isEmpty();
}

void TezFesTempPointModifyDlg::save(const std::function<bool()> &work, const QString &notice,
                                    const QString &failure)
{
    const TransactionResult saved = inTransaction(work);
    // This test and the next only add a specific reason; the test of the result itself is what
    // ends the failure path and keeps accept() from running.
    if (!saved.started())
        onMsg(saved.startError);
    if (saved.commitFailed)
        onMsg(tr("此次修改失败,已启动回滚！"));
    if (!saved)
        return onMsg(failure);
    TezMsgContrl::getInstance()->showMsg(notice, this);
    accept();
}
