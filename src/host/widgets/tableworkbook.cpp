#include "widgets/tableworkbook.h"

#include "common.h"
#include "data/teztabledatamgr.h"
#include "data/teztablemodel.h"
#include "tr.h"
#include "widgets/messages.h"
#include "widgets/tezmsgcontrl.h"
#include "workbook/tablesheet.h"
#include "workbook/tezmodelexcelfun.h"

#include <QFileDialog>

namespace TableWorkbook {

namespace {

QString dataFolder()
{
    return Common::getArdoHome() + "/data";
}

QString fileFilter()
{
    return Tr::tr("Excel文件(*.xlsx)");
}

/// Empty when the user cancels.
QString askForSavePath(const TezTableModel *model, QWidget *parent)
{
    QFileDialog dialog(parent, Tr::tr("Excel导出"), dataFolder(), fileFilter());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("xlsx");
    dialog.selectFile(model->getTableName() + ".xlsx");
    return dialog.exec() ? dialog.selectedFiles().value(0) : QString();
}

QString writeWorkbook(TezTableModel *model, const QString &path)
{
    QXlsx::Document document;
    const QString error = model->exportExcel(document, model->getTableName(), false);
    if (!error.isEmpty())
        return error;
    return document.saveAs(path) ? QString() : document.errorString();
}

QString addSheetRows(TezTableModel *model, QXlsx::Document &document, const QString &sheetName)
{
    const TezTableDataMgr *db = TezTableDataMgr::getInstance();
    const int sheetRows = document.sheet(sheetName)->filledRows(TableSheet::firstDataRow).size();
    if (!model->load(true))
        return db->lastError();
    const int rowsBefore = model->rowCount();

    const QString error = TezModelExcelFun::directImportExcel(document, sheetName, model);
    if (!error.isEmpty())
        return error;
    if (!model->load(true))
        return db->lastError();
    if (model->rowCount() < rowsBefore + sheetRows)
        return Tr::tr("文件中有不属于当前表格的记录");
    return sheetRows == 0 ? Tr::tr("文件中没有记录") : QString();
}

QString readWorkbook(TezTableModel *model, const QString &path)
{
    QXlsx::Document document(path);
    const QString table = model->getTableName();
    const QString sheetName = document.sheet(table) ? table : document.sheetNames().value(0);
    if (!document.sheet(sheetName))
        return TableSheet::missingSheetText(document, table);

    TezTableDataMgr *db = TezTableDataMgr::getInstance();
    QString error;
    if (db->atomically(
            [&] { return (error = addSheetRows(model, document, sheetName)).isEmpty(); }))
        return {};
    if (error.isEmpty())
        error = db->lastError();
    model->load(true);
    return error;
}

} // namespace

void exportRows(TezTableModel *model, QWidget *parent)
{
    const QString path = askForSavePath(model, parent);
    if (path.isEmpty())
        return;
    const QString error = writeWorkbook(model, path);
    if (error.isEmpty())
        TezMsgContrl::getInstance()->showMsg(Tr::tr("导出成功!"), parent);
    else
        Messages::warn(parent, Tr::tr("导出失败:%1").arg(error));
}

void importRows(TezTableModel *model, QWidget *parent)
{
    const QString path =
        QFileDialog::getOpenFileName(parent, Tr::tr("Excel导入"), dataFolder(), fileFilter());
    if (path.isEmpty())
        return;
    const QString error = readWorkbook(model, path);
    if (error.isEmpty())
        TezMsgContrl::getInstance()->showMsg(Tr::tr("导入成功!"), parent);
    else
        Messages::warn(parent, Tr::tr("导入失败:%1").arg(error));
}

} // namespace TableWorkbook
