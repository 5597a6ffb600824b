/*
 * Moves the table to and from xlsx workbooks and hands out the template. Import and export use the
 * same sheet name and the header labels as column titles, so an exported table can be read back. A
 * workbook holds only the cell texts: the kit's tag is looked up again on import, and the ticks
 * are not kept.
 */
#include "tezcustominstplugindlg.h"

#include "common.h"
#include "replacefile.h"
#include "workbook/tezxlsxread.h"

#include <QFileDialog>
#include <QTableWidget>

using namespace InstanceTable;

namespace {

const QString sheetName = "Sheet1";
const QString fileFilter = "*.xlsx";

/// The first entry whose description or tag is \a text; empty if there is none.
QStringList findKit(const QList<QStringList> &kits, const QString &text)
{
    for (const QStringList &kit : kits) {
        if (kit.contains(text))
            return kit;
    }
    return {};
}

/// Replaces an existing target only with a complete copy, and never the source itself.
bool copyFile(const QString &sourcePath, const QString &targetPath)
{
    QFile source(sourcePath);
    if (QFileInfo(sourcePath) == QFileInfo(targetPath) || !source.open(QIODevice::ReadOnly))
        return false;
    const QByteArray content = source.readAll();
    // A read that breaks off yields fewer bytes than the file has; the comparison stops such a
    // copy before the target is touched.
    return content.size() == source.size() && replaceFile(targetPath, content).isEmpty();
}

} // namespace

// Replaces the whole table by the rows of the workbook. All that can stop the import comes before
// the first change, so a cancelled or failed one leaves the table as it was.
void tezCustomInstPluginDlg::onLoadFile()
{
    // Each kit of the workbook would count as unknown.
    if (!m_pluginListError.isEmpty())
        return showMessage(tr("读取套件失败: %1").arg(m_pluginListError));
    const QString path = QFileDialog::getOpenFileName(this, tr("选择文件"), {}, fileFilter);
    if (path.isEmpty())
        return;

    tezXlsxRead workbook;
    if (!workbook.readXlsxFile(path))
        return showMessage(tr("读取文件失败") + '\n' + workbook.errorString());
    if (!workbook.setCulWorkSheet(sheetName))
        return showMessage(tr("表Sheet1不存在"));

    QStringList unknownKits;
    // Name and description are taken as the workbook has them. Pairing would also look for partner
    // cells that are not written yet.
    withoutPairing([&] {
        m_table->setRowCount(workbook.rowCount());
        for (int row = 0; row < workbook.rowCount(); ++row) {
            for (int column = 0; column < m_headerLabels.size(); ++column) {
                const QString text = workbook.getData(row, m_headerLabels[column]);
                if (column != Kit) {
                    setCell(row, column, {text});
                    continue;
                }
                // The cell gets the entry found, not the text read: for the kit [Pump, P1], a
                // workbook cell with P1 shows Pump and carries the tag P1.
                const QStringList kit = findKit(m_pluginList, text);
                // An unknown kit leaves its cell empty and is reported after the loop, with the
                // data rows counted from 1. A cell that was empty already is not reported.
                if (kit.isEmpty() && !text.isEmpty())
                    unknownKits.append(tr("第%1行: %2").arg(QString::number(row + 1), text));
                setCell(row, column, kit);
            }
        }
    });
    if (!unknownKits.isEmpty())
        showMessage(tr("以下套件不存在:\n%1").arg(unknownKits.join('\n')));
}

void tezCustomInstPluginDlg::onCreatTempFile()
{
    QFileDialog chooser(this, tr("保存文件"), {}, fileFilter);
    chooser.setAcceptMode(QFileDialog::AcceptSave);
    // No name is proposed, and the import would not list one that is typed without the suffix.
    chooser.setDefaultSuffix("xlsx");
    if (!chooser.exec())
        return;
    const QString path = chooser.selectedFiles().value(0);

    // Unticked rows are exported too. The texts must follow the order of m_headerLabels, which
    // become the titles.
    QList<QStringList> rows;
    for (int row = 0; row < m_table->rowCount(); ++row) {
        QStringList texts;
        for (int column = 0; column < m_headerLabels.size(); ++column)
            texts.append(cellText(row, column));
        rows.append(texts);
    }

    tezXlsxRead workbook;
    workbook.setSaveColLable({{sheetName, m_headerLabels}});
    workbook.setSaveData({{sheetName, rows}});
    showMessage(workbook.saveAs(path) ? tr("保存成功") : tr("保存失败"));
}

void tezCustomInstPluginDlg::onExportTempFile()
{
    // The parts are joined without a separator, so the style path has to end with one.
    const QString source = Common::getStylePath() + "../templateFile/instPluginTemplate.xlsx";
    const QString target =
        QFileDialog::getSaveFileName(this, tr("保存模板"), "instPluginTemplate.xlsx", fileFilter);
    if (target.isEmpty())
        return;

    if (!QFile::exists(source))
        return showMessage(tr("模板文件不存在"));
    showMessage(copyFile(source, target) ? tr("模板下载成功") : tr("模板下载失败"));
}
