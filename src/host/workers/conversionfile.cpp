/*
 * Reads a JSON file and hands out its entries by type, gathering at most one error on the way. The
 * constructor parses the file into the root object, from which callers descend with object() and
 * objects(). Each getter passes its values through checked(), which reports a mismatch to fail()
 * but lets reading go on.
 */
#include "workers/conversionfile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

ConversionFile::ConversionFile(const QString &path)
    : m_path(path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        fail(tr("无法打开: %1").arg(file.errorString()));
        return;
    }
    const QByteArray json = file.readAll();
    QJsonParseError result;
    // After a parse error the document is null and the root therefore empty. Later getters then
    // find nothing, but their findings cannot displace the parse error.
    m_root = QJsonDocument::fromJson(json, &result).object();
    if (result.error != QJsonParseError::NoError) {
        const int line = json.left(result.offset).count('\n') + 1;
        fail(tr("第%1行: %2").arg(QString::number(line), result.errorString()));
    }
}

QJsonObject ConversionFile::object(const QJsonObject &parent, const QString &key)
{
    return checked(parent[key], QJsonValue::Object, key).toObject();
}

QVector<QJsonObject> ConversionFile::objects(const QJsonObject &parent, const QString &key)
{
    QVector<QJsonObject> found;
    // An element of the wrong type is still appended, as an empty object, so the others keep their
    // positions.
    for (const QJsonValue value : checked(parent[key], QJsonValue::Array, key).toArray())
        found.append(checked(value, QJsonValue::Object, key).toObject());
    return found;
}

QString ConversionFile::text(const QJsonObject &parent, const QString &key)
{
    return checked(parent[key], QJsonValue::String, key).toString();
}

QStringList ConversionFile::texts(const QJsonObject &parent, const QString &key)
{
    QStringList found;
    for (const QJsonValue value : checked(parent[key], QJsonValue::Array, key).toArray())
        found.append(checked(value, QJsonValue::String, key).toString());
    return found;
}

ConversionFile::TextMap ConversionFile::textMap(const QJsonObject &parent, const QString &key)
{
    const QJsonObject entries = object(parent, key);
    TextMap found;
    for (const QString &name : entries.keys())
        found.insert(name, text(entries, name));
    return found;
}

void ConversionFile::fail(const QString &reason)
{
    // The first reason wins because later ones may only follow from it, as missing keys do from a
    // file that did not open.
    if (m_error.isEmpty())
        m_error = tr("转换文件%1: %2").arg(m_path, reason);
}

QJsonValue ConversionFile::checked(const QJsonValue &value, QJsonValue::Type type,
                                   const QString &key)
{
    // A missing key gives a value of type Undefined, which differs from each type asked for here.
    if (value.type() != type)
        fail(tr("“%1”缺失或类型不对").arg(key));
    return value;
}
