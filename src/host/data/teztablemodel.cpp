/*
 * Holds the rows of a table or view as stored text and shows them through Qt's item model. m_rows
 * supplies the display and edit text of loaded cells; the standard items beneath carry other
 * roles, such as ticks. A write refuses a read-only definition, checks new values, goes through
 * RowWriter and only then changes m_rows. Before that change a copy of the rows is registered with
 * the connection, so that a rollback puts them back. Queried choice lists are cached until load()
 * or forgetChoices() drops them.
 */
#include "data/teztablemodel.h"

#include "common.h"
#include "data/connection.h"
#include "data/rowwriter.h"
#include "data/sqltext.h"
#include "data/tabledefinition.h"
#include "data/tezcheckrole.h"
#include "data/tezdbdesign.h"

#include <QRegularExpression>

namespace {

// A constructor cannot return a failure, so the model gets a definition without columns. The kind
// Form makes load() succeed without a query and checkWritable() refuse writes.
std::shared_ptr<const TableDefinition> definitionOrEmpty(const QString &path)
{
    QString error;
    if (auto definition = TableDefinition::load(path, error))
        return definition;
    Connection::current().reportError(error);
    auto empty = std::make_shared<TableDefinition>();
    empty->kind = TableDefinition::Kind::Form;
    return empty;
}

/// Where the ORDER BY of a where clause starts, outside its literals; else its end.
int startOfOrder(const QString &where)
{
    static const QRegularExpression orderBy("\\border\\s+by\\b",
                                            QRegularExpression::CaseInsensitiveOption);
    // An odd number of quotes before a match means that it lies inside a literal; a doubled quote
    // adds two and keeps the count right. In "A = 'order by' ORDER BY B" the match at 5 has one
    // quote before it and is passed over, while the one at 15 has two and is taken.
    for (auto matches = orderBy.globalMatch(where); matches.hasNext();) {
        const int start = matches.next().capturedStart();
        if (where.leftRef(start).count('\'') % 2 == 0)
            return start;
    }
    return where.size();
}

/// The query with each :COLUMN replaced by the row's value.
QString fillChoiceQuery(const QString &query, const ColMgrDataList &columns, const QStringList &row)
{
    static const QRegularExpression marker(":([A-Z][A-Z0-9_]*)");
    QString filled;
    int done = 0;
    // The result is built from left to right, so a value that itself contains ":NAME" is not
    // filled again. With the choice column KIND holding "2:Pump", ":KIND" becomes '2'. A name that
    // no column has becomes ''.
    for (auto matches = marker.globalMatch(query); matches.hasNext();) {
        const QRegularExpressionMatch match = matches.next();
        const int column = columns.findCol(match.captured(1));
        const bool isChoice = column >= 0 && columns[column].isChoice();
        filled += query.midRef(done, match.capturedStart() - done);
        filled += sql("'%1'", isChoice ? Common::choiceCode(row.value(column)) : row.value(column));
        done = match.capturedEnd();
    }
    return filled + query.mid(done);
}

/// Runs \a write for each entry, all or nothing, on reused statements.
template<typename Entries, typename Write>
bool writeAll(const Entries &entries, const Write &write)
{
    if (entries.size() <= 1)
        return entries.isEmpty() || write(entries.first());

    Connection &connection = Connection::current();
    connection.beginBatch();
    const bool written =
        connection.atomically([&] { return std::all_of(entries.begin(), entries.end(), write); });
    // Runs after a failure too, so that the batch is closed on either outcome.
    connection.endBatch();
    return written;
}

} // namespace

TezTableModel::TezTableModel(const QString &definitionPath, QObject *parent)
    : TezTableModel(definitionOrEmpty(definitionPath), {}, parent)
{}

TezTableModel::TezTableModel(std::shared_ptr<const TableDefinition> definition,
                             const QString &where, QObject *parent)
    : QStandardItemModel(parent)
    , m_definition(std::move(definition))
{
    // The key comes last in every order, so that both engines list equal rows alike.
    const int orderStart = startOfOrder(where);
    // The caller's order stays in front and the key settles ties: "A = 1 ORDER BY B" with the key
    // ID gives the filter "A = 1" and the order "ORDER BY B, ID".
    const QString ownOrder = where.mid(orderStart).trimmed();
    const QStringList keys = m_definition->keyNames();
    m_filter = where.left(orderStart).trimmed();
    m_order = ownOrder.isEmpty() ? "ORDER BY " + (m_definition->order + keys).join(", ")
                                 : ownOrder + ", " + keys.join(", ");

    QStringList titles;
    for (const ColMgrData &column : getHeadCols())
        titles.append(column.title);
    setHorizontalHeaderLabels(titles);
}

QString TezTableModel::getTableName() const
{
    return m_definition->table;
}

QString TezTableModel::title() const
{
    return m_definition->title;
}

const ColMgrDataList &TezTableModel::getHeadCols() const
{
    return m_definition->columns;
}

bool TezTableModel::load(bool force)
{
    if ((m_loaded && !force) || m_definition->kind == TableDefinition::Kind::Form)
        return true;

    Connection &connection = Connection::current();
    // Rows read inside a transaction may include work that is undone later, so a rollback reads
    // them again.
    connection.onRollback(this, [this] { load(true); });
    forgetChoices();

    QList<QStringList> rows;
    // After a failure m_loaded is false, so that even a load() without force tries again.
    m_loaded = connection.select(
        sql("SELECT %1 FROM %2 %3 %4", SqlFragment{getHeadCols().names().join(',')},
            Identifier{getTableName()}, SqlFragment{whereClause()}, SqlFragment{m_order}),
        {}, rows);
    setRows(rows);
    return m_loaded;
}

void TezTableModel::unload()
{
    m_loaded = false;
    setRows({});
}

QStringList TezTableModel::getRowData(int row) const
{
    return m_rows.value(row);
}

int TezTableModel::getMaxValue(const QString &column) const
{
    const int index = getHeadCols().findCol(column);
    // Starts from the first row, not from 0, so that -5 and -3 give -3. No rows give 0. Only
    // loaded rows count; createDefaultValue() asks the database instead.
    int max = m_rows.value(0).value(index).toInt();
    for (const QStringList &row : m_rows)
        max = qMax(max, row.value(index).toInt());
    return max;
}

QStringList TezTableModel::createDefaultValue(bool numbered) const
{
    QStringList row;
    for (const ColMgrData &column : getHeadCols()) {
        if (!numbered || !column.running) {
            row.append(column.defaultValue);
            continue;
        }
        // The next number follows the highest one within the model's filter: 7 gives 8, and no
        // rows give 1. It is not reserved, so a second call before the row is stored returns the
        // same number.
        int max = 0;
        bool isNull = false;
        const bool read =
            TezDbDesign().getMax(sql("SELECT max(%1) FROM %2 %3", Identifier{column.name},
                                     Identifier{getTableName()}, SqlFragment{whereClause()}),
                                 max, isNull);
        // The sum is done in 64 bits, as a maximum of 2147483647 would overflow an int. A failed
        // query leaves the cell empty rather than offering a number that may be taken.
        row.append(read ? QString::number(qint64(max) + 1) : QString());
    }
    return row;
}

QStringList TezTableModel::createRow(const Match &values) const
{
    QStringList row;
    for (const ColMgrData &column : getHeadCols())
        row.append(values.value(column.name, column.defaultValue));
    return row;
}

QStringList TezTableModel::unwrapData(const QStringList &row) const
{
    const ColMgrDataList &columns = getHeadCols();
    QStringList stored = row;
    // The row may be shorter or longer than the definition; cells beyond the last column pass
    // unchanged. Text without a colon is taken for a bare code.
    for (int column = 0; column < qMin(row.size(), columns.size()); ++column) {
        if (columns[column].isChoice() && row[column].contains(':'))
            stored[column] = Common::choiceCode(row[column]);
    }
    return stored;
}

QStringList TezTableModel::wrapData(const QStringList &row) const
{
    // Unwrapping first keeps a row that is already in display form from getting its texts twice.
    const QStringList stored = unwrapData(row);
    QStringList shown = stored;
    for (int column = 0; column < qMin(row.size(), getHeadCols().size()); ++column)
        shown[column] = displayValue(column, stored);
    return shown;
}

QVector<Choice> TezTableModel::choices(int column, const QStringList &row, QString *error) const
{
    if (column < 0 || column >= getHeadCols().size())
        return {};
    const ColMgrData &definition = getHeadCols()[column];
    if (definition.choiceQuery.isEmpty())
        return definition.fixedChoices;

    // The filled query is the cache key: rows with the same values in the columns it names share
    // one list, and a changed value leads to another query by itself.
    const QString query = fillChoiceQuery(definition.choiceQuery, getHeadCols(), row);
    if (const auto known = m_queriedChoices.constFind(query); known != m_queriedChoices.cend())
        return *known;

    QList<QStringList> rows;
    // A failure is not cached, so the next call asks again. A caller that passes no error sees
    // just an empty list.
    if (!Connection::current().select(query, {}, rows)) {
        if (error)
            *error = Connection::current().lastError();
        return {};
    }
    QVector<Choice> found;
    for (const QStringList &each : std::as_const(rows))
        found.append({each.value(0), each.value(1)});
    if (definition.isChoice())
        m_queriedChoices.insert(query, found);
    return found;
}

void TezTableModel::forgetChoices()
{
    m_queriedChoices.clear();
}

bool TezTableModel::addRow(const QStringList &values, bool show)
{
    return addRows({values}, show);
}

bool TezTableModel::addRows(const QList<QStringList> &rows, bool show)
{
    QList<QStringList> added;
    // Each row is checked right before its insert, so the lookups see the rows already written: a
    // key given twice is refused at the second row, and a row may refer to one added before it.
    const auto add = [&](const QStringList &values) {
        const QString finding = TezCheckRole::checkTBLAppendRow(this, values);
        if (!finding.isEmpty())
            return Connection::current().reportError(finding);
        added.append(RowWriter::normalized(*m_definition, unwrapData(values)));
        return RowWriter::insert(*m_definition, added.last());
    };
    if (!checkWritable() || !writeAll(rows, add))
        return false;
    if (show && m_loaded)
        appendLoadedRows(added);
    return true;
}

bool TezTableModel::addRowsAtOnce(const QList<QStringList> &rows, bool show, int rowsPerStatement)
{
    if (!checkWritable())
        return false;
    QList<QStringList> added;
    // All rows are checked before the first is written, so unlike in addRows() the lookups do not
    // see the other new rows; a key given twice is left to the insert.
    for (const QStringList &values : rows) {
        const QString finding = TezCheckRole::checkTBLAppendRow(this, values);
        if (!finding.isEmpty())
            return Connection::current().refuse(finding);
        added.append(RowWriter::normalized(*m_definition, unwrapData(values)));
    }
    if (!Connection::current().atomically(
            [&] { return RowWriter::insertAll(*m_definition, added, rowsPerStatement); }))
        return false;
    if (show && m_loaded)
        appendLoadedRows(added);
    return true;
}

bool TezTableModel::modifyRow(int row, const QStringList &values, bool)
{
    if (!checkWritable())
        return false;
    if (row < 0 || row >= m_rows.size())
        return Connection::current().refuse(tr("记录已不存在"));
    const QString finding = TezCheckRole::checkTBLModifyRow(this, m_rows.at(row), values);
    if (!finding.isEmpty())
        return Connection::current().reportError(finding);

    const QStringList stored = RowWriter::normalized(*m_definition, unwrapData(values));
    // The row is addressed by its old key, so that an edit may change the key itself.
    if (!RowWriter::update(*m_definition, keyOf(m_rows.at(row)), stored))
        return false;
    // Must come before the assignment, as it copies m_rows.
    restoreRowsOnRollback();
    m_rows[row] = stored;
    // The whole row is announced, since the text of a choice may depend on another column.
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    return true;
}

bool TezTableModel::removeTableRows(const QList<int> &rows)
{
    QList<Match> keys;
    for (const int row : rows) {
        if (row < 0 || row >= m_rows.size())
            return Connection::current().refuse(tr("记录已不存在"));
        // Row numbers become keys before anything is deleted, since numbers shift as rows go. One
        // bad number ends the call with no row deleted.
        keys.append(keyOf(m_rows.at(row)));
    }
    return removeTableRows(keys);
}

bool TezTableModel::removeTableRows(const Match &match)
{
    return removeTableRows(QList<Match>{match});
}

bool TezTableModel::removeTableRows(const QList<Match> &matches)
{
    const auto remove = [this](const Match &match) {
        return RowWriter::remove(*m_definition, match);
    };
    if (!checkWritable() || !writeAll(matches, remove))
        return false;
    removeLoadedRows(matches);
    return true;
}

QVariant TezTableModel::data(const QModelIndex &index, int role) const
{
    // Editors get the display form as well; unwrapData() takes the text off again before a write.
    if (isLoadedCell(index) && (role == Qt::DisplayRole || role == Qt::EditRole))
        return displayValue(index.column(), m_rows.at(index.row()));
    return QStandardItemModel::data(index, role);
}

bool TezTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // A loaded value is changed with modifyRow(), which also writes the table. Other roles, such
    // as a tick, go to the items.
    if (isLoadedCell(index) && (role == Qt::DisplayRole || role == Qt::EditRole))
        return false;
    return QStandardItemModel::setData(index, value, role);
}

Qt::ItemFlags TezTableModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = QStandardItemModel::flags(index);
    if (isLoadedCell(index)) {
        flags.setFlag(Qt::ItemIsEditable,
                      !m_definition->readOnly && getHeadCols()[index.column()].editable);
    }
    return flags;
}

bool TezTableModel::isLoadedCell(const QModelIndex &index) const
{
    return index.isValid() && index.row() < m_rows.size() && index.column() < getHeadCols().size();
}

QString TezTableModel::displayValue(int column, const QStringList &row) const
{
    const QString &value = row[column];
    if (!getHeadCols()[column].isChoice())
        return value;
    // A code that the list lacks, or whose list cannot be queried, is shown bare: "1" becomes
    // "1:On" only if the list offers it.
    const QVector<Choice> offered = choices(column, row);
    for (const Choice &choice : offered) {
        if (choice.code == value)
            return value + ':' + choice.text;
    }
    return value;
}

QString TezTableModel::whereClause() const
{
    return m_filter.isEmpty() ? QString() : "WHERE " + m_filter;
}

bool TezTableModel::checkWritable() const
{
    if (m_definition->readOnly || m_definition->kind == TableDefinition::Kind::Form)
        return Connection::current().refuse(tr("%1是只读的").arg(title()));
    return true;
}

TezTableModel::Match TezTableModel::keyOf(const QStringList &row) const
{
    Match key;
    for (const int column : getHeadCols().keyIndexes())
        key.insert(getHeadCols()[column].name, row[column]);
    return key;
}

void TezTableModel::setRows(const QList<QStringList> &rows)
{
    // Views hear of one reset instead of every row.
    beginResetModel();
    {
        // The blocker's scope ends before endResetModel(), whose signal must reach the views.
        const QSignalBlocker silence(this);
        // Dropping all rows first discards the old items, and their ticks with them.
        setRowCount(0);
        m_rows = rows;
        setRowCount(rows.size());
        for (int row = 0; row < rows.size(); ++row)
            setItem(row, 0, new QStandardItem);
    }
    endResetModel();
}

void TezTableModel::appendLoadedRows(const QList<QStringList> &rows)
{
    restoreRowsOnRollback();
    for (const QStringList &row : rows) {
        // The text is in place before the item is appended, so that a view that hears of the new
        // row can read it.
        m_rows.append(row);
        appendRow(new QStandardItem);
    }
}

void TezTableModel::removeLoadedRows(const QList<Match> &matches)
{
    restoreRowsOnRollback();
    for (const Match &match : matches) {
        QVector<QPair<int, QString>> wanted;
        for (auto each = match.cbegin(); each != match.cend(); ++each)
            wanted.append({getHeadCols().findCol(each.key()), each.value()});

        // Going backwards keeps a removal from shifting rows that are still to be visited. The
        // loop does not stop at a hit, since a match on columns other than the key can fit several
        // rows.
        for (int row = m_rows.size() - 1; row >= 0; --row) {
            const auto holds = [&](const auto &pair) {
                return m_rows.at(row).at(pair.first) == pair.second;
            };
            if (std::all_of(wanted.cbegin(), wanted.cend(), holds)) {
                m_rows.removeAt(row);
                removeRow(row);
            }
        }
    }
}

void TezTableModel::restoreRowsOnRollback()
{
    if (!m_loaded)
        return;
    // The copy is taken now, so callers must come here before they change m_rows. It is cheap,
    // because Qt's lists share their data until one of them changes.
    Connection::current().onRollback(this, [this, rows = m_rows] {
        // A different number of rows needs a full reset, and an empty model has no valid index for
        // dataChanged().
        if (rows.size() != m_rows.size() || rows.isEmpty())
            return setRows(rows);
        // The same rows as before: views keep their selection.
        m_rows = rows;
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    });
}
