/*
 * Starts the program in two stages. A console application object parses the options first, so
 * --init can set up the project and finish without a display. Otherwise that object is gone before
 * the QApplication is made, since Qt allows one application object at a time. The project is then
 * opened, and the workbench runs only if the plug-in loads too. Failures are printed to stderr and
 * give EXIT_FAILURE.
 */
#include "common.h"
#include "mainwindow.h"
#include "options.h"
#include "tr.h"
#include "widgets/messages.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstdio>
#include <memory>

namespace {

void printError(const QString &text)
{
    std::fprintf(stderr, "plantforge: %s\n", qUtf8Printable(text));
}

void translateQt(QCoreApplication *application)
{
    // The application owns the translator, so each of the two application objects needs its own
    // call. When loading fails, Qt's own texts stay untranslated.
    auto translator = new QTranslator(application);
    if (translator->load("qt_zh_CN", QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
}

void exitWithoutDisplay(QtMsgType type, const QMessageLogContext &, const QString &)
{
    // Messages of other types are dropped while this handler is installed.
    if (type != QtFatalMsg)
        return;
    printError(Tr::tr("无法连接图形显示。请在桌面环境中运行,或用 ssh -X 登录,或检查 DISPLAY。\n"
                      "只建立主目录和数据库不需要图形显示: plantforge --init"));
    // Returning from a fatal message would let Qt abort; _Exit ends the process at once and runs
    // no destructors.
    std::_Exit(EXIT_FAILURE);
}

// QApplication keeps the reference to argc, so it must be main's own variable and not a copy that
// dies here.
std::unique_ptr<QApplication> connectToDisplay(int &argc, char **argv)
{
    // Qt has no way to ask for a display: without one it aborts with a fatal message.
    const QtMessageHandler usualHandler = qInstallMessageHandler(exitWithoutDisplay);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(usualHandler);
    return application;
}

void applyStyleSheet()
{
    QFile file(Common::getStylePath("plantforge.qss"));
    if (file.open(QIODevice::ReadOnly))
        qApp->setStyleSheet(QString::fromUtf8(file.readAll()));
}

int setUpProject(const ProjectOptions &project)
{
    const QString error = openProject(project);
    if (error.isEmpty())
        return EXIT_SUCCESS;
    printError(error);
    return EXIT_FAILURE;
}

int refuseToStart(const QString &reason)
{
    printError(reason);
    Messages::warn(nullptr, reason, Tr::tr("无法启动"));
    return EXIT_FAILURE;
}

int showWorkbench(const ProjectOptions &project)
{
    QApplication::setWindowIcon(QIcon(":/icons/icons/ana.png"));
    if (const QString error = openProject(project); !error.isEmpty())
        return refuseToStart(error);

    applyStyleSheet();
    MainWindow window;
    if (const QString error = window.loadPlugin("kitmanage"); !error.isEmpty())
        return refuseToStart(error);
    window.show();
    return QApplication::exec();
}

} // namespace

int main(int argc, char **argv)
{
    Options options;
    {
        // Only the options tell whether a display is needed.
        QCoreApplication console(argc, argv);
        translateQt(&console);
        options = parseOptions(console);
        if (options.initOnly)
            return setUpProject(options.project);
    }

    const std::unique_ptr<QApplication> application = connectToDisplay(argc, argv);
    translateQt(application.get());
    return showWorkbench(options.project);
}
