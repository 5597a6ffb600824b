/*
 * Plays the user for the modal dialogs and menus that open during a test. An event filter on the
 * application sees widgets being shown, records the texts of boxes and notices, and queues
 * respondTo() for windows that wait for an answer. That method acknowledges a box with one button,
 * hands another window to the first announced step if the type fits, or fails the test. What is
 * still open afterwards is dismissed, so a blocking call returns and the test can go on.
 */
#include "testuser.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>

namespace {

void fail(const QString &reason)
{
    // Records the failure and returns, so respondTo() still gets to close the window that caused
    // it.
    QTest::qFail(qUtf8Printable(reason), __FILE__, __LINE__);
}

bool waitsForUser(const QObject *object)
{
    // A modeless dialog does not block its caller, so it is left to the test.
    if (auto dialog = qobject_cast<const QDialog *>(object))
        return dialog->isModal() && !qobject_cast<const QProgressDialog *>(dialog);
    return qobject_cast<const QMenu *>(object);
}

QString describe(const QWidget *window)
{
    const auto box = qobject_cast<const QMessageBox *>(window);
    return QString("%1 \"%2\"")
        .arg(window->metaObject()->className(), box ? box->text() : window->windowTitle());
}

void dismiss(QWidget *window)
{
    if (auto dialog = qobject_cast<QDialog *>(window))
        dialog->reject();
    else
        window->close();
}

QAction *findEntry(const QMenu &menu, const QString &text)
{
    for (QAction *action : menu.actions()) {
        // Submenus are searched first, so the title of a submenu matches only when nothing inside
        // it does. The text must match exactly, including any "&" that marks a shortcut.
        if (QAction *below = action->menu() ? findEntry(*action->menu(), text) : nullptr)
            return below;
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

void chooseEntry(QMenu &menu, const QString &text)
{
    QAction *entry = findEntry(menu, text);
    if (!entry || !entry->isEnabled()) {
        fail("The menu does not offer " + text);
    } else if (menu.actions().contains(entry)) {
        // A direct entry is chosen by key, as a user would, so QMenu::exec() can return it. An
        // entry of a submenu is triggered after the outer menu has closed, and so reaches the
        // program through its triggered signal.
        menu.setActiveAction(entry);
        QTest::keyClick(&menu, Qt::Key_Return);
    } else {
        menu.close();
        entry->trigger();
    }
}

} // namespace

TestUser::TestUser()
{
    qApp->installEventFilter(this);
}

TestUser::~TestUser()
{
    // A failed test may have stopped halfway; its leftover steps and messages would only hide the
    // first failure.
    if (QTest::currentTestFailed())
        return;
    if (!m_steps.isEmpty())
        fail(QString("An announced %1 never came").arg(m_steps.head().type->className()));
    for (const QString &text : std::as_const(m_told)) {
        // notice({}) is the bare prefix, so fading notices may go unread while box texts may not.
        if (!text.startsWith(notice({})))
            fail("The test overlooked the message: " + text);
    }
}

void TestUser::answers(QMessageBox::StandardButton button)
{
    handles<QMessageBox>([button](QMessageBox &box) {
        // Without that button the macro leaves the lambda with the box still open, and respondTo()
        // then rejects it.
        QVERIFY2(box.button(button), qUtf8Printable("No such answer to " + box.text()));
        box.button(button)->click();
    });
}

void TestUser::picksFiles(const QStringList &paths)
{
    handles<QFileDialog>([this, paths](QFileDialog &dialog) { chooseFiles(dialog, paths); });
}

void TestUser::picksMenuEntry(const QString &text)
{
    handles<QMenu>([text](QMenu &menu) { chooseEntry(menu, text); });
}

QStringList TestUser::told()
{
    return std::exchange(m_told, {});
}

bool TestUser::eventFilter(QObject *watched, QEvent *event)
{
    // Spontaneous show events come from the window system, for instance when a window is restored,
    // and would count the same window twice.
    if (event->type() != QEvent::Show || event->spontaneous())
        return false;

    if (auto label = qobject_cast<QLabel *>(watched); label && label->objectName() == "notice")
        m_told.append(notice(label->text()));
    if (auto box = qobject_cast<QMessageBox *>(watched))
        m_told.append(box->text());
    if (waitsForUser(watched)) {
        // The answer has to wait for the window's own event loop.
        const QPointer<QWidget> window = static_cast<QWidget *>(watched);
        QMetaObject::invokeMethod(
            this, [this, window] { respondTo(window); }, Qt::QueuedConnection);
    }
    return false;
}

void TestUser::respondTo(QWidget *window)
{
    // The window may have closed or been deleted while the call was queued; no step is used up
    // then.
    if (!window || !window->isVisible())
        return;

    const QPointer<QWidget> guard = window;
    const auto box = qobject_cast<QMessageBox *>(window);
    // A box with one button uses up no step, even if the next step is for a QMessageBox. The type
    // test accepts subclasses too. A step leaves the queue before it runs, so a dialog that opens
    // inside it finds the following step at the head.
    if (box && box->buttons().size() == 1)
        box->buttons().first()->click();
    else if (!m_steps.isEmpty() && m_steps.head().type->cast(window))
        m_steps.dequeue().act(window);
    else
        fail("Unexpected " + describe(window));

    if (guard && guard->isVisible())
        dismiss(guard);
}

void TestUser::chooseFiles(QFileDialog &dialog, const QStringList &paths)
{
    auto nameEdit = dialog.findChild<QLineEdit *>("fileNameEdit");
    // An empty name yields the folder itself. "a.csv" in /tmp/x gives /tmp/x/a.csv, and an
    // absolute name stays as it is.
    m_proposedPath = QDir::cleanPath(dialog.directory().filePath(nameEdit->text()));
    // The dialog stays open here, and respondTo() rejects it, which is how no path becomes a
    // cancel.
    if (paths.isEmpty())
        return;

    // A file that is selected in the dialog's list would win over the typed ones.
    dialog.findChild<QAbstractItemView *>("listView")->clearSelection();
    const QSignalBlocker noCompletion(nameEdit);
    nameEdit->setText(paths.size() == 1 ? paths.first() : '"' + paths.join("\" \"") + '"');
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so the file
    // dialog's own version still runs.
    static_cast<QDialog &>(dialog).accept();
    QVERIFY2(!dialog.isVisible(), qUtf8Printable("The file dialog refused " + nameEdit->text()));
}

QString notice(const QString &text)
{
    return "notice: " + text;
}

void clickButton(QWidget &parent, const QString &text)
{
    for (QAbstractButton *button : parent.findChildren<QAbstractButton *>()) {
        // Counts as visible if it would show once the parent does, which skips buttons on hidden
        // pages.
        if (button->text() == text && button->isVisibleTo(&parent))
            return button->click();
    }
    fail("No button " + text);
}

void clickButton(QWidget &parent, QDialogButtonBox::StandardButton button)
{
    for (const QDialogButtonBox *box : parent.findChildren<QDialogButtonBox *>()) {
        // findChildren() also reaches into dialogs owned by the parent; their button boxes belong
        // to another window and are passed over.
        if (box->window() == parent.window() && box->button(button))
            return box->button(button)->click();
    }
    fail("No such standard button in " + describe(&parent));
}
