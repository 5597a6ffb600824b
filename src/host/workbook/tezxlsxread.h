#pragma once

#include <QMap>
#include <QObject>
#include <QStringList>
#include <QVector>

#include <memory>

namespace QXlsx {
class Document;
}

/// Reads and writes workbooks of plain lists: column titles in row 1, texts from row 2.
class tezXlsxRead : public QObject
{
    Q_OBJECT

public:
    explicit tezXlsxRead(QObject *parent = nullptr);
    ~tezXlsxRead() override;

    /// No sheet is current afterwards.
    bool readXlsxFile(const QString &path);
    /// A failure leaves no sheet current.
    bool setCulWorkSheet(const QString &sheetName);
    /// The data rows of the current sheet; blank rows do not count.
    int rowCount() const;
    /// Rows count from 0. Empty for a title that the sheet lacks.
    QString getData(int row, const QString &title) const;

    /// What saveAs() writes, by sheet name: the titles, and the rows in the order of the titles.
    void setSaveColLable(const QMap<QString, QStringList> &titles);
    void setSaveData(const QMap<QString, QList<QStringList>> &rows);
    /// A failure leaves an existing file as it was.
    bool saveAs(const QString &path);

    /// Why the latest readXlsxFile() or saveAs() failed, in words for the user.
    QString errorString() const { return m_error; }

private:
    QString appendSheet(QXlsx::Document &document, const QString &sheetName) const;

    std::unique_ptr<QXlsx::Document> m_document;
    QVector<int> m_dataRows;
    QMap<QString, QStringList> m_titlesToSave;
    QMap<QString, QList<QStringList>> m_rowsToSave;
    QString m_error;
};
