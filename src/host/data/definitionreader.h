#pragma once

#include "data/tabledefinition.h"

#include <QCoreApplication>
#include <QHash>

#include <functional>

class QXmlStreamReader;

/// Parses one definition file, with the libraries it includes and the definition it is based on.
class DefinitionReader
{
    Q_DECLARE_TR_FUNCTIONS(DefinitionReader)

public:
    /// Returns the reason of a failure, with file and line.
    QString read(const QString &path, TableDefinition &definition);

private:
    struct ChoiceList
    {
        QVector<Choice> fixed;
        QString query;
    };

    QString readFile(const QString &path, const std::function<void(QXmlStreamReader &)> &readRoot);
    void readNeighbour(QXmlStreamReader &xml, const QString &file,
                       const std::function<void(QXmlStreamReader &)> &readRoot);

    void readDefinition(QXmlStreamReader &xml, TableDefinition &definition);
    void readBase(QXmlStreamReader &xml, TableDefinition &definition);
    void readLibrary(QXmlStreamReader &xml);
    ColMgrDataList readContent(QXmlStreamReader &xml, QVector<QStringList> *indexes = nullptr);
    void readChoices(QXmlStreamReader &xml);
    ColMgrDataList readColumn(QXmlStreamReader &xml);
    ColMgrDataList readUse(QXmlStreamReader &xml);
    void applyAttributes(QXmlStreamReader &xml, ColMgrData &column) const;
    bool applyAttribute(const QString &name, const QString &value, ColMgrData &column) const;

    /// The files being read, outermost first.
    QStringList m_files;
    /// The failure of the innermost file.
    QString m_error;
    QHash<QString, ColMgrDataList> m_columns;
    QHash<QString, ChoiceList> m_choices;
};
