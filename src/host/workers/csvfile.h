#pragma once

#include <QCoreApplication>
#include <QStringList>
#include <QVector>

/// A CSV file in GB18030, which includes GB2312, whose first line holds the column titles.
///
/// Each call that can fail returns the reason, which names the file and the line.
class CsvFile
{
    Q_DECLARE_TR_FUNCTIONS(CsvFile)

public:
    struct Record
    {
        /// Where the record begins; a quoted field may run over several lines.
        int line = 1;
        QStringList fields;
    };

    /// Skips blank records. Unquoted fields lose the blanks around them.
    QString read(const QString &path);
    /// Writes a new file, with CRLF line ends; \a rows begin with the titles.
    static QString write(const QString &path, const QList<QStringList> &rows);

    /// Without the titles. Each has as many fields as there are titles.
    const QVector<Record> &records() const { return m_records; }
    /// Each of \a titles must head exactly one column.
    QString checkColumns(const QStringList &titles) const;
    QString value(const Record &record, const QString &title) const;
    QStringList values(const Record &record, const QStringList &titles) const;

    /// A field that is to name a file must not be empty or lead into another folder.
    QString checkFileName(const Record &record, const QString &title) const;
    QString errorAt(int line, const QString &reason) const;

private:
    QString decode(const QByteArray &bytes, QString &text) const;
    QString parse(const QString &text);
    QString append(const Record &record);

    QString m_path;
    Record m_header;
    QVector<Record> m_records;
};
