/*
 * Converts CSV data of the external system into workbooks with TezCSVReader and has FesWorkbook
 * import them as templates. For an export with several models, readDeviceModels() first lists what
 * it contains, and importDeviceModels() then imports the chosen models through importFromCsv() and
 * renames the results. Errors travel as strings throughout, and an empty one means success.
 */
#include "externalimport.h"

#include "common.h"
#include "data/tezdbdesign.h"
#include "data/teztabledatamgr.h"
#include "data/teztablemodel.h"
#include "festemplaterecords.h"
#include "fesworkbook.h"
#include "tr.h"
#include "workbook/tezmodelexcelfun.h"
#include "workbooksteps.h"
#include "workers/tezcsvreader.h"

#include <QFileInfo>

namespace ExternalImport {

namespace {

// Models chosen from a forwarding export are all imported under this subsystem, whereas
// importFromCsv() takes the one its caller names.
const QString forwardingSubsystem = "4";

// Only the success of the query counts; the lists that it fills are dropped.
bool canReadTemplates()
{
    QStringList tags;
    QStringList descriptions;
    return TezDbDesign().getTwoColumnResult("select TAG_NAME,DESCRIPTION from fes_dev_temp_def",
                                            tags, descriptions);
}

QString readSheetColumn(QXlsx::Document &document, const QString &sheet, const QString &column,
                        QStringList &values)
{
    // The sheet is selected first because findXlsxColumn() is given no sheet name. The column is
    // looked up separately because readColumns() returns just a list, which has no room for an
    // error text.
    if (!document.selectSheet(sheet))
        return Tr::tr("错误:没有%1表!").arg(sheet);
    if (TezModelExcelFun::findXlsxColumn(document, column) < 0)
        return Tr::tr("错误:没有此列%1").arg(column);
    values = TezModelExcelFun::readColumns(document, sheet, column);
    return {};
}

/// Goes through the model, which refuses a taken or overlong tag on every engine.
bool retag(const QString &tag, const QString &newTag)
{
    TezTableModel *model = FesTemplateRecords::modelOf(tag);
    if (!model)
        return false;
    // The view is selected by the tag, so its row 0 is the template's record.
    QStringList values = model->getRowData(0);
    if (!values.isEmpty())
        model->getHeadCols().setValueIn(values, "TAG_NAME", newTag);
    return model->modifyRow(0, values, false);
}

// A tag that cannot be changed does not stop the others; each failure adds one line to the result.
// The reason is taken from lastError() right after the failed attempt, before the next one can
// replace it.
QString prefixNewTemps(const QStringList &tags)
{
    QStringList failures;
    for (const QString &tag : tags) {
        const QString newTag = "TEMP_" + tag;
        if (!retag(tag, newTag)) {
            failures.append(Tr::tr("模板%1已导入,但无法改名为%2: %3")
                                .arg(tag, newTag, TezTableDataMgr::getInstance()->lastError()));
        }
    }
    return failures.join('\n');
}

} // namespace

QString importFromCsv(const QString &csvPath, const QString &subsystem, const QString &deviceTypeId,
                      QString *templateTag)
{
    QString workbook;
    const QString error = TezCSVReader().convertToFesTemp(
        Common::getTreePath("hvl4200ToFes.json"), csvPath, subsystem, deviceTypeId, workbook);
    // The conversion puts the path of its result into workbook, which is imported only if no error
    // came back.
    return error.isEmpty() ? FesWorkbook::importTempFile(workbook, templateTag) : error;
}

QString readDeviceModels(const QString &exportPath, DeviceModels &models)
{
    QString workbook;
    QString error = TezCSVReader().convertHlv4200Data(Common::getTreePath("hvl4200ImportData.json"),
                                                      exportPath, workbook);
    if (!error.isEmpty())
        return error;
    // An unreadable database is reported here, before any model is listed, and not first during an
    // import.
    if (!canReadTemplates())
        return Tr::tr("数据库链接错误");
    error = openWorkbook(workbook, [&models](QXlsx::Document &document) {
        return readSheetColumn(document, Tr::tr("设备"), "DEV_MODEL", models.names);
    });
    if (!error.isEmpty())
        return error;

    models.folder = QFileInfo(workbook).absolutePath();
    // The column has a value per device row, so a model can occur repeatedly: B, A, B becomes A,
    // B.
    models.names.removeDuplicates();
    models.names.sort();
    return models.names.isEmpty() ? Tr::tr("未检测到任何设备模板") : QString();
}

QString importDeviceModels(const QList<ChosenModel> &models)
{
    // A colleague may add templates meanwhile, so only these count as new.
    QStringList imported;
    for (const ChosenModel &model : models) {
        QString tag;
        const QString error =
            importFromCsv(model.csvPath, forwardingSubsystem, model.deviceTypeId, &tag);
        // If the third of five models fails, the first two keep their tags without the prefix and
        // the last two are not tried.
        if (!error.isEmpty())
            return error;
        imported.append(tag);
    }
    return prefixNewTemps(imported);
}

} // namespace ExternalImport
