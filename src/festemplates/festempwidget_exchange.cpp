/*
 * Moves templates between the database and files: workbooks in both directions, and two kinds of
 * external data inwards only. Each import slot gathers what it needs from the user first and
 * returns without a trace if a dialog is cancelled. After that it hands over to finishImport()
 * with the failure text, where an empty string means success, and the page is brought up to date
 * there.
 */
#include "festempwidget.h"

#include "data/teztabledatamgr.h"
#include "data/teztablemodel.h"
#include "exchangefiles.h"
#include "externalimport.h"
#include "fesworkbook.h"
#include "listitems.h"
#include "tezfestempdlg.h"
#include "widgets/tezpropertydlg.h"
#include "widgets/tezpropertypanel.h"
#include "widgets/teztable.h"

#include <QFileDialog>

void FesTempWidget::onExportFesTemp()
{
    const QListWidgetItem *item = m_tempList->currentItem();
    if (!item)
        return onMsg(tr("请选中需要导出的设备"));

    // The proposed name joins tag and list text: tag T1 with the text Pump gives T1-Pump.
    const QString tag = tagOf(item);
    const QString proposal =
        proposedWorkbook(ExchangeFolder::FesTemplates, tag + '-' + item->text());
    const QString path = QFileDialog::getSaveFileName(this, tr("保存模板"), proposal, "(*.xlsx)");
    if (path.isEmpty())
        return;

    if (const QString failure = FesWorkbook::exportTempFile(tag, path); !failure.isEmpty())
        return onMsg(failure);
    showNotice(exportDoneText(path));
}

void FesTempWidget::onImportFesTemp()
{
    const QStringList paths = QFileDialog::getOpenFileNames(
        this, tr("模板导入"), exchangeFolder(ExchangeFolder::FesTemplates), "Excel (*.xlsx)");
    if (paths.isEmpty())
        return;
    finishImport(
        importEach(paths, [](const QString &path) { return FesWorkbook::importTempFile(path); }));
}

void FesTempWidget::onImportHvl4200Temp()
{
    const QStringList paths =
        QFileDialog::getOpenFileNames(this, tr("模板导入"), {}, "CSV (*.CSV *.csv)");
    if (paths.isEmpty())
        return;
    // The form only serves to ask for two values. No row is added to this model; the entries are
    // read back from the panel.
    TezTableModel *form =
        TezTableDataMgr::getInstance()->createModel("FES_DEV_TEMP_DEF_FOR_IMPORT.xml");
    if (!form)
        return onMsg(tr("导入失败"));

    TezPropertyDlg dialog(false, this);
    dialog.setWindowTitle(tr("请输入模板所属的专业和类型"));
    dialog.panel()->setDisplayRow(form, form->rowCount());
    if (dialog.exec() != QDialog::Accepted)
        return;

    // The panel's data goes through unwrapData() before the columns are picked out by name. The
    // two values then apply to every file chosen above.
    const QStringList values = form->unwrapData(dialog.panel()->getPropertyData());
    const QString subsystem = form->getHeadCols().valueIn(values, "SUB_SYSTEM");
    const QString deviceType = form->getHeadCols().valueIn(values, "DEV_TYPE_ID");
    finishImport(importEach(paths, [&](const QString &path) {
        return ExternalImport::importFromCsv(path, subsystem, deviceType);
    }));
}

void FesTempWidget::onReadTempFromHlv4200()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("选择HLV4200导出的转发数据"));
    if (path.isEmpty())
        return;
    ExternalImport::DeviceModels models;
    if (const QString error = ExternalImport::readDeviceModels(path, models); !error.isEmpty())
        return onMsg(error);

    // The chooser opens the CSV files in models.folder to describe the models, so
    // readDeviceModels() has to succeed first.
    TezFesTempDlg chooser(models.folder, models.names);
    chooser.setWindowTitle(tr("选中要导入的设备型号"));
    if (chooser.exec() != QDialog::Accepted)
        return;
    const QString error = ExternalImport::importDeviceModels(chooser.chosenModels());
    finishImport(error.isEmpty() ? QString() : tr("导入失败!\n失败原因:%1\n").arg(error));
}

// Refreshes after a failure too: every workbook is imported in its own transaction, so earlier
// ones can be stored although a later one failed. The table is emptied in both cases.
void FesTempWidget::finishImport(const QString &failure)
{
    if (!failure.isEmpty())
        onMsg(failure);
    onRefresh();
    m_table->setModel(nullptr);
    if (failure.isEmpty())
        showNotice(tr("导入成功"));
}
