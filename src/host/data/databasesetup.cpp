/*
 * Creates the schema of a new project database and writes its first rows. setUpDatabase() lets
 * inspect() judge the database by its tables and rows, and calls fill() only if that judgement
 * still holds inside the engine's exclusive section. fill() collects every statement before it
 * runs the first, so a broken definition or script leaves the database as it was. The schema then
 * runs statement by statement, and the rows follow as one list that ends with the marker's row.
 */
#include "data/databasesetup.h"

#include "common.h"
#include "data/connection.h"
#include "data/engine.h"
#include "data/sqlscript.h"
#include "data/sqltext.h"
#include "data/tabledefinition.h"
#include "data/tezdbdesign.h"
#include "data/teztabledatamgr.h"
#include "tr.h"

#include <QDir>

namespace {

// MariaDB cannot roll back the creation of tables. So this table is made first and gets its row
// in one transaction with all other rows: tables without any row are a set-up that was cut short.
const QString markerTable = "sys_project";

enum class Content { Unreadable, Nothing, Unfinished, Project, Foreign };

using Definitions = QVector<std::shared_ptr<const TableDefinition>>;

// Puts the marker table in front of the others, which stay in the order of their file names;
// fill() relies on that position. Views, forms and temporary tables are loaded before they are
// left out, so a broken one is reported too.
QString readTables(Definitions &tables)
{
    QString error;
    const QDir folder(Common::getTablePath());
    for (const QString &file : folder.entryList({"*.xml"}, QDir::Files, QDir::Name)) {
        const auto definition = TableDefinition::load(Common::getTablePath(file), error);
        if (!definition)
            return error;
        if (definition->kind != TableDefinition::Kind::Table || definition->temporary)
            continue;
        if (definition->table.toLower() == markerTable)
            tables.prepend(definition);
        else
            tables.append(definition);
    }
    if (tables.isEmpty() || tables.first()->table.toLower() != markerTable)
        return Tr::tr("%1 中缺少表定义文件 SYS_PROJECT.xml").arg(folder.path());
    return {};
}

Content inspect(const Engine &engine)
{
    const TezDbDesign db;
    QStringList tables;
    if (!db.getOneColumnResult(engine.tablesQuery(), tables))
        return Content::Unreadable;
    // The marker table is created before any other, so tables without it cannot come from a
    // set-up.
    if (!tables.contains(markerTable))
        return tables.isEmpty() ? Content::Nothing : Content::Foreign;

    // The marker must be asked first: its row means Project, whatever the other tables hold. It
    // then stands in the list twice, but the second look happens only if it was empty.
    tables.prepend(markerTable);
    for (const QString &table : std::as_const(tables)) {
        bool hasRows = false;
        // A foreign table may have any name. A backtick in it is doubled to stay inside the
        // quotes: a`b becomes `a``b`.
        if (!db.isExist(
                sql("SELECT 1 FROM `%1` LIMIT 1", Identifier{QString(table).replace('`', "``")}),
                hasRows))
            return Content::Unreadable;
        if (hasRows)
            return table == markerTable ? Content::Project : Content::Foreign;
    }
    return Content::Unfinished;
}

// Statements of earlier files stay in the list when a later file fails; fill() then returns
// without running them.
bool appendScripts(const Engine &engine, const QStringList &files, QStringList &statements)
{
    for (const QString &file : files) {
        QVector<SqlStatement> script;
        if (const QString error = readSqlScript(file, script); !error.isEmpty())
            return Connection::current().reportError(error);
        for (const SqlStatement &statement : std::as_const(script))
            statements += engine.translate(statement);
    }
    return true;
}

bool fill(const Engine &engine, bool withSample, bool startOver)
{
    Definitions tables;
    if (const QString error = readTables(tables); !error.isEmpty())
        return Connection::current().reportError(error);

    // The functions come first: a server that refuses them is then left without any table.
    QStringList schema;
    if (!appendScripts(engine, {engine.ownScript()}, schema))
        return false;
    for (const auto &table : std::as_const(tables)) {
        // The marker table survives a new start, so that another interruption is again recognised
        // as Unfinished. The earlier run may have stopped anywhere, so the other tables are
        // dropped if they exist and made anew.
        if (startOver && table == tables.first())
            continue;
        if (startOver)
            schema.append(sql("DROP TABLE IF EXISTS %1", Identifier{table->table}));
        schema += engine.createTable(*table);
    }

    QStringList rows;
    if (!appendScripts(engine, {"triggers.sql", "procedures.sql"}, schema)
        || !appendScripts(engine, {"lookups.sql"}, rows)
        || (withSample && !appendScripts(engine, {"sample.sql"}, rows)))
        return false;
    rows.append(sql("INSERT INTO %1 (SCHEMA_VERSION) VALUES (1)", Identifier{markerTable}));

    TezTableDataMgr *db = TezTableDataMgr::getInstance();
    const auto execute = [db](const QString &statement) { return db->executeOnly(statement); };
    // all_of() stops at the first failure, and no row is written unless the whole schema stands.
    return std::all_of(schema.cbegin(), schema.cend(), execute) && db->executeOnly(rows);
}

} // namespace

QString checkTableDefinitions()
{
    Definitions tables;
    return readTables(tables);
}

QString setUpDatabase(const Engine &engine, bool withSample)
{
    Connection &connection = Connection::current();
    if (!connection.open())
        return connection.lastError();

    Content content = inspect(engine);
    const auto isNew = [&] {
        return content == Content::Nothing || content == Content::Unfinished;
    };
    // Another program may have finished the set-up since the first look, so the content is read
    // again under the lock: a Project now counts as success and is not filled. The new value also
    // decides which message is returned below.
    const auto fillIfStillNew = [&] {
        content = inspect(engine);
        return isNew() ? fill(engine, withSample, content == Content::Unfinished)
                       : content == Content::Project;
    };
    if (content == Content::Project || (isNew() && engine.exclusively(connection, fillIfStillNew)))
        return {};

    if (content == Content::Foreign)
        return Tr::tr("数据库 %1 既不是空的, 也不是本程序的工程").arg(engine.description());
    return Tr::tr("无法初始化数据库 %1: %2").arg(engine.description(), connection.lastError());
}
