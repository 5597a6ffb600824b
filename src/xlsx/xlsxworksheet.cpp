/*
 * Keeps a sheet as a map from row number to a vector of cells sorted by column. Reading, writing
 * and removing all find their cell through placeOf(), which relies on that order. Whatever takes
 * cells away also drops a row that has become empty, and dimension() depends on this when it looks
 * at the last cell of each row.
 */
#include "xlsxworksheet.h"

#include "xlsxcelltext.h"

#include <algorithm>

namespace QXlsx {

namespace {

/// The cell of \a column, or the place where it belongs.
template<typename Cells>
auto placeOf(Cells &cells, int column)
{
    // Cells written from left to right end here without a search.
    if (cells.empty() || cells.back().column < column)
        return cells.end();
    // With cells in columns 2, 5 and 9, column 5 gives its own cell, and column 6 gives the cell
    // of 9, before which it would be inserted. Callers must compare the column to tell the two
    // cases apart.
    return std::partition_point(cells.begin(), cells.end(), [column](const Worksheet::Cell &cell) {
        return cell.column < column;
    });
}

// Goes by the type and not the content: the string "12" stays text.
bool isNumber(const QVariant &value)
{
    const int type = value.userType();
    return type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::Double;
}

bool isFilled(const Worksheet::Cell &cell)
{
    return !QStringView(cell.text).trimmed().isEmpty();
}

} // namespace

Worksheet::Worksheet(const QString &name)
    : m_name(name)
{}

CellRange Worksheet::dimension() const
{
    int lastColumn = 0;
    for (const auto &[row, cells] : m_rows)
        lastColumn = qMax(lastColumn, cells.back().column);
    return {m_rows.empty() ? 0 : m_rows.rbegin()->first, lastColumn};
}

QString Worksheet::text(int row, int column) const
{
    const auto found = m_rows.find(row);
    if (found == m_rows.end())
        return {};
    const Row &cells = found->second;
    const auto cell = placeOf(cells, column);
    return cell != cells.end() && cell->column == column ? cell->text : QString();
}

bool Worksheet::write(int row, int column, const QVariant &value, const Format &format)
{
    const bool number = isNumber(value);
    Cell cell{number ? numberText(value.toDouble()) : value.toString(), column, number, format};
    // Checked before anything changes, so a refused write leaves the sheet as it was.
    if (row < 1 || row > maxRow || column < 1 || column > maxColumn
        || cell.text.size() > maxTextLength)
        return false;

    // Must come before m_rows[row], which would create a row without cells.
    if (cell.text.isEmpty()) {
        clearCell(row, column);
        return true;
    }
    // Writing on in the last row spares the search in the map.
    const bool isLastRow = !m_rows.empty() && m_rows.rbegin()->first == row;
    Row &cells = isLastRow ? m_rows.rbegin()->second : m_rows[row];
    const auto place = placeOf(cells, column);
    if (place != cells.end() && place->column == column)
        *place = std::move(cell);
    else
        cells.insert(place, std::move(cell));
    return true;
}

void Worksheet::removeColumn(int column)
{
    for (auto row = m_rows.begin(); row != m_rows.end();) {
        Row &cells = row->second;
        auto cell = placeOf(cells, column);
        if (cell != cells.end() && cell->column == column)
            cell = cells.erase(cell);
        // The iterator now stands at the first cell to the right, whether or not one was erased:
        // columns 2, 3, 5 without 3 become 2, 4.
        for (; cell != cells.end(); ++cell)
            --cell->column;
        row = cells.empty() ? m_rows.erase(row) : std::next(row);
    }
}

QVector<int> Worksheet::filledRows(int firstRow) const
{
    QVector<int> numbers;
    for (const auto &[row, cells] : m_rows) {
        if (row >= firstRow && std::any_of(cells.begin(), cells.end(), isFilled))
            numbers.append(row);
    }
    return numbers;
}

void Worksheet::clearCell(int row, int column)
{
    const auto found = m_rows.find(row);
    if (found == m_rows.end())
        return;
    Row &cells = found->second;
    const auto cell = placeOf(cells, column);
    if (cell != cells.end() && cell->column == column)
        cells.erase(cell);
    if (cells.empty())
        m_rows.erase(found);
}

} // namespace QXlsx
