#include "workbook/tezxlsxread.h"

#include "workbook/tablesheet.h"

namespace {

constexpr int titleRow = 1;
constexpr int firstDataRow = 2;

} // namespace

tezXlsxRead::tezXlsxRead(QObject *parent)
    : QObject(parent)
    , m_document(std::make_unique<QXlsx::Document>())
{}

tezXlsxRead::~tezXlsxRead() = default;

bool tezXlsxRead::readXlsxFile(const QString &path)
{
    m_document = std::make_unique<QXlsx::Document>(path);
    m_dataRows.clear();
    m_error = m_document->errorString();
    return m_error.isEmpty();
}

bool tezXlsxRead::setCulWorkSheet(const QString &sheetName)
{
    m_dataRows.clear();
    if (!m_document->selectSheet(sheetName))
        return false;
    m_dataRows = m_document->currentWorksheet()->filledRows(firstDataRow);
    return true;
}

int tezXlsxRead::rowCount() const
{
    return m_dataRows.size();
}

QString tezXlsxRead::getData(int row, const QString &title) const
{
    if (row < 0 || row >= rowCount())
        return {};
    const QXlsx::Worksheet &sheet = *m_document->currentWorksheet();
    return sheet.text(m_dataRows[row], TableSheet::findColumns(sheet, title).value(0, -1));
}

void tezXlsxRead::setSaveColLable(const QMap<QString, QStringList> &titles)
{
    m_titlesToSave = titles;
}

void tezXlsxRead::setSaveData(const QMap<QString, QList<QStringList>> &rows)
{
    m_rowsToSave = rows;
}

bool tezXlsxRead::saveAs(const QString &path)
{
    QXlsx::Document document;
    for (const QString &sheetName : m_titlesToSave.keys()) {
        m_error = appendSheet(document, sheetName);
        if (!m_error.isEmpty())
            return false;
    }
    const bool saved = document.saveAs(path);
    m_error = document.errorString();
    return saved;
}

QString tezXlsxRead::appendSheet(QXlsx::Document &document, const QString &sheetName) const
{
    if (!document.addSheet(sheetName))
        return TableSheet::unusableNameText(sheetName);
    QXlsx::Worksheet &sheet = *document.currentWorksheet();
    if (!TableSheet::writeHeader(sheet, titleRow, m_titlesToSave[sheetName]))
        return TableSheet::unwritableRowText(sheet, titleRow);

    int row = firstDataRow;
    for (const QStringList &texts : m_rowsToSave[sheetName]) {
        for (int index = 0; index < texts.size(); ++index) {
            if (!sheet.write(row, index + 1, texts[index]))
                return TableSheet::unwritableRowText(sheet, row);
        }
        ++row;
    }
    return {};
}
