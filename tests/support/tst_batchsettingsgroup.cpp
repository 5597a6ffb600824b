/*
 * Feeds pairs of name and description patterns to checkBatchFormat() and compares the text it
 * returns with the expected finding, where an empty text means that the pair is accepted. The data
 * function supplies the rows, and the test function builds a fresh group for every row. A separate
 * test checks the number that nameAt() puts into a name once it passes the range of a 32-bit int.
 */
#include "batchsettingsgroup.h"

#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

class BatchSettingsGroupTest : public QObject
{
    Q_OBJECT

private slots:
    void checksThePatterns_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("finding");
        QTest::newRow("no name") << ""
                                 << ""
                                 << "批量标签名格式为空";
        // This name also lacks %1 and the description is empty, yet the dot is what gets reported.
        // The order of the checks is thus part of the expected result.
        QTest::newRow("dot in name") << "a."
                                     << ""
                                     << "批量标签名格式中含有非法字符.号";
        QTest::newRow("control character in name")
            << "a\t%1"
            << ""
            << "批量标签名格式中含有控制字符或不可见字符 U+0009";
        // U+200B is a zero-width space, which nobody could spot in the field, so the message has
        // to give the code point.
        QTest::newRow("format character in name")
            << "a\u200B%1"
            << ""
            << "批量标签名格式中含有控制字符或不可见字符 U+200B";
        QTest::newRow("fixed name") << "a%2"
                                    << ""
                                    << "批量标签名格式中没有包含占位符%1";
        QTest::newRow("no text") << "a%1"
                                 << ""
                                 << "批量描述格式为空";
        QTest::newRow("dot in text") << "a%1"
                                     << "."
                                     << "批量描述格式中含有非法字符.号";
        QTest::newRow("fixed text") << "a%1"
                                    << "电表"
                                    << "批量描述格式中没有包含占位符%1";
        QTest::newRow("sound") << "a%1"
                               << "#%1电表"
                               << "";
        // A control character is refused in the name but a line break is allowed in the
        // description.
        QTest::newRow("sound, with a line break in the text") << "a%1"
                                                              << "#%1\n电表"
                                                              << "";
        // U+1F600 takes two QChars, a surrogate pair, so a check that judges single QChars could
        // mistake it for an invisible character.
        QTest::newRow("sound, with an emoji in the name") << "a\U0001F600%1"
                                                          << "#%1"
                                                          << "";
    }

    void checksThePatterns()
    {
        QFETCH(QString, name);
        QFETCH(QString, description);
        BatchSettingsGroup group({});
        group.findChild<QLineEdit *>("namePattern")->setText(name);
        group.findChild<QLineEdit *>("descriptionPattern")->setText(description);
        QTEST(group.checkBatchFormat(), "finding");
    }

    void numbersAsPlainTextBeyond32Bits()
    {
        BatchSettingsGroup group({});
        group.findChild<QLineEdit *>("namePattern")->setText("A%10-%0-%1");
        // setValue() clamps to the maximum of the spin box, so the result below also needs a range
        // that reaches 2147483647.
        group.findChild<QSpinBox *>("startNumber")->setValue(2147483647);
        // Index 1 gives 2147483647 + 1 = 2147483648. In %10 the %1 is replaced and the 0 stays as
        // text, which gives 21474836480, and %0 is left alone. QString::arg() would read %10 as
        // placeholder ten.
        QCOMPARE(group.nameAt(1), "A21474836480-%0-2147483648");
    }
};

QTEST_MAIN(BatchSettingsGroupTest)
#include "tst_batchsettingsgroup.moc"
