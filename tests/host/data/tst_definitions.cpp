/*
 * Feeds small faulty definition files to TableDefinition::load() and checks that each is refused
 * with an error that holds both the folder path and the fault. The data function supplies the file
 * text and the expected part of the message; the test writes the text to t.xml in a temporary
 * folder.
 */
#include "data/tabledefinition.h"

#include <QTemporaryDir>
#include <QTest>

class DefinitionsTest : public QObject
{
    Q_OBJECT

private slots:
    void brokenFileIsNamedWithItsFault_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("fault");
        const auto table = [](const QString &content) {
            return "<table name='T'>\n<column name='K' title='键' length='8' key='true'/>\n"
                   + content + "</table>";
        };
        QTest::newRow("empty") << ""
                               << "t.xml 第 1 行";
        QTest::newRow("cut short") << table("").chopped(3) << "t.xml 第 3 行";
        QTest::newRow("no key") << "<table name='T'/>"
                                << "缺少主键";
        QTest::newRow("SQL for a name")
            << table("<column name='A; --' title='甲' type='int'/>") << "列名 A; -- 无效";
        // K is already a column of the table, so using it again makes a duplicate.
        QTest::newRow("column twice") << table("<use columns='K'/>") << "列名 K 无效或重复";
        QTest::newRow("misspelt attribute")
            << table("<column name='A' lenght='3'/>") << "属性 lenght=\"3\" 无效";
        QTest::newRow("unknown choices")
            << table("<column name='A' choices='x'/>") << "属性 choices=\"x\" 无效";
        QTest::newRow("text for a number")
            << table("<column name='A' title='甲' type='int' default='x'/>") << "默认值不是数字";
        QTest::newRow("unknown index column") << table("<index columns='B'/>") << "没有列 B";
        QTest::newRow("missing library") << table("<include file='gone.xml'/>") << "gone.xml";
        // Works because the test saves the content under this very name.
        QTest::newRow("own base") << "<view base='t.xml'/>"
                                  << "包含了它自己";
    }

    void brokenFileIsNamedWithItsFault()
    {
        QFETCH(QString, content);
        QFETCH(QString, fault);
        const QTemporaryDir folder;
        QFile file(folder.filePath("t.xml"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content.toUtf8());
        // Closing flushes the text to disk before load() opens the file.
        file.close();

        QString error;
        QVERIFY(!TableDefinition::load(file.fileName(), error));
        QVERIFY2(error.contains(fault) && error.contains(folder.path()), qPrintable(error));
    }
};

QTEST_GUILESS_MAIN(DefinitionsTest)
#include "tst_definitions.moc"
