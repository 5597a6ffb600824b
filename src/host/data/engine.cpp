/*
 * Holds what the engines have in common: the choice of one by URL, and the SQL made from table
 * definitions and script statements. translate() passes simple statements on as they are and
 * leaves triggers and procedures to the derived class, which in turn uses createTableStatement()
 * and joinBody() for the shared syntax.
 */
#include "data/engine.h"

#include "data/mariadbengine.h"
#include "data/sqliteengine.h"
#include "data/sqlscript.h"
#include "data/sqltext.h"
#include "data/tabledefinition.h"

#include <QRegularExpression>

namespace {

QString typeName(const ColMgrData &column)
{
    switch (column.type) {
    case ColMgrData::Type::Integer:
        return "INT";
    case ColMgrData::Type::BigInteger:
        return "BIGINT";
    case ColMgrData::Type::Real:
        return "DOUBLE";
    case ColMgrData::Type::Text:
        break;
    }
    return sql("VARCHAR(%1)", column.length);
}

// Nullable goes before key, and a key gets no default, so an insert has to supply its value.
// Numeric defaults are quoted too, as in DEFAULT '0'; the database converts them.
QString columnDeclaration(const ColMgrData &column)
{
    const QString declaration = column.name + ' ' + typeName(column);
    if (column.nullable)
        return declaration;
    if (column.key)
        return declaration + " NOT NULL";
    return declaration + sql(" NOT NULL DEFAULT '%1'", column.defaultValue);
}

} // namespace

std::shared_ptr<const Engine> Engine::create(const QString &url, const QString &sqliteFile,
                                             QString &error)
{
    if (url.isEmpty())
        return std::make_shared<SqliteEngine>(sqliteFile);
    return MariaDbEngine::fromUrl(url, error);
}

QStringList Engine::translate(const SqlStatement &statement) const
{
    if (statement.body.isEmpty())
        return {statement.head};
    if (statement.head.startsWith("CREATE TRIGGER "))
        return {createTrigger(statement)};

    // From "CREATE PROCEDURE f(a, b)" this takes the name f and the parameters a and b. They have
    // to be separated by exactly a comma and a blank.
    static const QRegularExpression procedure(R"(^CREATE PROCEDURE (\w+)\((.*)\)$)");
    if (const auto match = procedure.match(statement.head); match.hasMatch())
        return createProcedure(match.captured(1), match.captured(2).split(", "), statement.body);
    return {statement.head + " BEGIN " + joinBody(statement.body) + " END"};
}

// The name is written in lower case, which the set-up expects when it looks for its marker table.
// moreParts go inside the parentheses, behind the key.
QString Engine::createTableStatement(const TableDefinition &definition,
                                     const QStringList &moreParts)
{
    QStringList parts;
    for (const ColMgrData &column : definition.columns)
        parts.append(columnDeclaration(column));
    parts.append("PRIMARY KEY (" + definition.keyNames().join(", ") + ')');
    return sql(definition.temporary ? "CREATE TEMPORARY TABLE %1 (%2)" : "CREATE TABLE %1 (%2)",
               Identifier{definition.table.toLower()}, SqlFragment{(parts + moreParts).join(", ")});
}

// The last statement needs its semicolon as well, because END follows it.
QString Engine::joinBody(const QStringList &body)
{
    return body.join(";\n") + ';';
}
