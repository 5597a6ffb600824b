#include "xlsxpackage.h"

#include <QDir>

#include <quazipfile.h>

namespace QXlsx {

namespace {

// Real workbooks unpack to 10 to 30 times their size; 10,000 rows of 60 columns make 30 MB.
constexpr qint64 megabyte = 1024 * 1024;
constexpr qint64 alwaysUnpacked = 16 * megabyte;
constexpr qint64 mostUnpacked = 200 * megabyte;
constexpr qint64 highestRatio = 100;
constexpr int deepestElement = 64;

} // namespace

Package::Package(QIODevice *device)
    : m_zip(device)
    , m_bytesLeft(qMin(alwaysUnpacked + highestRatio * device->size(), mostUnpacked))
{
    m_zip.setAutoClose(false);
    if (!m_zip.open(QuaZip::mdUnzip))
        fail(tr("文件不是xlsx工作簿,或已损坏"));
}

bool Package::read(const QString &entry, const Visitor &visit)
{
    if (!m_error.isEmpty())
        return false;
    QuaZipFileInfo64 info;
    if (!m_zip.setCurrentFile(entry, QuaZip::csInsensitive) || !m_zip.getCurrentFileInfo(&info))
        return fail(tr("文件不是完整的xlsx工作簿: 缺少%1").arg(entry));
    // Unpacking stops at the declared size, whatever the entry really holds.
    if (!spend(info.uncompressedSize))
        return false;

    const QString damaged = tr("工作簿已损坏: 无法解压%1").arg(entry);
    QuaZipFile file(&m_zip);
    if (!file.open(QIODevice::ReadOnly))
        return fail(damaged);
    QXmlStreamReader xml(&file);
    parse(xml, visit);
    // Data that cannot be unpacked reads as a document that ends too early.
    if (file.getZipError() != UNZ_OK)
        return fail(damaged);
    if (xml.hasError())
        return fail(tr("工作簿已损坏: %1: %2").arg(entry, xml.errorString()));

    // The checksum is compared on closing, and only if all was read.
    const bool isWhole = file.atEnd();
    file.close();
    if (!isWhole || file.getZipError() != UNZ_OK)
        return fail(damaged);
    return m_error.isEmpty();
}

QVector<Package::Relationship> Package::relationships(const QString &entry)
{
    const QString folder = entry.left(entry.lastIndexOf('/') + 1);
    QVector<Relationship> found;
    read(folder + "_rels/" + entry.mid(folder.size()) + ".rels", [&](const QXmlStreamReader &xml) {
        if (!xml.isStartElement() || xml.name() != u"Relationship")
            return;
        const QXmlStreamAttributes attributes = xml.attributes();
        const QString target = attributes.value("Target").toString();
        found.append({attributes.value("Id").toString(),
                      attributes.value("Type").toString().section('/', -1),
                      QDir::cleanPath(target.startsWith('/') ? target.mid(1) : folder + target)});
    });
    return found;
}

bool Package::spend(quint64 bytes)
{
    if (bytes > m_bytesLeft)
        return fail(tr("工作簿解压后过大"));
    m_bytesLeft -= bytes;
    return true;
}

bool Package::fail(const QString &reason)
{
    if (m_error.isEmpty())
        m_error = reason;
    return false;
}

void Package::parse(QXmlStreamReader &xml, const Visitor &visit)
{
    int depth = 0;
    // After a premature end the reader waits for more, and atEnd() asks the device, which cannot
    // say that it has no more after a damaged stream.
    while (!xml.atEnd() && !xml.hasError() && m_error.isEmpty()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        depth +=
            (token == QXmlStreamReader::StartElement) - (token == QXmlStreamReader::EndElement);
        if (token == QXmlStreamReader::DTD)
            xml.raiseError(tr("不允许含有DTD"));
        else if (depth > deepestElement)
            xml.raiseError(tr("XML嵌套过深"));
        else if (xml.isStartElement() || xml.isEndElement() || xml.isCharacters())
            visit(xml);
    }
}

} // namespace QXlsx
