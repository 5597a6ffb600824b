#pragma once

#include <QString>
#include <QVector>

/// A sheet of the kit workbook.
struct KitSheet
{
    QString table;
    /// The column that names the kit or the template to which a row belongs.
    QString ownerColumn;
    QString exportFailure;

    QString name() const { return table.toUpper(); }
};

// Each list starts with the owners themselves; the rows of a sheet need only the sheets before it.
QVector<KitSheet> kitSheets();
QVector<KitSheet> backTemplateSheets();
QVector<KitSheet> fesTemplateSheets();
