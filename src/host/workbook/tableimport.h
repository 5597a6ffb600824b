#pragma once

#include <QCoreApplication>
#include <QStringList>
#include <QVector>

class TezTableModel;

namespace QXlsx {
class Worksheet;
}

/// One import of a sheet into a table; the work behind TezModelExcelFun::directImportExcel().
class TableImport
{
    Q_DECLARE_TR_FUNCTIONS(TableImport)

public:
    TableImport(const QXlsx::Worksheet &sheet, TezTableModel &model);

    /// Returns the reason when nothing was stored.
    QString run();

private:
    struct MatchedColumn
    {
        int inSheet;
        int inModel;
    };

    QString matchColumns();
    QString addRows();
    /// Empty when none of the matched columns has a value.
    QStringList valuesOf(int row, const QStringList &defaults) const;

    const QXlsx::Worksheet &m_sheet;
    TezTableModel &m_model;
    QVector<MatchedColumn> m_matched;
};
