/*
 * Turns a list of sheets into a workbook file with libxlsxwriter. The library writes to a draft in
 * a temporary folder, and once it has closed without an error the draft's bytes are read back and
 * passed to replaceFile for the real path, so a sheet that the library refuses leaves that path
 * alone. For each sheet the column widths and column formats are set first and the cells follow.
 * Both take their formats from one table, which lasts as long as the workbook.
 */
#include "xlsxsave.h"

#include "replacefile.h"
#include "xlsxcelltext.h"

#include <QCoreApplication>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <clocale>

namespace QXlsx {

namespace {

constexpr int narrowestColumn = 10;
constexpr int widestColumn = 50;
constexpr int columnMargin = 3;

/// In digits; a Chinese character takes the room of two, a capital nearly one and a half.
double shownWidth(const QString &text)
{
    // Counts UTF-16 units: "Ab中" gives 1.3 + 1 + 2 = 4.3. A character outside the basic plane is
    // two surrogates, both above 0x2E80, and so counts 4.
    double width = 0;
    for (const QChar character : text)
        width += character.unicode() >= 0x2E80 ? 2 : character.isUpper() ? 1.3 : 1;
    return width;
}

/// One workbook of libxlsxwriter, from its first sheet to the closed file.
class Writer
{
    Q_DECLARE_TR_FUNCTIONS(QXlsx)

public:
    static QString save(const std::list<Worksheet> &sheets, const QString &path);

private:
    explicit Writer(lxw_workbook *workbook);

    static lxw_error writeFile(const std::list<Worksheet> &sheets, const QString &path);
    lxw_error addSheet(const Worksheet &sheet);
    void fitColumns(lxw_worksheet *target, const Worksheet &sheet);
    lxw_error writeCell(lxw_worksheet *target, int row, const Worksheet::Cell &cell);
    lxw_format *format(bool isText, bool isBold, bool wraps);

    lxw_workbook *m_workbook;
    // Indexed by isText, isBold and wraps, and null until first asked for. The workbook owns the
    // formats, so the pointers must not outlive it.
    lxw_format *m_formats[2][2][2] = {};
};

Writer::Writer(lxw_workbook *workbook)
    : m_workbook(workbook)
{}

QString Writer::save(const std::list<Worksheet> &sheets, const QString &path)
{
    // Removes itself and the draft on every return. The draft is declared after it and is
    // therefore closed first.
    const QTemporaryDir folder;
    if (!folder.isValid())
        return tr("无法创建临时文件: %1").arg(folder.errorString());
    QFile draft(folder.filePath("draft.xlsx"));
    if (const lxw_error error = writeFile(sheets, draft.fileName()))
        return tr("无法生成工作簿: %1").arg(lxw_strerror(error));

    // An empty string from replaceFile counts as success.
    const QString error =
        draft.open(QIODevice::ReadOnly) ? replaceFile(path, draft.readAll()) : draft.errorString();
    return error.isEmpty() ? QString() : tr("无法写入文件: %1").arg(error);
}

lxw_error Writer::writeFile(const std::list<Worksheet> &sheets, const QString &path)
{
    // The library prints numbers with printf, which follows the user's decimal sign.
    const locale_t userLocale = uselocale(newlocale(LC_ALL_MASK, "C", nullptr));
    // Puts the user's locale back and frees the "C" locale that uselocale() then hands over. It
    // runs after workbook_close() has returned, because the numbers are still being printed during
    // that call. The switch affects this thread alone.
    const auto restoreLocale = qScopeGuard([userLocale] { freelocale(uselocale(userLocale)); });

    lxw_workbook *workbook = workbook_new(QFile::encodeName(path).constData());
    if (!workbook)
        return LXW_ERROR_MEMORY_MALLOC_FAILED;
    Writer writer(workbook);
    for (const Worksheet &sheet : sheets) {
        // A workbook with a refused sheet is freed without being assembled. On the normal way out
        // workbook_close() frees it, so it must not be freed again.
        if (const lxw_error error = writer.addSheet(sheet)) {
            lxw_workbook_free(workbook);
            return error;
        }
    }
    return workbook_close(workbook);
}

lxw_error Writer::addSheet(const Worksheet &sheet)
{
    // The library returns null for a name that Excel would not accept, such as one that is too
    // long or already taken.
    lxw_worksheet *target = workbook_add_worksheet(m_workbook, qUtf8Printable(sheet.sheetName()));
    if (!target)
        return LXW_ERROR_PARAMETER_VALIDATION;

    fitColumns(target, sheet);
    for (const auto &[row, cells] : sheet.rows()) {
        for (const Worksheet::Cell &cell : cells) {
            if (const lxw_error error = writeCell(target, row, cell))
                return error;
        }
    }
    return LXW_NO_ERROR;
}

/// A column without numbers gets the text format, so that a "007" typed into it stays.
void Writer::fitColumns(lxw_worksheet *target, const Worksheet &sheet)
{
    const int count = sheet.dimension().lastColumn();
    std::vector<double> widths(count);
    std::vector<bool> hasNumbers(count);
    for (const auto &[row, cells] : sheet.rows()) {
        for (const Worksheet::Cell &cell : cells) {
            // The dimension reaches to the last column in use, so column - 1 stays inside both
            // vectors.
            widths[cell.column - 1] = qMax(widths[cell.column - 1], shownWidth(cell.text));
            if (cell.isNumber)
                hasNumbers[cell.column - 1] = true;
        }
    }
    for (int index = 0; index < count; ++index) {
        // A widest text of 20.6 gives 20 + 3 = 23; 4.3 gives 7, which is raised to 10; 60 gives
        // 63, which is cut to 50.
        const int width = qBound(narrowestColumn, int(widths[index]) + columnMargin, widestColumn);
        worksheet_set_column(target, index, index, width, format(!hasNumbers[index], false, false));
    }
}

lxw_error Writer::writeCell(lxw_worksheet *target, int row, const Worksheet::Cell &cell)
{
    // Without the wrap format a line break inside the text would not show as one. The library
    // counts rows and columns from 0, hence the - 1 below.
    lxw_format *look = format(!cell.isNumber, cell.format.fontBold(), cell.text.contains('\n'));
    if (cell.isNumber)
        return worksheet_write_number(target, row - 1, cell.column - 1, cell.text.toDouble(), look);
    const QByteArray text = escapeText(cell.text).toUtf8();
    return worksheet_write_string(target, row - 1, cell.column - 1, text.constData(), look);
}

lxw_format *Writer::format(bool isText, bool isBold, bool wraps)
{
    // A format that equals the default would be looked up anew for each cell.
    if (!isText && !isBold && !wraps)
        return nullptr;
    // A reference to the slot, so that the assignment below fills the table and later cells with
    // the same three flags share one format. Bold numbers, for example, use m_formats[0][1][0].
    lxw_format *&format = m_formats[isText][isBold][wraps];
    if (format)
        return format;

    format = workbook_add_format(m_workbook);
    if (isText)
        format_set_num_format(format, "@");
    if (isBold)
        format_set_bold(format);
    if (wraps)
        format_set_text_wrap(format);
    return format;
}

} // namespace

QString saveSheets(const std::list<Worksheet> &sheets, const QString &path)
{
    return Writer::save(sheets, path);
}

} // namespace QXlsx
