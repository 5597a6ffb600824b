// The eyes of Desktop: a Qt generic plug-in, which Qt loads into the unchanged program. For each
// "?" on standard input it prints a line of JSON that says what is on the screen, and where.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDragMoveEvent>
#include <QGenericPlugin>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QSocketNotifier>
#include <QWindow>

#include <cstdio>
#include <unistd.h>

namespace {

/// The window that takes the user's input; null while it is not yet on the screen.
QWidget *frontWindow()
{
    // In order of precedence: an open menu hides a modal dialog, which in turn hides the main
    // window. Top-level widgets of other kinds enter as null and are removed.
    QWidgetList candidates{QApplication::activePopupWidget(), QApplication::activeModalWidget()};
    for (QWidget *window : QApplication::topLevelWidgets())
        candidates.append(qobject_cast<QMainWindow *>(window));
    candidates.removeAll(nullptr);
    QWidget *front = candidates.value(0);
    return front && front->windowHandle() && front->windowHandle()->isExposed() ? front : nullptr;
}

QJsonArray toJson(const QPoint &point)
{
    return {point.x(), point.y()};
}

// Names the middle of the visible part, where a click will hit. An item 30 pixels high at y = 90
// in a viewport of 100 shows rows 90 to 99 and gives y = 94. One scrolled out of view is left out.
// If a name occurs twice, the later place wins.
void addPlace(QJsonObject &places, const QString &name, const QWidget *widget, const QRect &area)
{
    const QRect shown = area & widget->rect();
    if (!name.isEmpty() && !shown.isEmpty())
        places[name] = toJson(widget->mapToGlobal(shown.center()));
}

void addItems(QJsonObject &places, const QAbstractItemView *view)
{
    const QAbstractItemModel *model = view->model();
    for (int row = 0; model && row < model->rowCount(); ++row) {
        const QModelIndex first = model->index(row, 0);
        // visualRect() is in coordinates of the viewport, so the viewport and not the view must do
        // the mapping.
        addPlace(places, view->objectName() + '/' + first.data().toString(), view->viewport(),
                 view->visualRect(first));
        for (int column = 0; view->inherits("QTableView") && column < model->columnCount();
             ++column) {
            // Rows count from 0 here: the third cell under "Name" is "Name/2".
            const QString title = model->headerData(column, Qt::Horizontal).toString();
            addPlace(places, title + '/' + QString::number(row), view->viewport(),
                     view->visualRect(model->index(row, column)));
        }
    }
}

QJsonObject placesIn(const QWidget *window)
{
    QJsonObject places;
    // Entries of a menu are actions and not child widgets, so the search below would miss them.
    if (auto menu = qobject_cast<const QMenu *>(window)) {
        for (QAction *entry : menu->actions())
            addPlace(places, "menu/" + entry->text(), menu, menu->actionGeometry(entry));
    }
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        // A disabled widget is not listed, which makes a step wait until it can be used. Dialogs
        // are children of their parent window but windows of their own, hence the last test.
        if (!widget->isVisible() || !widget->isEnabled() || widget->window() != window)
            continue;
        auto button = qobject_cast<const QAbstractButton *>(widget);
        addPlace(places, button ? button->text() : widget->objectName(), widget, widget->rect());
        if (auto view = qobject_cast<const QAbstractItemView *>(widget))
            addItems(places, view);
    }
    return places;
}

/// The text that the keyboard would edit; null if it would edit none.
QJsonValue editedText()
{
    const QWidget *focused = QApplication::focusWidget();
    auto line = qobject_cast<const QLineEdit *>(focused);
    // The focus may be on the combo box while its inner line edit takes the keys. One that cannot
    // be edited has no such child and gives null.
    if (focused && focused->inherits("QComboBox"))
        line = focused->findChild<QLineEdit *>();
    return line ? line->text() : QJsonValue();
}

class ScreenReader : public QObject
{
public:
    ScreenReader()
    {
        // Installed on the application, the filter sees the events of all objects in the main
        // thread before they do.
        qApp->installEventFilter(this);
        connect(&m_input, &QSocketNotifier::activated, this, &ScreenReader::answer);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Spontaneous show events come from the window system and not from the program, so they
        // announce no new message.
        if (event->type() == QEvent::Show && !event->spontaneous())
            noteMessage(watched);
        // The same input goes to the window first and then to its widgets; the window's event is
        // enough.
        if (watched->isWindowType())
            noteInput(event);
        // A tool tip would come between the pointer and its target, but only on a slow machine.
        return event->type() == QEvent::ToolTip;
    }

private:
    // The text is taken when the message appears, so it is still reported if the message has gone
    // before the next request.
    void noteMessage(const QObject *shown)
    {
        if (auto box = qobject_cast<const QMessageBox *>(shown))
            m_told.append(box->text());
        else if (shown->objectName() == "notice")
            m_told.append(static_cast<const QLabel *>(shown)->text());
    }

    void noteInput(const QEvent *event)
    {
        // Global coordinates, to be comparable with those of the places.
        if (event->type() == QEvent::MouseMove)
            m_pointer = static_cast<const QMouseEvent *>(event)->globalPos();
        else if (event->type() == QEvent::DragMove)
            m_dragging = true;
        else if (event->type() == QEvent::Drop || event->type() == QEvent::DragLeave)
            m_dragging = false;
    }

    void answer()
    {
        char request = 0;
        // At the end of the input the descriptor stays readable, and the notifier would fire
        // without end.
        if (read(STDIN_FILENO, &request, 1) != 1)
            return m_input.setEnabled(false);
        // There is no window manager to do it.
        if (request == 'x')
            return QApplication::closeAllWindows();

        const QWidget *window = frontWindow();
        // Places come from the front window alone, so what lies behind a dialog cannot be found.
        // Without a front window the name is an empty string and there are no places.
        const QJsonObject screen{{"window", window ? window->metaObject()->className() : ""},
                                 {"active", window && window->isActiveWindow()},
                                 {"places", window ? placesIn(window) : QJsonObject()},
                                 {"edited", editedText()},
                                 {"pointer", toJson(m_pointer)},
                                 {"dragging", m_dragging},
                                 {"told", m_told}};
        // The compact form has no line breaks, so the one that puts() adds marks the end of the
        // answer.
        std::puts(QJsonDocument(screen).toJson(QJsonDocument::Compact).constData());
        // Standard output to a pipe is buffered in blocks; unflushed, the answer would stay here
        // while the test waits for it.
        std::fflush(stdout);
    }

    QSocketNotifier m_input{STDIN_FILENO, QSocketNotifier::Read};
    QPoint m_pointer;
    bool m_dragging = false;
    // Grows for the whole run and is sent complete each time; the test counts what it has read.
    QJsonArray m_told;
};

} // namespace

class ScreenReaderPlugin : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "screenreader.json")

public:
    // Called by Qt while the application starts. The key and the specification make no difference
    // here.
    QObject *create(const QString &, const QString &) override { return new ScreenReader; }
};

#include "screenreader.moc"
