/*
 * Writes a workbook with tezXlsxRead, lets openpyxl rearrange it and reads it back by sheet and
 * column title. Switching to an unknown sheet or failing to open a file must leave no old rows
 * behind.
 */
#include "spreadsheets.h"
#include "workbook/tezxlsxread.h"

#include <QTemporaryDir>
#include <QTest>

class TezXlsxReadTest : public QObject
{
    Q_OBJECT

private slots:
    void columnsAreFoundByTitleAfterEditing()
    {
        const QTemporaryDir folder;
        const QString path = folder.filePath("list.xlsx");
        tezXlsxRead writer;
        writer.setSaveColLable({{"Sheet1", {"套件", "RTU名称"}}, {"Empty", {"套件"}}});
        writer.setSaveData({{"Sheet1", {{"馈线", "007"}, {"主变", ""}}}});
        QVERIFY(writer.saveAs(path));
        QCOMPARE(Spreadsheets::readWithOpenpyxl(path, "Sheet1"),
                 QList<QStringList>({{"套件", "RTU名称"}, {"馈线", "007"}, {"主变", ""}}));

        tezXlsxRead reader;
        // The inserted column moves the titles to B and C, and the new row 3 separates the two
        // records. Two rows are still expected, so the blank one is not counted.
        QVERIFY(reader.readXlsxFile(Spreadsheets::saveAgainWithOpenpyxl(
            path, "sheet = book['Sheet1']; sheet.insert_cols(1); sheet.insert_rows(3)")));
        QVERIFY(reader.setCulWorkSheet("Sheet1"));
        QCOMPARE(reader.rowCount(), 2);
        QCOMPARE(reader.getData(0, "RTU名称"), "007");
        QCOMPARE(reader.getData(1, "套件"), "主变");
        QCOMPARE(reader.getData(0, "通道名称"), "");

        QVERIFY(!reader.setCulWorkSheet("Sheet2"));
        QCOMPARE(reader.rowCount(), 0);
        QVERIFY(reader.setCulWorkSheet("Empty"));
        QCOMPARE(reader.rowCount(), 0);

        QVERIFY(reader.setCulWorkSheet("Sheet1"));
        QVERIFY(!reader.readXlsxFile(folder.filePath("missing.xlsx")));
        QVERIFY(!reader.errorString().isEmpty());
        QCOMPARE(reader.getData(0, "套件"), "");
    }
};

// No widget is involved, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(TezXlsxReadTest)
#include "tst_tezxlsxread.moc"
