#pragma once

#include <QDialogButtonBox>
#include <QMessageBox>
#include <QQueue>

#include <functional>

class QFileDialog;

/// The user in front of the screen, for as long as the object lives.
///
/// A test says beforehand, in order, what the user does with each question, file dialog, menu and
/// other modal dialog, nested ones included. A box with a single button is read and acknowledged
/// without being announced, and a progress dialog is left to close by itself. The test fails on any
/// other dialog, on an announced one that never came, and on a box that it did not ask told() for.
///
///     user.answers(QMessageBox::Yes);
///     page.onRemove();
///     QCOMPARE(user.told(), QStringList({"是否删除？", notice("删除成功!")}));
class TestUser : public QObject
{
public:
    TestUser();
    ~TestUser() override;

    void answers(QMessageBox::StandardButton button);
    /// Chooses these files, or this folder, and overwrites without asking. No path cancels.
    void picksFiles(const QStringList &paths);
    void picksFile(const QString &path) { picksFiles({path}); }
    /// The entry may be in a submenu.
    void picksMenuEntry(const QString &text);

    /// Runs \a act while the next dialog or menu, a \a Dialog, is open; what \a act leaves open is
    /// cancelled. Announce what \a act provokes after this call, or inside \a act.
    template<typename Dialog>
    void handles(std::function<void(Dialog &)> act)
    {
        m_steps.enqueue({&Dialog::staticMetaObject,
                         [act](QWidget *window) { act(*static_cast<Dialog *>(window)); }});
    }

    /// The texts of the boxes, questions and notice()s since the last call, in order.
    QStringList told();
    /// The file that the latest file dialog proposed; its folder when it proposed none.
    QString proposedPath() const { return m_proposedPath; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Step
    {
        const QMetaObject *type;
        std::function<void(QWidget *)> act;
    };

    void respondTo(QWidget *window);
    void chooseFiles(QFileDialog &dialog, const QStringList &paths);

    QQueue<Step> m_steps;
    QStringList m_told;
    QString m_proposedPath;
};

/// How TestUser::told() gives a fading notice, to tell it from a message box.
QString notice(const QString &text);

/// Clicks the shown button below \a parent that has this text or role. Fails the test without one.
void clickButton(QWidget &parent, const QString &text);
void clickButton(QWidget &parent, QDialogButtonBox::StandardButton button);
