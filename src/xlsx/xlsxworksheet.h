#pragma once

#include "xlsxcellrange.h"
#include "xlsxformat.h"

#include <QVariant>
#include <QVector>

#include <map>
#include <vector>

namespace QXlsx {

/// One sheet of a Document. Rows and columns count from 1. Only cells with a value take room.
class Worksheet
{
public:
    static constexpr int maxRow = 1048576;
    static constexpr int maxColumn = 16384;
    static constexpr int maxTextLength = 32767;

    struct Cell
    {
        /// Never empty; a number is in plain decimal.
        QString text;
        int column;
        bool isNumber;
        Format format;
    };
    /// In column order; never empty.
    using Row = std::vector<Cell>;

    explicit Worksheet(const QString &name);

    QString sheetName() const { return m_name; }
    /// Reaches to the last row and the last column that have a value.
    CellRange dimension() const;

    /// Empty for an empty cell.
    QString text(int row, int column) const;
    /// A number is written as a number of 15 digits, anything else as text, never as a formula; no
    /// text empties the cell. False when the place or the length is more than a workbook can have.
    bool write(int row, int column, const QVariant &value, const Format &format = {});
    /// The columns to its right move left.
    void removeColumn(int column);

    /// The numbers of the rows from \a firstRow on that hold more than white space.
    QVector<int> filledRows(int firstRow) const;
    const std::map<int, Row> &rows() const { return m_rows; }

private:
    void clearCell(int row, int column);

    QString m_name;
    std::map<int, Row> m_rows;
};

} // namespace QXlsx
