#pragma once

#include <QCoreApplication>
#include <QXmlStreamReader>

#include <quazip.h>

#include <functional>

namespace QXlsx {

/// The zip archive of XML entries that a workbook file is.
///
/// What it unpacks is bounded by the size of the file. After the first failure every call fails,
/// and error() keeps the reason.
class Package
{
    Q_DECLARE_TR_FUNCTIONS(QXlsx)

public:
    /// Is called with the reader at the start and at the end of each element and at each text.
    using Visitor = std::function<void(const QXmlStreamReader &)>;

    struct Relationship
    {
        QString id;
        /// The last word of the type's address, such as "worksheet".
        QString type;
        QString entry;
    };

    explicit Package(QIODevice *device);

    /// Reads an entry to its end, or until \a visit calls fail().
    bool read(const QString &entry, const Visitor &visit);
    /// What an entry refers to; for the empty name, what the package itself does.
    QVector<Relationship> relationships(const QString &entry);

    /// Counts \a bytes as unpacked.
    bool spend(quint64 bytes);
    /// Returns false.
    bool fail(const QString &reason);
    QString error() const { return m_error; }

private:
    void parse(QXmlStreamReader &xml, const Visitor &visit);

    QuaZip m_zip;
    quint64 m_bytesLeft;
    QString m_error;
};

} // namespace QXlsx
