/*
 * Hosts a plug-in's root widget and gives its pages toolbar buttons. loadPlugin makes the root the
 * central widget, then addSlotButton searches the widget tree for a page with a given slot and
 * connects a button to it by name. The page's show and hide events, caught by eventFilter, switch
 * its buttons on and off through m_buttonsByPage. Errors that the data manager signals go to the
 * status bar.
 */
#include "mainwindow.h"

#include "common.h"
#include "data/teztabledatamgr.h"
#include "widgets/tezpropertypanel.h"
#include "widgets/tezwidget.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QMetaMethod>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>

namespace {

constexpr int errorMilliseconds = 30000;
constexpr QSize preferredSize(1280, 800);
constexpr QSize roomForFrame(10, 40);

QWidget *findPageWithSlot(QWidget *root, const char *slot)
{
    // The root is tried before its descendants, and the first match wins. The slot must be given
    // as a signature, such as "onShowImportMenu()"; an inherited slot counts too.
    for (QWidget *page : QWidgetList{root} + root->findChildren<QWidget *>()) {
        if (page->metaObject()->indexOfSlot(slot) >= 0)
            return page;
    }
    return nullptr;
}

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , m_toolBar(addToolBar(tr("工具")))
{
    setWindowTitle(tr("plantforge - 设备模板与套件管理"));
    // Each side takes the smaller value: with 1280 x 720 available, the room left is 1270 x 680,
    // and so is the window.
    resize(preferredSize.boundedTo(screen()->availableSize() - roomForFrame));
    m_toolBar->setMovable(false);
    // Otherwise the toolbar's context menu would let the user hide the buttons.
    m_toolBar->toggleViewAction()->setVisible(false);
    statusBar()->addPermanentWidget(new QLabel(Common::getArdoHome()));
    connect(TezTableDataMgr::getInstance(), &TezTableDataMgr::databaseError, this,
            &MainWindow::onDatabaseError);
}

QString MainWindow::loadPlugin(const QString &name)
{
    QString error;
    QWidget *root = Common::createPluginWidget(this, name, {}, &error);
    if (!root)
        return error;

    // Must precede addSlotButton, which searches the central widget.
    setCentralWidget(root);
    if (auto page = qobject_cast<TezWidget *>(root)) {
        auto refresh = new QAction(tr("刷新"), this);
        refresh->setShortcut(QKeySequence::Refresh);
        connect(refresh, &QAction::triggered, page, &TezWidget::refresh);
        // The action is in no menu; adding it to the window is what makes its shortcut work.
        addAction(refresh);
    }
    addSlotButton(tr("导入典型套件"), "onShowPluginTitleMenu()");
    addSlotButton(tr("导入前置模板"), "onShowImportMenu()");
    addSlotButton(tr("生成闭锁出口"), "onGenerateOptLockByPointTemp()");
    return {};
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // When a panel leaves its row, its page offers to save the edits. Tables ask by themselves.
    for (TezPropertyPanel *panel : findChildren<TezPropertyPanel *>())
        panel->setDisplayRow(nullptr, 0);
    QMainWindow::closeEvent(event);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide) {
        for (QPushButton *button : m_buttonsByPage.values(watched))
            button->setEnabled(event->type() == QEvent::Show);
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::addSlotButton(const QString &text, const char *slot)
{
    QWidget *page = findPageWithSlot(centralWidget(), slot);
    if (!page)
        return;

    auto button = new QPushButton(text);
    // A page in a window not yet shown is not visible, so its button starts disabled until the
    // page's Show event.
    button->setEnabled(page->isVisible());
    m_toolBar->addWidget(button);
    m_buttonsByPage.insert(page, button);
    page->installEventFilter(this);

    const QMetaObject *type = page->metaObject();
    connect(button, QMetaMethod::fromSignal(&QPushButton::clicked), page,
            type->method(type->indexOfSlot(slot)));
}

void MainWindow::onDatabaseError(const QString &text)
{
    statusBar()->showMessage(text.simplified(), errorMilliseconds);
}
