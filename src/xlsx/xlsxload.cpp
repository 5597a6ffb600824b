/*
 * Loads the sheets of an xlsx package by streaming its XML entries through small visitors. Reader
 * follows the package's relationships to the workbook, reads the shared strings, and then hands
 * each listed sheet to a SheetReader. That one tracks the row and column and writes each finished
 * cell to the Worksheet. Problems are recorded in the Package by fail(), and its error text is the
 * result of the load.
 */
#include "xlsxload.h"

#include "xlsxcelltext.h"
#include "xlsxpackage.h"

#include <cmath>
#include <utility>

namespace QXlsx {

namespace {

constexpr int mostSheets = 1000;

/// The column of a reference such as "AB12"; 0 when it has none.
int columnOf(const QStringRef &reference)
{
    // Letters are digits of base 26 that run from 1 to 26: for "AB12", A gives 1, B gives 1 * 26 +
    // 2 = 28, and the "1" ends the loop. Stopping once the value exceeds maxColumn prevents
    // overflow and still leaves a value that startCell() refuses.
    int column = 0;
    for (const QChar letter : reference) {
        if (letter < 'A' || letter > 'Z' || column > Worksheet::maxColumn)
            break;
        column = column * 26 + letter.unicode() - 'A' + 1;
    }
    return column;
}

/// Gathers the text of a cell or a shared string: its value or its runs, less the phonetic ones.
class TextCollector
{
public:
    void visit(const QXmlStreamReader &xml)
    {
        // A parser may deliver one text in several pieces, hence the appending. Phonetic runs
        // contain "t" elements of their own, so being inside "rPh" is tracked separately.
        if (xml.isCharacters()) {
            if (m_inText && !m_inPhonetic)
                m_text.append(xml.text());
        } else if (xml.name() == u"v" || xml.name() == u"t") {
            m_inText = xml.isStartElement();
        } else if (xml.name() == u"rPh") {
            m_inPhonetic = xml.isStartElement();
        }
    }

    // Also empties the collector, so the next cell or string starts afresh.
    QString take() { return std::exchange(m_text, {}); }

private:
    QString m_text;
    bool m_inText = false;
    bool m_inPhonetic = false;
};

/// Fills a sheet from its entry.
class SheetReader
{
    Q_DECLARE_TR_FUNCTIONS(QXlsx)

public:
    SheetReader(Package &package, const QStringList &sharedStrings, Worksheet &sheet)
        : m_package(package)
        , m_sharedStrings(sharedStrings)
        , m_sheet(sheet)
    {}

    void visit(const QXmlStreamReader &xml);

private:
    enum class Type { Number, SharedString, Text, Boolean, Error };

    void startRow(const QXmlStreamAttributes &attributes);
    void startCell(const QXmlStreamAttributes &attributes);
    void endCell();
    QString cellText(const QString &stored);
    QString number(const QString &stored);
    QString sharedString(const QString &stored);
    QString refuse(const QString &reason);

    // The reader only borrows the package, the strings and the sheet; all three must outlive it.
    Package &m_package;
    const QStringList &m_sharedStrings;
    Worksheet &m_sheet;
    TextCollector m_collector;
    int m_row = 0;
    int m_column = 0;
    Type m_type = Type::Number;
    bool m_inData = false;
    bool m_hasFormula = false;
};

// Everything outside "sheetData" is ignored, so text elsewhere in the entry cannot end up in a
// cell. The characters of a formula reach the collector but are dropped there, because "f" is not
// one of its text elements.
void SheetReader::visit(const QXmlStreamReader &xml)
{
    const QStringRef name = xml.name();
    if (name == u"sheetData")
        m_inData = xml.isStartElement();
    else if (!m_inData)
        return;
    else if (name == u"c" && xml.isStartElement())
        startCell(xml.attributes());
    else if (name == u"c")
        endCell();
    else if (name == u"row" && xml.isStartElement())
        startRow(xml.attributes());
    else if (name == u"f")
        m_hasFormula = true;
    else
        m_collector.visit(xml);
}

void SheetReader::startRow(const QXmlStreamAttributes &attributes)
{
    const QStringRef reference = attributes.value(QLatin1String("r"));
    // A row without a number follows the one before. Numbers must rise: after row 5, both another
    // 5 and a 4 are refused, as is an unreadable number, which toInt() turns into 0.
    const int previous = std::exchange(m_row, reference.isEmpty() ? m_row + 1 : reference.toInt());
    // Columns are counted anew in each row.
    m_column = 0;
    if (m_row <= previous || m_row > Worksheet::maxRow)
        refuse(tr("行号无效"));
}

void SheetReader::startCell(const QXmlStreamAttributes &attributes)
{
    const QStringRef reference = attributes.value(QLatin1String("r"));
    // Same rule as for rows: after "A5", a cell without a reference is in column 2 and "C5" is in
    // column 3. A reference without leading capitals gives 0 and is refused. Only the letters are
    // used; the row comes from startRow().
    const int previous =
        std::exchange(m_column, reference.isEmpty() ? m_column + 1 : columnOf(reference));
    // Row 0 means that the cell came before any row.
    if (m_row == 0 || m_column <= previous || m_column > Worksheet::maxColumn)
        refuse(tr("单元格位置无效"));

    const QStringRef type = attributes.value(QLatin1String("t"));
    // No type means a number. Whatever is not listed, inline strings and textual formula results
    // included, is taken as text.
    m_type = type.isEmpty() || type == u"n" ? Type::Number
             : type == u"s"                 ? Type::SharedString
             : type == u"b"                 ? Type::Boolean
             : type == u"e"                 ? Type::Error
                                            : Type::Text;
    m_hasFormula = false;
}

void SheetReader::endCell()
{
    const QString stored = m_collector.take();
    // A formula without a stored value was never calculated, and nothing here could compute it.
    // Text is exempt, since an empty string is a valid result. Empty cells without a formula are
    // simply skipped.
    if (stored.isEmpty() && m_hasFormula && m_type != Type::Text)
        refuse(tr("公式没有计算结果,请用电子表格软件打开并保存"));
    else if (!stored.isEmpty() && !m_sheet.write(m_row, m_column, cellText(stored)))
        refuse(tr("文本过长"));
}

QString SheetReader::cellText(const QString &stored)
{
    switch (m_type) {
    case Type::Number:
        return number(stored);
    case Type::SharedString:
        return sharedString(stored);
    case Type::Boolean:
        return stored == u"1" || stored == u"true" ? "TRUE" : "FALSE";
    case Type::Error:
        // The stored text is cut to 20 characters to keep the message short.
        return refuse(tr("单元格含有错误值%1").arg(stored.left(20)));
    case Type::Text:
        break;
    }
    // Only text stored in the cell itself is unescaped here. Shared strings were unescaped when
    // read, and a second pass would turn a literal "_x000D_" into a carriage return.
    return unescapeText(stored);
}

QString SheetReader::number(const QString &stored)
{
    bool ok = false;
    // Integers are tried first because a double would blur long ones: "1234567890123456789" keeps
    // all its digits this way. A form such as "1e3" fails here and becomes "1000" through
    // numberText().
    const qint64 integer = stored.toLongLong(&ok);
    if (ok)
        return QString::number(integer);
    const double real = stored.toDouble(&ok);
    return ok && std::isfinite(real) ? numberText(real) : refuse(tr("数值无效"));
}

QString SheetReader::sharedString(const QString &stored)
{
    bool ok = false;
    const int index = stored.toInt(&ok);
    if (!ok || index < 0 || index >= m_sharedStrings.size())
        return refuse(tr("共享字符串序号无效"));
    // A long text used by many cells is a way of packing, too.
    m_package.spend(m_sharedStrings[index].size());
    return m_sharedStrings[index];
}

/// Fails the package and returns no text.
QString SheetReader::refuse(const QString &reason)
{
    // This arg() fills all four places in one pass, so a "%2" in a sheet name is left alone.
    // Column 0, before the first cell of a row, is reported as 1.
    m_package.fail(tr("表格%1第%2行第%3列: %4")
                       .arg(m_sheet.sheetName(), QString::number(m_row),
                            QString::number(qMax(1, m_column)), reason));
    return {};
}

/// Finds the entries of a workbook and reads them.
class Reader
{
    Q_DECLARE_TR_FUNCTIONS(QXlsx)

public:
    explicit Reader(QIODevice *device)
        : m_package(device)
    {}

    QString load(std::list<Worksheet> &sheets);

private:
    struct ListedSheet
    {
        QString name;
        QString relationshipId;
    };

    QString workbookEntry();
    QVector<ListedSheet> listedSheets(const QString &workbook);
    void readSharedStrings(const QString &entry);
    void readSheet(const QString &entry, Worksheet &sheet);

    Package m_package;
    QStringList m_sharedStrings;
};

QString Reader::load(std::list<Worksheet> &sheets)
{
    const QString workbook = workbookEntry();
    QHash<QString, QString> entries;
    // Shared strings have to be read before any sheet, because cells look up their index at once.
    for (const Package::Relationship &relationship : m_package.relationships(workbook)) {
        entries.insert(relationship.id, relationship.entry);
        if (relationship.type == u"sharedStrings" && m_sharedStrings.isEmpty())
            readSharedStrings(relationship.entry);
    }
    for (const ListedSheet &listed : listedSheets(workbook)) {
        // An id without a relationship falls back to the sheet's name as the entry to read.
        readSheet(entries.value(listed.relationshipId, listed.name),
                  sheets.emplace_back(listed.name));
    }
    if (sheets.empty())
        m_package.fail(tr("文件中没有工作表"));
    return m_package.error();
}

// The relationships of the package itself, asked for with an empty source, lead to the workbook.
QString Reader::workbookEntry()
{
    for (const Package::Relationship &relationship : m_package.relationships({})) {
        if (relationship.type == u"officeDocument")
            return relationship.entry;
    }
    m_package.fail(tr("文件中没有工作表"));
    return {};
}

QVector<Reader::ListedSheet> Reader::listedSheets(const QString &workbook)
{
    QVector<ListedSheet> listed;
    m_package.read(workbook, [&](const QXmlStreamReader &xml) {
        if (!xml.isStartElement() || xml.name() != u"sheet")
            return;
        ListedSheet sheet;
        // The namespace of "id" differs between the editions of the format.
        for (const QXmlStreamAttribute &attribute : xml.attributes()) {
            // name() leaves out the prefix, so "r:id" matches while "sheetId" does not.
            if (attribute.name() == u"name")
                sheet.name = attribute.value().toString();
            else if (attribute.name() == u"id")
                sheet.relationshipId = attribute.value().toString();
        }
        listed.append(sheet);
        // Tested after appending, so 1000 sheets pass and the 1001st fails.
        if (listed.size() > mostSheets)
            m_package.fail(tr("工作表过多"));
    });
    return listed;
}

void Reader::readSharedStrings(const QString &entry)
{
    TextCollector collector;
    m_package.read(entry, [&](const QXmlStreamReader &xml) {
        // Each closing "si" appends one string, even an empty one; skipping it would shift the
        // indexes of all that follow.
        if (xml.isEndElement() && xml.name() == u"si")
            m_sharedStrings.append(unescapeText(collector.take()));
        else
            collector.visit(xml);
    });
}

void Reader::readSheet(const QString &entry, Worksheet &sheet)
{
    // A new reader for each sheet starts again at row 0 and outside the data.
    SheetReader reader(m_package, m_sharedStrings, sheet);
    m_package.read(entry, [&reader](const QXmlStreamReader &xml) { reader.visit(xml); });
}

} // namespace

// After a failure, \a sheets may hold sheets read so far; the caller has to discard them.
QString loadSheets(QIODevice *device, std::list<Worksheet> &sheets)
{
    return Reader(device).load(sheets);
}

} // namespace QXlsx
