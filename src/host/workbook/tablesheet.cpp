#include "tablesheet.h"

#include "tr.h"

namespace TableSheet {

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
    const auto header = sheet.rows().find(NameRow);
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
