/*
 * Checks the workbook class Document against files it writes itself, copies saved again by
 * openpyxl and LibreOffice, and archives put together by hand in Python. Sound files have to give
 * back the same texts, and damaged ones have to leave an error text and no sheets.
 * addColumnSheet() and firstColumn() carry the round trips through column 1, while handMade()
 * builds a small archive that a snippet of Python from the test can spoil. Most files go to one
 * shared temporary folder, where a repeated name is overwritten.
 */
#include "files.h"
#include "spreadsheets.h"
#include "xlsxdocument.h"

#include <QTemporaryDir>
#include <QTest>

using namespace QXlsx;

namespace {

// Texts that are easily taken for something else: 007 would shrink to 7, =1+1 would turn into a
// formula, and twenty digits are more than a double can hold. Others test outer spaces, line
// breaks, markup characters and an emoji outside the 16-bit range.
const QStringList awkwardTexts{"1号主变 温度℃😀",       "007",  "=1+1",         "  lead", "trail  ",
                               "two\nlines",           "a\tb", "<a & \"b\">'", "1E5",    "TRUE",
                               "12345678901234567890", "'x",   "#REF!?"};

QStringList firstColumn(const Worksheet &sheet)
{
    QStringList texts;
    for (int row = 1; row <= sheet.dimension().lastRow(); ++row)
        texts.append(sheet.text(row, 1));
    return texts;
}

void addColumnSheet(Document &document, const QString &name, const QVariantList &values)
{
    QVERIFY(document.addSheet(name));
    // Rows and columns count from 1, so index 0 goes to row 1. An empty list leaves a sheet
    // without cells.
    for (int index = 0; index < values.size(); ++index)
        QVERIFY(document.write(index + 1, 1, values[index]));
}

} // namespace

class XlsxDocumentTest : public QObject
{
    Q_OBJECT

    /// A workbook made by hand, with the one sheet "S". \a change is Python code that may alter the
    /// dictionary `entries` and set `after`, a function over the bytes of the archive.
    QString handMade(const QString &change)
    {
        // Each call overwrites the same file, so a returned path shows the latest change only.
        const QString path = m_folder.filePath("handmade.xlsx");
        // The change runs after the defaults are set and before the archive is packed, so it can
        // replace entries, the packing method or the final bytes. The two link targets cover both
        // forms: /xl/s.xml counts from the root of the archive, ../t.xml from the folder xl.
        Spreadsheets::runPython(R"(
import io, zipfile
def links(*pairs):
    return '<Relationships>%s</Relationships>' % ''.join(
        '<Relationship Id="%s" Type="x/%s" Target="%s"/>' % (kind, kind, to) for kind, to in pairs)
def rows(xml, head=''):
    entries['xl/s.xml'] = head + '<worksheet><sheetData>%s</sheetData></worksheet>' % xml
def cells(*xml):
    rows(''.join('<row>%s</row>' % one for one in xml))
entries = {
    '_rels/.rels': links(('officeDocument', 'xl/book.xml')),
    'xl/_rels/book.xml.rels': links(('worksheet', '/xl/s.xml'), ('sharedStrings', '../t.xml')),
    'xl/book.xml': '<workbook xmlns:r="r"><sheet name="S" r:id="worksheet"/></workbook>',
    't.xml': '<sst><si><r><t>主</t></r> <r><t>变</t></r><rPh><t>zhu</t></rPh></si></sst>'}
cells('<c><v>1234</v></c>')
method, after = zipfile.ZIP_DEFLATED, bytes
exec(sys.argv[2])
data = io.BytesIO()
with zipfile.ZipFile(data, 'w', method) as archive:
    for name, text in entries.items():
        archive.writestr(name, text)
open(sys.argv[1], 'wb').write(after(data.getvalue()))
)",
                                {path, change});
        return path;
    }

    QTemporaryDir m_folder;

private slots:
    void cellsSurviveOtherPrograms()
    {
        // The texts expected for the numbers written below. They are plain decimals, so 1e-7 has
        // to read 0.0000001, and the first one does not fit 32 bits.
        const QStringList numbers{"12345678901", "0.1", "0.07", "-2.5", "0.0000001", "0"};
        const QString path = m_folder.filePath("往返.xlsx");
        Document written;
        addColumnSheet(written, "文本", QVariant(awkwardTexts).toList());
        addColumnSheet(written, "空", {});
        addColumnSheet(written, "数", {12345678901LL, 0.1, 0.07, -2.5, 1e-7, 0});
        QVERIFY(written.saveAs(path));

        // Each row comes as a list of cells. With a single column, joining the lists gives the
        // texts in order.
        QStringList seenByOpenpyxl;
        for (const QStringList &row : Spreadsheets::readWithOpenpyxl(path, "文本"))
            seenByOpenpyxl += row;
        QCOMPARE(seenByOpenpyxl, awkwardTexts);

        for (const QString &file : {path, Spreadsheets::saveAgainWithOpenpyxl(path),
                                    Spreadsheets::saveAgainWithLibreOffice(path)}) {
            Document read(file);
            QCOMPARE(read.errorString(), "");
            QCOMPARE(read.sheetNames(), QStringList({"文本", "空", "数"}));
            QCOMPARE(firstColumn(*read.sheet("文本")), awkwardTexts);
            QCOMPARE(read.sheet("空")->dimension().lastRow(), 0);
            QCOMPARE(firstColumn(*read.sheet("数")), numbers);
        }
    }

    void charactersThatXmlLacksComeBack()
    {
        // XML turns a raw carriage return into a line feed and forbids the bell and the zero
        // character, so these need the _xHHHH_ escape. Text that already looks like one must not
        // come back as "A". In the fourth text the escape for \r would begin with the underscore
        // that completes _x0041_.
        const QStringList texts{"a\r\nb", "bell\a", "_x0041_", "_x0041\r", QString(QChar(0)) + 'z'};
        const QString path = m_folder.filePath("escapes.xlsx");
        Document written;
        addColumnSheet(written, "S", QVariant(texts).toList());
        QVERIFY(written.saveAs(path));

        Document read(path);
        QCOMPARE(read.errorString(), "");
        QCOMPARE(firstColumn(*read.currentWorksheet()), texts);
    }

    void formulasGiveTheirResults()
    {
        const QString path = m_folder.filePath("formulas.xlsx");
        Spreadsheets::runPython(R"(
book = openpyxl.Workbook()
for value in ['=0.1+0.2', '="A"&7', '=""', '=1=1', 1e20]:
    book.active.append([value])
book.save(sys.argv[1]))",
                                {path});
        // openpyxl stores formulas without results, so the first cell is already refused.
        // LibreOffice calculates them when it saves the file again.
        QVERIFY(Document(path).errorString().contains("第1行第1列: 公式没有计算结果"));

        Document read(Spreadsheets::saveAgainWithLibreOffice(path));
        QCOMPARE(read.errorString(), "");
        // In doubles 0.1+0.2 is 0.30000000000000004, yet the text has to be 0.3, and 1e20 has to
        // appear in full digits.
        QCOMPARE(firstColumn(*read.currentWorksheet()),
                 QStringList({"0.3", "A7", "", "TRUE", "100000000000000000000"}));
    }

    void richAndInlineStringsAndTheFarthestCell()
    {
        // The first row and its cells carry no positions, so they have to be counted as row 1,
        // columns 1 and 2. XFD is column 24*676 + 6*26 + 4 = 16384.
        QFile file(handMade(R"(rows('<row><c t="s"><v>0</v></c>'
            '<c t="inlineStr"><is><t> a</t></is></c></row>'
            '<row r="1048576"><c r="XFD1048576"><v>1</v></c></row>'))"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const Document read(&file);
        QCOMPARE(read.errorString(), "");
        // The shared string joins its two runs and leaves out the phonetic reading zhu.
        QCOMPARE(read.read(1, 1).toString(), "主变");
        QCOMPARE(read.read(1, 2).toString(), " a");
        QCOMPARE(read.read(1048576, 16384).toString(), "1");
        // Only rows with content are listed, not the million between them.
        QCOMPARE(read.currentWorksheet()->filledRows(1), QVector<int>({1, 1048576}));
    }

    void badWorkbookIsRefused_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("reason");
        // The reason is a fragment that the error text has to contain.
        const auto row = [](const char *name, const char *change, const char *reason) {
            QTest::newRow(name) << change << reason;
        };
        row("empty file", "after = lambda data: b''", "不是xlsx");
        row("not a zip", "after = lambda data: b'TAG_NAME,DESCRIPTION' * 50", "不是xlsx");
        // The closing record of a zip without a comment takes 22 bytes, so cutting 40 removes it.
        row("cut short", "after = lambda data: data[:-40]", "不是xlsx");
        row("another zip", "entries = {'a.txt': 'a'}", "缺少_rels/.rels");
        row("sheet missing", "del entries['xl/s.xml']", "缺少xl/s.xml");
        // Method 0 stores entries unpacked, which leaves 1234 readable in the archive. After the
        // swap the bytes no longer match their checksum.
        row("changed byte", "method, after = 0, lambda data: data.replace(b'1234', b'1235')",
            "无法解压xl/s.xml");
        row("damaged XML", "entries['xl/s.xml'] = entries['xl/s.xml'][:-5]", "已损坏: xl/s.xml");
        // Nothing refers to the entity, so the declaration alone has to cause the refusal.
        row("DTD", R"(rows('', '<!DOCTYPE a [<!ENTITY b SYSTEM "/etc/passwd">]>'))", "DTD");
        row("deep XML", "rows('<a>' * 100 + '</a>' * 100)", "嵌套过深");
        // Fifty million spaces pack into a small archive, so the limit has to go by the unpacked
        // size.
        row("bomb", "rows(' ' * 50_000_000)", "过大");
        // Each part is small here, but 2000 cells sharing 30000 characters amount to 60 million,
        // so the limit has to count the text per cell.
        row("bomb of one shared string",
            R"(entries['t.xml'] = '<sst><si><t>%s</t></si></sst>' % ('a' * 30000);)"
            R"(cells(*['<c t="s"><v>0</v></c>'] * 2000))",
            "过大");
        // The table holds one string, index 0, so index 1 is out of range. The empty first row
        // still counts, which puts the cell in row 2.
        row("string index", R"(cells('', '<c t="s"><v>1</v></c>'))", "S第2行第1列: 共享字符串");
        row("error value", R"(cells('<c/><c t="e"><v>#REF!</v></c>'))", "第2列: 单元格含有错误值");
        row("no number", "cells('<c><v>abc</v></c>')", "数值无效");
        // Read as a base 26 number, these letters exceed 32 bits, so the column must not wrap
        // round into a valid one.
        row("column", R"(cells('<c r="ZZZZZZZZZZ1"><v>1</v></c>'))", "位置无效");
        row("row twice", R"(rows('<row r="3"/><row r="3"/>'))", "行号无效");
    }

    void badWorkbookIsRefused()
    {
        QFETCH(QString, change);
        QFETCH(QString, reason);
        const Document read(handMade(change));
        QVERIFY2(read.errorString().contains(reason), qPrintable(read.errorString()));
        // A refused file leaves nothing half read: no sheets remain, and reading a cell still
        // gives an empty text.
        QCOMPARE(read.sheetNames(), QStringList());
        QCOMPARE(read.read(1, 1).toString(), "");
    }

    void damagedPackingIsRefusedAtOnce_data()
    {
        QTest::addColumn<QString>("entry");
        // These are the entry names of an archive that Document writes, which differ from those in
        // handMade().
        for (const char *entry : {"_rels/.rels", "xl/_rels/workbook.xml.rels", "xl/workbook.xml",
                                  "xl/sharedStrings.xml", "xl/worksheets/sheet1.xml"})
            QTest::newRow(entry) << entry;
    }

    void damagedPackingIsRefusedAtOnce()
    {
        QFETCH(QString, entry);
        const QString path = m_folder.filePath("whole.xlsx");
        Document written;
        addColumnSheet(written, "S", QVariant(awkwardTexts).toList());
        QVERIFY(written.saveAs(path));

        const Document read(Spreadsheets::damageEntry(path, entry));
        // The whole message is compared, so the damaged entry itself has to be the one named.
        QCOMPARE(read.errorString(), "工作簿已损坏: 无法解压" + entry);
        QCOMPARE(read.sheetNames(), QStringList());
    }

    void whatNoWorkbookCanHoldIsRefused()
    {
        Document document;
        QVERIFY(!document.write(1, 1, "no sheet yet"));
        QVERIFY(document.addSheet("Points"));
        // POINTS differs from the existing sheet only in case, and the last name has 32
        // characters, one more than a sheet name may have.
        for (const QString name : {"POINTS", "", "a/b", "'a", "12345678901234567890123456789012"})
            QVERIFY2(!document.addSheet(name), qPrintable(name));
        QVERIFY(!document.write(0, 1, "a"));
        QVERIFY(!document.write(1, -1, "a"));
        // A cell holds at most 32767 characters, so this is one too many.
        QVERIFY(!document.write(1, 1, QString(32768, 'a')));
    }

    void failedSaveLeavesTheOldFile()
    {
        // A folder of its own lets the listing at the end show every file this test leaves behind.
        const QTemporaryDir folder;
        const QString path = folder.filePath("kept.xlsx");
        Document document;
        addColumnSheet(document, "S", {"old"});
        QVERIFY(document.saveAs(path));
        const QByteArray old = contentOf(path);

        QVERIFY(!document.saveAs(folder.filePath("missing/new.xlsx")));
        QVERIFY(!document.errorString().isEmpty());

        document.write(1, 1, "new");
        // The lambda limits the full disk to the save itself. The guard is gone before the file is
        // read again for comparison.
        const bool saved = [&] {
            const FullDisk fullDisk;
            return document.saveAs(path);
        }();
        QVERIFY(!saved);
        QCOMPARE(contentOf(path), old);
        // A leftover partial or temporary file would show up here.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"kept.xlsx"});
    }
};

// The guiless main creates a QCoreApplication, so the test runs without a display.
QTEST_GUILESS_MAIN(XlsxDocumentTest)
#include "tst_xlsxdocument.moc"
