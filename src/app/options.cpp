/*
 * Turns the command line into Options; the parser itself ends the program on --help or an unknown
 * option.
 */
#include "options.h"

#include "tr.h"

#include <QCommandLineParser>
#include <QStandardPaths>

Options parseOptions(const QCoreApplication &application)
{
    const QString defaultHome =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/plantforge";
    const QCommandLineOption home(
        "home", Tr::tr("存放 config/、data/ 和 log/ 的目录,默认为 %1").arg(defaultHome), "DIR",
        defaultHome);
    const QCommandLineOption database(
        "database",
        Tr::tr("共用的数据库 mariadb://user@host:port/name,默认为主目录中的 SQLite 文件。"
               "密码取自环境变量 PLANTFORGE_DB_PASSWORD"),
        "URL");
    const QCommandLineOption empty("empty", Tr::tr("新建的数据库不含示例工程"));
    const QCommandLineOption init("init", Tr::tr("建好主目录和数据库后退出,不需要图形显示"));

    QCommandLineParser parser;
    parser.setApplicationDescription(Tr::tr("设备模板与套件管理"));
    parser.addHelpOption();
    parser.addOptions({home, database, empty, init});
    parser.process(application);
    // An explicit empty --home overrides the default, so it is refused here like a stray argument;
    // showHelp does not return.
    if (!parser.positionalArguments().isEmpty() || parser.value(home).isEmpty())
        parser.showHelp(EXIT_FAILURE);

    // Without --database the URL is empty. --empty is inverted: the third project value is true
    // unless it is given.
    return {{parser.value(home), parser.value(database), !parser.isSet(empty)}, parser.isSet(init)};
}
