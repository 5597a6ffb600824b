#include "workbook/tezmodelexcelfun.h"

#include "common.h"
#include "data/teztablemodel.h"
#include "workbook/tableimport.h"
#include "workbook/tablesheet.h"

#include <functional>

using QXlsx::Document;
using QXlsx::Worksheet;

namespace {

/// A column of a sheet, or the reason why there is none.
struct SheetColumn
{
    Worksheet *sheet = nullptr;
    int number = -1;
    QString error;
};

SheetColumn findColumn(Document &document, const QString &sheetName, const QString &column)
{
    Worksheet *sheet = document.sheet(sheetName);
    if (!sheet)
        return {nullptr, -1, TableSheet::missingSheetText(document, sheetName)};
    const int number = TableSheet::findColumns(*sheet, column).value(0, -1);
    return {sheet, number, number < 0 ? TableSheet::missingColumnText(*sheet, column) : QString()};
}

QString changeValues(const SheetColumn &column, int firstRow,
                     const std::function<QString(const QString &)> &changed)
{
    if (!column.error.isEmpty())
        return column.error;
    Worksheet &sheet = *column.sheet;
    for (const int row : sheet.filledRows(firstRow)) {
        if (!sheet.write(row, column.number, changed(sheet.text(row, column.number))))
            return TableSheet::unwritableRowText(sheet, row);
    }
    return {};
}

} // namespace

int TezModelExcelFun::findXlsxColumn(const Document &document, const QString &column)
{
    const Worksheet *sheet = document.currentWorksheet();
    return sheet ? TableSheet::findColumns(*sheet, column).value(0, -1) : -1;
}

QStringList TezModelExcelFun::readColumns(Document &document, const QString &sheetName,
                                          const QString &column)
{
    const SheetColumn found = findColumn(document, sheetName, column);
    if (!found.error.isEmpty())
        return {};
    QStringList values;
    for (const int row : found.sheet->filledRows(TableSheet::firstDataRow))
        values.append(found.sheet->text(row, found.number));
    return values;
}

QString TezModelExcelFun::directImportExcel(Document &document, const QString &sheetName,
                                            TezTableModel *model)
{
    if (!model)
        return tr("无法读取表定义,不能导入%1").arg(sheetName);
    const Worksheet *sheet = document.sheet(sheetName);
    if (!sheet)
        return TableSheet::missingSheetText(document, sheetName);
    return TableImport(*sheet, *model).run();
}

QString TezModelExcelFun::directImportExcel(Document &document, TezTableModel *model)
{
    return directImportExcel(document, model ? model->getTableName() : QString(), model);
}

QString TezModelExcelFun::writeColumSameVlue(Document &document, const QString &sheetName,
                                             const QString &column, const QString &value)
{
    return changeValues(findColumn(document, sheetName, column), TableSheet::firstDataRow,
                        [&value](const QString &) { return value; });
}

QString TezModelExcelFun::addColumnSameValue(Document &document, const QString &sheetName,
                                             const QString &column, const QString &title,
                                             const QString &value)
{
    const SheetColumn found = findColumn(document, sheetName, column);
    if (found.sheet && found.number < 0) {
        const int number = found.sheet->dimension().lastColumn() + 1;
        if (!found.sheet->write(TableSheet::nameRow, number, column)
            || !found.sheet->write(TableSheet::titleRow, number, title))
            return TableSheet::unwritableRowText(*found.sheet, TableSheet::nameRow);
    }
    return writeColumSameVlue(document, sheetName, column, value);
}

QString TezModelExcelFun::removeSheetColumn(Document &document, const QString &sheetName,
                                            const QString &column)
{
    const SheetColumn found = findColumn(document, sheetName, column);
    if (found.error.isEmpty())
        found.sheet->removeColumn(found.number);
    return found.error;
}

QString TezModelExcelFun::removeColumnLastDot(Document &document, const QString &sheetName,
                                              const QString &column)
{
    return changeValues(findColumn(document, sheetName, column), TableSheet::firstDataRow,
                        Common::getAfterLastDot);
}

QString TezModelExcelFun::addColumnLastDot(Document &document, const QString &sheetName,
                                           const QString &column, const QString &prefix,
                                           int firstRow)
{
    const auto prefixed = [&prefix](const QString &name) {
        return name.isEmpty() ? name : prefix + '.' + name;
    };
    return changeValues(findColumn(document, sheetName, column), firstRow, prefixed);
}
