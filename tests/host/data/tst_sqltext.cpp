/*
 * Checks that sql() quotes its values and does not take a percent sign inside a value for a
 * marker.
 */
#include "data/sqltext.h"

#include <QTest>

class SqlTextTest : public QObject
{
    Q_OBJECT

private slots:
    void valuesAreNeverMarkers()
    {
        // The %2 inside the first value stays, and the quote in the second is doubled.
        QCOMPARE(sql("a='%1' and b='%2' and c LIKE '%'", "x%2", "it's %1"),
                 "a='x%2' and b='it''s %1' and c LIKE '%'");
    }

    void listsBecomeLiterals()
    {
        // An empty list becomes IN (''), which remains valid SQL.
        QCOMPARE(sql("%1 IN (%2) OR %1 IN (%3) LIMIT %4", Identifier{"TAG"},
                     QStringList{"a'", "b,c"}, QStringList(), 3),
                 "TAG IN ('a''','b,c') OR TAG IN ('') LIMIT 3");
    }
};

QTEST_APPLESS_MAIN(SqlTextTest)
#include "tst_sqltext.moc"
