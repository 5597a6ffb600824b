#pragma once

#include <QCoreApplication>
#include <QJsonObject>
#include <QMap>
#include <QStringList>
#include <QVector>

/// A JSON file that says how CSV data is converted.
///
/// An entry that is missing or has the wrong type reads as empty, and error() keeps the first such
/// finding: read everything, then ask once.
class ConversionFile
{
    Q_DECLARE_TR_FUNCTIONS(ConversionFile)

public:
    using TextMap = QMap<QString, QString>;

    explicit ConversionFile(const QString &path);

    const QJsonObject &root() const { return m_root; }
    QJsonObject object(const QJsonObject &parent, const QString &key);
    QVector<QJsonObject> objects(const QJsonObject &parent, const QString &key);
    QString text(const QJsonObject &parent, const QString &key);
    QStringList texts(const QJsonObject &parent, const QString &key);
    TextMap textMap(const QJsonObject &parent, const QString &key);

    void fail(const QString &reason);
    /// Names the file.
    QString error() const { return m_error; }

private:
    QJsonValue checked(const QJsonValue &value, QJsonValue::Type type, const QString &key);

    QString m_path;
    QJsonObject m_root;
    QString m_error;
};
