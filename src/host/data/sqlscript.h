#pragma once

#include <QStringList>
#include <QVector>

/// One statement of a script. A trigger or a procedure has a body.
struct SqlStatement
{
    /// The whole of a plain statement; else all that stands before WHEN or BEGIN.
    QString head;
    /// What follows a trigger's WHEN, if it has one.
    QString condition;
    QStringList body;
};

/// Reads a file of database/ and expands its directives, which database/README.md describes, from
/// the point-kind tables and the table definitions. Returns the reason of a failure.
QString readSqlScript(const QString &file, QVector<SqlStatement> &statements);
