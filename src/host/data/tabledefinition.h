#pragma once

#include "data/colmgrdata.h"

#include <memory>

/// The content of a file in config/table/. Forms, headers, row checks, workbooks and the tables
/// themselves all come from it; docs/definitions.md describes the format.
struct TableDefinition
{
    enum class Kind {
        Table,
        /// Some columns of another definition's table.
        View,
        /// Columns without a table, only to ask the user for values.
        Form,
    };

    /// Null, and the reason in \a error, when the file is missing or broken. A file is parsed once.
    static std::shared_ptr<const TableDefinition> load(const QString &path, QString &error);

    Kind kind = Kind::Table;
    /// In upper case.
    QString table;
    QString title;
    bool readOnly = false;
    /// Each connection has a table of its own.
    bool temporary = false;
    /// The columns by which rows are listed, before the key.
    QStringList order;
    ColMgrDataList columns;
    QVector<QStringList> indexes;

    QStringList keyNames() const;
};
