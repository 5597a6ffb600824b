#include "data/sqlscript.h"

#include "common.h"
#include "data/scriptlists.h"
#include "data/sqltext.h"
#include "data/tabledefinition.h"
#include "pointkinds.h"
#include "tr.h"

#include <QFile>
#include <QRegularExpression>

namespace {

/// Turns the lines of a script into lines of plain SQL.
class Expander
{
public:
    void expand(const QStringList &lines, const QVariantMap &scope);

    QStringList output;
    QString error;

private:
    QStringList takeBlock(QStringList &lines);
    QString substitute(const QString &line, const QVariantMap &scope);
    void expandInsert(const QString &table, QStringList &lines, const QVariantMap &scope);
    ColMgrDataList columnsOf(const QString &table);
    void fail(const QString &line);

    QHash<QString, QStringList> m_macros;
};

void Expander::expand(const QStringList &lines, const QVariantMap &scope)
{
    QStringList pending = lines;
    while (!pending.isEmpty()) {
        const QString line = substitute(pending.takeFirst(), scope);
        const QString directive = line.section(' ', 0, 0);
        const QString name = line.section(' ', 1, 1);

        if (!directive.startsWith('@')) {
            output.append(line);
        } else if (directive == "@each" && scope.contains(name)) {
            const QStringList block = takeBlock(pending);
            for (const QVariant &entry : scope[name].toList()) {
                QVariantMap inner = scope;
                inner.insert(entry.toMap());
                expand(block, inner);
            }
        } else if (directive == "@define") {
            m_macros.insert(name, takeBlock(pending));
        } else if (directive == "@use" && m_macros.contains(name)) {
            QVariantMap inner = scope;
            inner.insert("argument", line.section(' ', 2));
            expand(m_macros.value(name), inner);
        } else if (directive == "@insert") {
            expandInsert(name, pending, scope);
        } else {
            fail(line);
        }
    }
}

/// Takes the lines up to the "@end" that closes the block.
QStringList Expander::takeBlock(QStringList &lines)
{
    QStringList block;
    for (int depth = 1; !lines.isEmpty();) {
        const QString line = lines.takeFirst();
        if (line.startsWith("@each ") || line.startsWith("@define "))
            ++depth;
        if (line == "@end" && --depth == 0)
            return block;
        block.append(line);
    }
    fail("@end");
    return {};
}

QString Expander::substitute(const QString &line, const QVariantMap &scope)
{
    static const QRegularExpression variable(R"(\$\{(\w+)\})");
    QString result = line;
    for (auto matches = variable.globalMatch(line); matches.hasNext();) {
        const QRegularExpressionMatch match = matches.next();
        if (!scope.contains(match.captured(1)))
            fail(line);
        result.replace(match.captured(), scope[match.captured(1)].toString());
    }
    return result;
}

void Expander::expandInsert(const QString &table, QStringList &lines, const QVariantMap &scope)
{
    static const QRegularExpression assignment(R"(^(\w+|\*)(\??) = (.+)$)");
    const ColMgrDataList target = columnsOf(table);
    QStringList names;
    QStringList values;
    const auto assign = [&](const QString &name, const QString &value) {
        if (target.findCol(name) >= 0 && !names.contains(name)) {
            names.append(name);
            values.append(value);
        }
    };

    while (!lines.isEmpty()) {
        const auto match = assignment.match(substitute(lines.first(), scope));
        if (!match.hasMatch())
            break;
        lines.removeFirst();
        const QString name = match.captured(1);
        const bool optional = !match.captured(2).isEmpty();
        const QString source = match.captured(3);

        if (name != "*") {
            if (!optional && target.findCol(name) < 0)
                fail(match.captured());
            assign(name, source);
            continue;
        }
        for (const ColMgrData &column : columnsOf(source.section(' ', 0, 0))) {
            const SqlFragment value{source.section(' ', 1) + '.' + column.name};
            assign(column.name,
                   optional ? sql("coalesce(%1, '%2')", value, column.defaultValue) : value.text);
        }
    }
    output.append(sql("INSERT INTO %1 (%2) SELECT %3", Identifier{table},
                      SqlFragment{names.join(", ")}, SqlFragment{values.join(", ")}));
}

ColMgrDataList Expander::columnsOf(const QString &table)
{
    QString reason;
    const auto definition =
        TableDefinition::load(Common::getTablePath(definitionFile(table)), reason);
    if (definition)
        return definition->columns;
    if (error.isEmpty())
        error = reason;
    return {};
}

void Expander::fail(const QString &line)
{
    if (error.isEmpty())
        error = Tr::tr("数据库脚本与表定义不符: %1").arg(line);
}

/// A statement ends with the line that ends in ";", a body with the line "END;".
QVector<SqlStatement> splitStatements(const QStringList &lines)
{
    QVector<SqlStatement> statements;
    QStringList collected;
    bool inBody = false;
    const auto take = [&] { return std::exchange(collected, {}).join(' '); };

    for (const QString &line : lines) {
        if (line == "BEGIN") {
            const QString head = take();
            statements.append({head.section(" WHEN ", 0, 0), head.section(" WHEN ", 1), {}});
            inBody = true;
        } else if (line == "END;") {
            inBody = false;
        } else if (!line.endsWith(';')) {
            collected.append(line);
        } else {
            collected.append(line.chopped(1));
            if (inBody)
                statements.last().body.append(take());
            else
                statements.append({take(), {}, {}});
        }
    }
    return statements;
}

} // namespace

QString readSqlScript(const QString &file, QVector<SqlStatement> &statements)
{
    QFile script(":/database/" + file);
    if (!script.open(QIODevice::ReadOnly))
        return Tr::tr("缺少数据库脚本 %1").arg(file);

    QStringList lines;
    while (!script.atEnd()) {
        const QString line = QString::fromUtf8(script.readLine()).trimmed();
        if (!line.isEmpty() && !line.startsWith("--"))
            lines.append(line);
    }

    Expander expander;
    expander.expand(lines, scriptLists());
    statements = splitStatements(expander.output);
    return expander.error;
}
