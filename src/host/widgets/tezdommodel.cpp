#include "widgets/tezdommodel.h"

#include "common.h"
#include "data/sqltext.h"
#include "data/tezdbdesign.h"
#include "logger.h"

#include <QFile>
#include <QXmlStreamReader>

namespace {

QStringList readQueries(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    QXmlStreamReader xml(&file);
    QStringList queries;
    if (xml.readNextStartElement()) {
        while (xml.readNextStartElement())
            queries.append(xml.readElementText().trimmed());
    }
    if (!xml.hasError())
        return queries;

    const QString reason = file.isOpen() ? xml.errorString() : file.errorString();
    tez_public::log(log4cplus::ERROR_LOG_LEVEL, path + ": " + reason);
    return {};
}

QStandardItem *createItem(const QString &id, const QString &text)
{
    auto item = new QStandardItem(text.isEmpty() ? id : text);
    item->setData(id, Common::IdRole);
    item->setToolTip(id);
    item->setEditable(false);
    return item;
}

} // namespace

TezDomModel::TezDomModel(const QString &definitionPath, QObject *parent)
    : QStandardItemModel(parent)
    , m_queries(readQueries(definitionPath))
{}

void TezDomModel::setItemSqlArgs(int level, const QStringList &arguments)
{
    m_arguments.insert(level, arguments);
}

bool TezDomModel::refresh()
{
    clear();
    QHash<QStringList, QStandardItem *> itemsByPath{{QStringList(), invisibleRootItem()}};
    for (int level = 0; level < m_queries.size(); ++level) {
        QList<QStringList> rows;
        if (!TezDbDesign().getRows(statementOf(level), rows))
            return false;
        for (const QStringList &row : std::as_const(rows)) {
            QStandardItem *parent = itemsByPath.value(row.mid(0, level));
            if (!parent)
                continue;
            QStandardItem *item = createItem(row.value(level), row.value(level + 1));
            parent->appendRow(item);
            itemsByPath.insert(row.mid(0, level + 1), item);
        }
    }
    return !m_queries.isEmpty();
}

QString TezDomModel::statementOf(int level) const
{
    QStringList arguments;
    for (const QString &argument : m_arguments.value(level))
        arguments.append(SqlText::argument(argument));
    return SqlText::fill(m_queries.at(level), arguments);
}
