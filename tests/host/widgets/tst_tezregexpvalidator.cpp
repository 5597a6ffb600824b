/*
 * Types characters one at a time into a line edit whose TezRegExpValidator takes either a regular
 * expression or a list of forbidden characters, and compares what is left.
 */
#include "widgets/tezregexpvalidator.h"

#include <QLineEdit>
#include <QTest>

class TezRegExpValidatorTest : public QObject
{
    Q_OBJECT

private slots:
    void dropsRefusedCharacters_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("kept");
        QTest::newRow("expression") << "^([A-Za-z]|[0-9]|[#-])+$"
                                    << "A-1#";
        QTest::newRow("forbidden") << "禁止:.\\"
                                   << "A-1_主]#";
        // Read as a range, # to A would also swallow the full stop and the 1, yet both must
        // survive.
        QTest::newRow("forbidden, not a range") << "禁止:#-A]"
                                                << ".1_主\\";
    }

    void dropsRefusedCharacters()
    {
        QFETCH(QString, pattern);
        QLineEdit edit;
        edit.setValidator(new TezRegExpValidator(pattern, &edit));
        for (const QChar character : QString("A.-1_主\\]#"))
            edit.insert(character);
        QTEST(edit.text(), "kept");
    }
};

QTEST_MAIN(TezRegExpValidatorTest)
#include "tst_tezregexpvalidator.moc"
