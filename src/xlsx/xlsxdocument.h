#pragma once

#include "xlsxworksheet.h"

#include <QStringList>

#include <list>

class QIODevice;

namespace QXlsx {

/// An xlsx workbook in memory: named sheets of texts and numbers.
///
/// Loading keeps the values and nothing else. Each comes as text: a number in plain decimal with
/// the 15 digits that a spreadsheet shows, a truth value as TRUE or FALSE, a formula as its stored
/// result. A workbook that cannot be read whole has no sheets, and errorString() says why.
class Document
{
    Q_DISABLE_COPY(Document)

public:
    /// A workbook without sheets.
    Document() = default;
    explicit Document(const QString &path);
    /// \a device is open for reading, and is not needed afterwards.
    explicit Document(QIODevice *device);

    /// Why loading or the latest saveAs() failed, in words for the user; else empty.
    QString errorString() const { return m_error; }

    QStringList sheetNames() const;
    /// Null when there is none of that name. A sheet lives as long as its document.
    Worksheet *sheet(const QString &name);
    /// Appends a sheet and makes it current. False when the name is taken, in any case, or is not
    /// one that a sheet can have.
    bool addSheet(const QString &name);
    bool selectSheet(const QString &name);
    /// The first sheet after loading; null without sheets.
    Worksheet *currentWorksheet() const { return m_current; }

    /// Worksheet::text() and Worksheet::write() of the current sheet.
    QVariant read(int row, int column) const;
    bool write(int row, int column, const QVariant &value, const Format &format = {});

    /// Each column gets a width that fits its content. A failure leaves an existing file as it was.
    bool saveAs(const QString &path);

private:
    void load(QIODevice *device);

    std::list<Worksheet> m_sheets;
    Worksheet *m_current = nullptr;
    QString m_error;
};

} // namespace QXlsx
