/*
 * Turns XML definition files into TableDefinition objects while streaming through them. read()
 * leads through readFile() to readDefinition(), which takes the root's attributes, has
 * readContent() collect the columns and then checks the whole. Columns and choice lists are
 * remembered by id across included files and the base, so an entry has to be read before it is
 * used. A fault is raised on the XML reader, which ends the reading loops, and readFile() turns it
 * into the message.
 */
#include "data/definitionreader.h"

#include "data/values.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {

/// Stands for the number in the name and title of a column that is repeated.
const QChar numberMark = '#';

QString attribute(const QXmlStreamReader &xml, const char *name)
{
    return xml.attributes().value(QLatin1String(name)).toString();
}

// Any run of white space separates two words, and a missing attribute gives an empty list.
QStringList words(const QXmlStreamReader &xml, const char *name)
{
    return attribute(xml, name).simplified().split(' ', Qt::SkipEmptyParts);
}

// Column names go into SQL without quotes, so only capitals, digits and underscores pass, with a
// capital in front: C_1 is valid, 1C and c1 are not. Unlike $, \z also refuses a trailing line
// break.
bool isIdentifier(const QString &name)
{
    static const QRegularExpression pattern("\\A[A-Z][A-Z0-9_]*\\z");
    return pattern.match(name).hasMatch();
}

QString checkColumn(const ColMgrData &column, const ColMgrDataList &columns)
{
    // The column is itself in the list, so its name is a duplicate only from the second
    // occurrence.
    if (!isIdentifier(column.name) || columns.names().count(column.name) > 1)
        return DefinitionReader::tr("列名 %1 无效或重复").arg(column.name);
    if (column.title.isEmpty())
        return DefinitionReader::tr("列 %1 缺少标题").arg(column.name);
    // The length becomes the size of a VARCHAR; numeric types have no use for it.
    if (!column.isNumber() && column.length <= 0)
        return DefinitionReader::tr("列 %1 缺少长度").arg(column.name);
    if (column.isNumber() && !plainNumber(column.type, column.defaultValue))
        return DefinitionReader::tr("列 %1 的默认值不是数字").arg(column.name);
    if (!column.existsIn.isEmpty() && !isIdentifier(column.existsIn))
        return DefinitionReader::tr("表名 %1 无效").arg(column.existsIn);
    return {};
}

QString checkDefinition(const TableDefinition &definition)
{
    if (!isIdentifier(definition.table))
        return DefinitionReader::tr("表名 %1 无效").arg(definition.table);
    // Only a form may lack a key. A table's key columns fill its PRIMARY KEY clause, which cannot
    // be empty.
    if (definition.kind != TableDefinition::Kind::Form && definition.keyNames().isEmpty())
        return DefinitionReader::tr("缺少主键");

    // Names used by the order, the indexes and the owners are gathered first and looked up last,
    // so they may refer to columns that are declared further down.
    QStringList mentioned = definition.order;
    for (const QStringList &index : definition.indexes)
        mentioned += index;
    for (const ColMgrData &column : definition.columns) {
        if (const QString error = checkColumn(column, definition.columns); !error.isEmpty())
            return error;
        if (!column.owner.isEmpty())
            mentioned.append(column.owner);
    }
    for (const QString &name : std::as_const(mentioned)) {
        if (definition.columns.findCol(name) < 0)
            return DefinitionReader::tr("没有列 %1").arg(name);
    }
    return {};
}

} // namespace

QString DefinitionReader::read(const QString &path, TableDefinition &definition)
{
    return readFile(path, [&](QXmlStreamReader &xml) { readDefinition(xml, definition); });
}

QString DefinitionReader::readFile(const QString &path,
                                   const std::function<void(QXmlStreamReader &)> &readRoot)
{
    QFile file(path);
    // m_files is the chain of files that are still open. A path already in it means a circle, such
    // as A including B and B including A, which would never end. Including one file twice in
    // succession is allowed, since its path is removed after each reading.
    if (m_files.contains(path))
        return tr("表定义文件 %1 包含了它自己").arg(path);
    if (!file.open(QIODevice::ReadOnly))
        return tr("无法读取表定义文件 %1: %2").arg(path, file.errorString());

    m_files.append(path);
    QXmlStreamReader xml(&file);
    if (xml.readNextStartElement())
        readRoot(xml);
    // Reads on behind the root, so that a syntax error there is found as well. After an error
    // atEnd() is true, which ends the loop.
    while (!xml.atEnd())
        xml.readNext();
    m_files.removeLast();

    // The innermost file sets m_error first and the outer ones keep it, so the message names the
    // place of the fault and not that of the include. A file that cannot be opened leaves m_error
    // empty; the message then points to the line that asked for it. m_error is not reset, so a
    // reader that failed once keeps failing.
    if (xml.hasError() && m_error.isEmpty()) {
        m_error = tr("表定义文件 %1 第 %2 行有误: %3")
                      .arg(path, QString::number(xml.lineNumber()), xml.errorString());
    }
    return m_error;
}

void DefinitionReader::readNeighbour(QXmlStreamReader &xml, const QString &file,
                                     const std::function<void(QXmlStreamReader &)> &readRoot)
{
    // The name is relative to the folder of the file being read, not to the outermost one.
    // Cleaning the path lets readFile() recognise the same file behind different uses of "..".
    const QString path = QDir::cleanPath(QFileInfo(m_files.last()).dir().filePath(file));
    if (const QString error = readFile(path, readRoot); !error.isEmpty())
        xml.raiseError(error);
}

void DefinitionReader::readDefinition(QXmlStreamReader &xml, TableDefinition &definition)
{
    if (xml.name() == "view") {
        readBase(xml, definition);
    } else if (xml.name() == "table" || xml.name() == "form") {
        using Kind = TableDefinition::Kind;
        definition.kind = xml.name() == "table" ? Kind::Table : Kind::Form;
        definition.table = attribute(xml, "name");
        definition.temporary = attribute(xml, "temporary") == "true";
    } else {
        return xml.raiseError(tr("未知的元素 %1").arg(xml.name()));
    }
    definition.title = attribute(xml, "title");
    definition.readOnly = attribute(xml, "readOnly") == "true";
    definition.order = words(xml, "order");
    // Only the root passes a place for indexes, so an index inside a group or a library is an
    // unknown element.
    definition.columns = readContent(xml, &definition.indexes);

    // After an error the definition is incomplete, and checking it would replace the real reason
    // with a misleading one.
    if (xml.hasError())
        return;
    if (const QString error = checkDefinition(definition); !error.isEmpty())
        xml.raiseError(error);
}

// A view takes only the table name from its base. The base's columns are not added to the view but
// become available under their final names, so that a use element can pick them one by one: a
// column F# with count 2 in the base can be used as F1 or F2.
void DefinitionReader::readBase(QXmlStreamReader &xml, TableDefinition &definition)
{
    TableDefinition base;
    readNeighbour(xml, attribute(xml, "base"),
                  [&](QXmlStreamReader &baseXml) { readDefinition(baseXml, base); });
    definition.kind = TableDefinition::Kind::View;
    definition.table = base.table;
    for (const ColMgrData &column : std::as_const(base.columns))
        m_columns.insert(column.name, {{column}});
}

// The columns that readContent() returns are dropped on purpose: a library only fills m_columns
// and m_choices, and its columns enter a table through a use element.
void DefinitionReader::readLibrary(QXmlStreamReader &xml)
{
    if (xml.name() == "library")
        readContent(xml);
    else
        xml.raiseError(tr("未知的元素 %1").arg(xml.name()));
}

// Reads the children of the current element up to its end tag. Each branch has to consume its
// child completely, or the next readNextStartElement() would step into that child or stop at its
// end.
ColMgrDataList DefinitionReader::readContent(QXmlStreamReader &xml, QVector<QStringList> *indexes)
{
    ColMgrDataList columns;
    while (xml.readNextStartElement()) {
        if (xml.name() == "column") {
            columns += readColumn(xml);
        } else if (xml.name() == "use") {
            columns += readUse(xml);
        } else if (xml.name() == "choices") {
            readChoices(xml);
        } else if (xml.name() == "group") {
            // The id must be fetched before the content is read, because the reader then moves on
            // and the attributes are gone.
            const QString id = attribute(xml, "id");
            const ColMgrDataList group = readContent(xml);
            m_columns.insert(id, group);
            columns += group;
        } else if (xml.name() == "include") {
            readNeighbour(xml, attribute(xml, "file"),
                          [this](QXmlStreamReader &library) { readLibrary(library); });
            xml.skipCurrentElement();
        } else if (xml.name() == "index" && indexes) {
            indexes->append(words(xml, "columns"));
            xml.skipCurrentElement();
        } else {
            xml.raiseError(tr("未知的元素 %1").arg(xml.name()));
        }
    }
    return columns;
}

// A list may have fixed choices, a query or both; of several queries the last one counts.
void DefinitionReader::readChoices(QXmlStreamReader &xml)
{
    const QString id = attribute(xml, "id");
    ChoiceList choices;
    while (xml.readNextStartElement()) {
        if (xml.name() == "query") {
            choices.query = xml.readElementText().simplified();
        } else if (xml.name() == "choice") {
            const QString code = attribute(xml, "code");
            choices.fixed.append({code, xml.readElementText()});
        } else {
            xml.raiseError(tr("未知的元素 %1").arg(xml.name()));
        }
    }
    m_choices.insert(id, choices);
}

ColMgrDataList DefinitionReader::readColumn(QXmlStreamReader &xml)
{
    ColMgrData column;
    applyAttributes(xml, column);
    // An empty default would fail the number check in checkColumn().
    if (column.isNumber() && column.defaultValue.isEmpty())
        column.defaultValue = "0";

    ColMgrDataList columns;
    // A missing count gives 0 and is raised to 1, so one column results. With count 3, F# becomes
    // F1, F2 and F3.
    const int count = attribute(xml, "count").toInt();
    for (int number = 1; number <= qMax(1, count); ++number) {
        columns.append(column);
        columns.last().name.replace(numberMark, QString::number(number));
        columns.last().title.replace(numberMark, QString::number(number));
    }

    const QString id = attribute(xml, "id");
    // All repetitions share one entry, under the id or else the name as written, with its mark:
    // using F# brings in all three.
    m_columns.insert(id.isEmpty() ? column.name : id, columns);
    xml.skipCurrentElement();
    return columns;
}

ColMgrDataList DefinitionReader::readUse(QXmlStreamReader &xml)
{
    ColMgrDataList columns;
    for (const QString &id : words(xml, "columns")) {
        if (!m_columns.contains(id))
            xml.raiseError(tr("没有列 %1").arg(id));
        columns += m_columns.value(id);
    }
    // The attributes of the use element override those of every chosen column. They change copies,
    // so later uses start from the remembered values.
    for (ColMgrData &column : columns)
        applyAttributes(xml, column);
    xml.skipCurrentElement();
    return columns;
}

void DefinitionReader::applyAttributes(QXmlStreamReader &xml, ColMgrData &column) const
{
    static const QStringList aboutTheElement{"id", "count", "columns"};
    for (const QXmlStreamAttribute &each : xml.attributes()) {
        const QString name = each.name().toString();
        const QString value = each.value().toString();
        if (!aboutTheElement.contains(name) && !applyAttribute(name, value, column))
            xml.raiseError(tr("属性 %1=\"%2\" 无效").arg(name, value));
    }
}

// Returns false for an unknown attribute as well as for a bad value, such as "12a" for a length or
// "yes" for a flag.
bool DefinitionReader::applyAttribute(const QString &name, const QString &value,
                                      ColMgrData &column) const
{
    static const QHash<QString, QString ColMgrData::*> texts{
        {"name", &ColMgrData::name},
        {"title", &ColMgrData::title},
        {"default", &ColMgrData::defaultValue},
        {"owner", &ColMgrData::owner},
        {"existsIn", &ColMgrData::existsIn},
    };
    static const QHash<QString, int ColMgrData::*> numbers{
        {"length", &ColMgrData::length},
        {"tagSteps", &ColMgrData::tagSteps},
    };
    static const QHash<QString, bool ColMgrData::*> flags{
        {"key", &ColMgrData::key},           {"required", &ColMgrData::required},
        {"editable", &ColMgrData::editable}, {"nullable", &ColMgrData::nullable},
        {"running", &ColMgrData::running},   {"plainName", &ColMgrData::plainName},
    };
    static const QHash<QString, ColMgrData::Type> types{
        {"text", ColMgrData::Type::Text},
        {"int", ColMgrData::Type::Integer},
        {"bigint", ColMgrData::Type::BigInteger},
        {"real", ColMgrData::Type::Real},
    };

    bool valid = true;
    if (texts.contains(name)) {
        column.*texts[name] = value;
    } else if (numbers.contains(name)) {
        column.*numbers[name] = value.toInt(&valid);
    } else if (flags.contains(name) && (value == "true" || value == "false")) {
        column.*flags[name] = value == "true";
    } else if (name == "type" && types.contains(value)) {
        column.type = types[value];
    } else if ((name == "choices" || name == "suggest")
               && m_choices.contains(value.section(' ', 0, 0))) {
        // The first word names the list and the rest replaces {argument} in its query: "L A B"
        // takes the list L with the argument "A B". The list is a copy, so the remembered query
        // keeps its placeholder for other columns.
        ChoiceList list = m_choices[value.section(' ', 0, 0)];
        column.fixedChoices = list.fixed;
        column.choiceQuery = list.query.replace("{argument}", value.section(' ', 1));
        column.reference = name == "suggest";
    } else {
        valid = false;
    }
    return valid;
}
