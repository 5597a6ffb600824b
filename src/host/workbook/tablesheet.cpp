#include "workbook/tablesheet.h"

#include "tr.h"
#include "xlsxcelltext.h"

namespace TableSheet {

namespace {

/// A number that a spreadsheet would round travels as text.
QVariant cellValue(const ColMgrData &column, const QString &value)
{
    if (!column.isNumber())
        return value;
    const double number = value.toDouble();
    return QXlsx::numberText(number) == value ? QVariant(number) : QVariant(value);
}

} // namespace

QString append(QXlsx::Document &document, const QString &sheetName, const ColMgrDataList &columns,
               const QList<QStringList> &rows)
{
    if (!document.addSheet(sheetName))
        return unusableNameText(sheetName);
    QXlsx::Worksheet &sheet = *document.currentWorksheet();

    QStringList titles;
    for (const ColMgrData &column : columns)
        titles.append(column.title);
    if (!writeHeader(sheet, nameRow, columns.names()) || !writeHeader(sheet, titleRow, titles))
        return unwritableRowText(sheet, nameRow);

    int row = firstDataRow;
    for (const QStringList &values : rows) {
        for (int index = 0; index < columns.size(); ++index) {
            if (!sheet.write(row, index + 1, cellValue(columns[index], values.value(index))))
                return unwritableRowText(sheet, row);
        }
        ++row;
    }
    return {};
}

bool writeHeader(QXlsx::Worksheet &sheet, int row, const QStringList &texts)
{
    QXlsx::Format bold;
    bold.setFontBold(true);
    for (int index = 0; index < texts.size(); ++index) {
        if (!sheet.write(row, index + 1, texts[index], bold))
            return false;
    }
    return true;
}

QVector<int> findColumns(const QXlsx::Worksheet &sheet, const QString &text)
{
    const auto header = sheet.rows().find(nameRow);
    if (header == sheet.rows().end())
        return {};

    QVector<int> columns;
    for (const QXlsx::Worksheet::Cell &cell : header->second) {
        if (QStringView(cell.text).trimmed().compare(text, Qt::CaseInsensitive) == 0)
            columns.append(cell.column);
    }
    return columns;
}

QString missingSheetText(const QXlsx::Document &document, const QString &sheetName)
{
    const QString text = Tr::tr("excel文件中没有%1表").arg(sheetName);
    return document.errorString().isEmpty() ? text : text + '\n' + document.errorString();
}

QString missingColumnText(const QXlsx::Worksheet &sheet, const QString &column)
{
    return Tr::tr("表格%1中没有%2列").arg(sheet.sheetName(), column);
}

QString unusableNameText(const QString &sheetName)
{
    return Tr::tr("表格名%1重复或无效").arg(sheetName);
}

QString unwritableRowText(const QXlsx::Worksheet &sheet, int row)
{
    return Tr::tr("表格%1第%2行超出了工作簿的容量").arg(sheet.sheetName(), QString::number(row));
}

} // namespace TableSheet
