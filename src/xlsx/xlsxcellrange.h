#pragma once

namespace QXlsx {

/// The cells from A1 to a last row and column; both are 0 when there are none.
class CellRange
{
public:
    CellRange(int lastRow, int lastColumn)
        : m_lastRow(lastRow)
        , m_lastColumn(lastColumn)
    {}

    int lastRow() const { return m_lastRow; }
    int lastColumn() const { return m_lastColumn; }

private:
    int m_lastRow;
    int m_lastColumn;
};

} // namespace QXlsx
