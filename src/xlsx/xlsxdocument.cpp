/*
 * Holds a workbook as a list of sheets plus a pointer to the current one, through which cells are
 * read and written. Loading and saving are delegated to functions that return an error text, empty
 * on success.
 */
#include "xlsxdocument.h"

#include "xlsxload.h"
#include "xlsxsave.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>

namespace QXlsx {

Document::Document(const QString &path)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        load(&file);
    else
        m_error = QCoreApplication::translate("QXlsx", "无法打开文件: %1").arg(file.errorString());
}

Document::Document(QIODevice *device)
{
    load(device);
}

QStringList Document::sheetNames() const
{
    QStringList names;
    for (const Worksheet &sheet : m_sheets)
        names.append(sheet.sheetName());
    return names;
}

Worksheet *Document::sheet(const QString &name)
{
    for (Worksheet &sheet : m_sheets) {
        if (sheet.sheetName() == name)
            return &sheet;
    }
    return nullptr;
}

bool Document::addSheet(const QString &name)
{
    static const QRegularExpression validName(R"(\A(?!')[^\x00-\x1F\[\]:*?/\\]{1,31}(?<!')\z)");
    if (!validName.match(name).hasMatch() || sheetNames().contains(name, Qt::CaseInsensitive))
        return false;
    // A std::list does not move its elements, so pointers to earlier sheets stay valid.
    m_current = &m_sheets.emplace_back(name);
    return true;
}

// An unknown name leaves the current sheet unchanged.
bool Document::selectSheet(const QString &name)
{
    Worksheet *found = sheet(name);
    if (found)
        m_current = found;
    return found != nullptr;
}

QVariant Document::read(int row, int column) const
{
    return m_current ? m_current->text(row, column) : QString();
}

bool Document::write(int row, int column, const QVariant &value, const Format &format)
{
    return m_current && m_current->write(row, column, value, format);
}

bool Document::saveAs(const QString &path)
{
    m_error = saveSheets(m_sheets, path);
    return m_error.isEmpty();
}

void Document::load(QIODevice *device)
{
    m_error = loadSheets(device, m_sheets);
    // Sheets read before the error are dropped, so a partly read workbook never looks complete.
    if (!m_error.isEmpty())
        m_sheets.clear();
    m_current = m_sheets.empty() ? nullptr : &m_sheets.front();
}

} // namespace QXlsx
