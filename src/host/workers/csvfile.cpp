/*
 * Turns the bytes of a CSV file into records and rows back into bytes. read() runs decode(), which
 * makes text with plain line feeds, and then parse(), which cuts it into fields with readField()
 * and passes each record to append(). The first record that is not blank becomes the header; the
 * others are stored and later looked up by title. Since value() gives an empty text for an unknown
 * title, callers should run checkColumns() first.
 */
#include "workers/csvfile.h"

#include "replacefile.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextCodec>

namespace {

// In bytes, 104857600. read() compares the size with it before it loads the whole file into
// memory.
constexpr qint64 largestFile = 100 * 1024 * 1024;

QTextCodec *codec()
{
    static QTextCodec *const gb18030 = QTextCodec::codecForName("GB18030");
    return gb18030;
}

/// Reads the field at \a position of a text that ends in a line feed, and stops at the comma or the
/// line feed after it. False when its quotes are wrong.
bool readField(const QString &text, int &position, QString &field)
{
    // No bounds check is needed: the text ends in a line feed, so a scan for the end of a field
    // stops there at the latest.
    const auto endsField = [&text](int index) { return text[index] == ',' || text[index] == '\n'; };
    if (text[position] != '"') {
        const int start = position;
        while (!endsField(position))
            ++position;
        field = text.mid(start, position - start).trimmed();
        return true;
    }

    // Each round takes the text up to the next quote. A quote right behind that one stands for a
    // literal quote and starts another round: "a""b" gives a, then a quote, then b. The field must
    // be empty on entry, as the pieces are appended to it. Blanks inside the quotes are kept.
    for (;;) {
        const int quote = text.indexOf('"', position + 1);
        if (quote < 0)
            return false;
        field += text.midRef(position + 1, quote - position - 1);
        position = quote + 1;
        if (text[position] != '"')
            return endsField(position);
        field += '"';
    }
}

QString writtenField(QString field)
{
    static const QRegularExpression needsQuotes(R"([",\r\n])");
    // Blanks at either end also call for quotes, because readField() trims an unquoted field.
    if (!field.contains(needsQuotes) && field == field.trimmed())
        return field;
    return '"' + field.replace('"', "\"\"") + '"';
}

} // namespace

QString CsvFile::read(const QString &path)
{
    m_path = path;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return tr("无法打开%1: %2").arg(path, file.errorString());
    if (file.size() > largestFile)
        return tr("%1: 文件过大").arg(path);

    QString text;
    const QString error = decode(file.readAll(), text);
    return error.isEmpty() ? parse(text) : error;
}

QString CsvFile::write(const QString &path, const QList<QStringList> &rows)
{
    QString text;
    for (QStringList fields : rows) {
        for (QString &field : fields)
            field = writtenField(field);
        text += fields.join(',') + "\r\n";
    }

    // Two names can be one to the file system.
    const QString error =
        QFile::exists(path) ? tr("文件已存在") : replaceFile(path, codec()->fromUnicode(text));
    return error.isEmpty() ? QString() : tr("无法写入%1: %2").arg(path, error);
}

QString CsvFile::checkColumns(const QStringList &titles) const
{
    for (const QString &title : titles) {
        // A title that occurs twice is refused because value() would silently take the first of
        // the columns.
        const int count = m_header.fields.count(title);
        if (count == 0)
            return errorAt(m_header.line, tr("缺少“%1”列").arg(title));
        if (count > 1)
            return errorAt(m_header.line, tr("有多个“%1”列").arg(title));
    }
    return {};
}

QString CsvFile::value(const Record &record, const QString &title) const
{
    // For an unknown title indexOf() gives -1, and value() answers an index out of range with an
    // empty text.
    return record.fields.value(m_header.fields.indexOf(title));
}

QStringList CsvFile::values(const Record &record, const QStringList &titles) const
{
    QStringList found;
    for (const QString &title : titles)
        found.append(value(record, title));
    return found;
}

QString CsvFile::checkFileName(const Record &record, const QString &title) const
{
    static const QRegularExpression forbidden(R"([/\\\x00-\x1F])");
    const QString name = value(record, title);
    if (name.isEmpty())
        return errorAt(record.line, tr("%1为空").arg(title));
    if (name.contains(forbidden))
        return errorAt(record.line, tr("%1“%2”含有路径分隔符或控制字符").arg(title, name));
    return {};
}

QString CsvFile::errorAt(int line, const QString &reason) const
{
    return tr("%1第%2行: %3").arg(m_path, QString::number(line), reason);
}

/// Gives each line, also the last, a plain line feed as its end.
QString CsvFile::decode(const QByteArray &bytes, QString &text) const
{
    int number = 0;
    // Splitting before decoding cuts no character apart, since no multi-byte sequence of GB18030
    // contains the byte of a line feed. A file that ends in a line feed yields one more, empty
    // line, which append() skips as blank.
    for (QByteArray line : bytes.split('\n')) {
        ++number;
        if (line.endsWith('\r'))
            line.chop(1);
        const QString decoded = codec()->toUnicode(line);
        // Bytes that are invalid in the encoding do not survive the way to Unicode and back, so a
        // difference exposes them.
        if (codec()->fromUnicode(decoded) != line)
            return errorAt(number, tr("不是GB2312编码的文本"));
        text += decoded + '\n';
    }
    return {};
}

QString CsvFile::parse(const QString &text)
{
    Record record;
    int recordStart = 0;
    for (int position = 0; position < text.size(); ++position) {
        QString field;
        if (!readField(text, position, field))
            return errorAt(record.line, tr("引号不匹配"));
        record.fields.append(field);
        // The loop's increment steps over the comma. If a line feed follows directly, the next
        // round reads an empty last field.
        if (text[position] == ',')
            continue;

        if (const QString error = append(record); !error.isEmpty())
            return error;
        record = {record.line + text.midRef(recordStart, position + 1 - recordStart).count('\n'),
                  {}};
        recordStart = position + 1;
    }
    return {};
}

QString CsvFile::append(const Record &record)
{
    // Holds for an empty line, which is one empty field, and for a line of nothing but commas.
    if (record.fields.count(QString()) == record.fields.size())
        return {};
    if (m_header.fields.isEmpty()) {
        m_header = record;
        return {};
    }
    if (record.fields.size() != m_header.fields.size()) {
        return errorAt(record.line, tr("有%1个字段,而标题行有%2个")
                                        .arg(QString::number(record.fields.size()),
                                             QString::number(m_header.fields.size())));
    }
    m_records.append(record);
    return {};
}
