#include "widgets/heldedits.h"

#include "data/teztabledatamgr.h"
#include "data/teztablemodel.h"
#include "tr.h"
#include "widgets/trackedrow.h"

namespace {

QString keyText(const QStringList &key)
{
    return key.join(" / ");
}

} // namespace

bool HeldEdits::isEmpty() const
{
    return pending().isEmpty();
}

int HeldEdits::rowCount() const
{
    int count = 0;
    for (const ModelEdits &edits : pending())
        count += edits.rows.size();
    return count;
}

void HeldEdits::hold(TezTableModel *model, int row, int column, const QString &value)
{
    const QStringList key = rowKey(model, row);
    QMap<QStringList, Cells> &rows = editsOf(model).rows;
    if (value == model->getRowData(row).value(column))
        rows[key].remove(column);
    else
        rows[key].insert(column, value);
    if (rows[key].isEmpty())
        rows.remove(key);
}

bool HeldEdits::isHeld(const TezTableModel *model, int row, int column) const
{
    return cellsOf(model, row).contains(column);
}

QStringList HeldEdits::editedRow(const TezTableModel *model, int row) const
{
    QStringList values = model->getRowData(row);
    const Cells cells = cellsOf(model, row);
    for (auto cell = cells.begin(); cell != cells.end(); ++cell)
        values[cell.key()] = *cell;
    return values;
}

bool HeldEdits::reload()
{
    const QList<ModelEdits> models = pending();
    return std::all_of(models.begin(), models.end(),
                       [](const ModelEdits &edits) { return edits.model->load(true); });
}

QStringList HeldEdits::lostRows() const
{
    QStringList keys;
    for (ModelEdits edits : pending()) {
        for (int row = 0; row < edits.model->rowCount(); ++row)
            edits.rows.remove(rowKey(edits.model, row));
        for (const QStringList &key : edits.rows.keys())
            keys.append(keyText(key));
    }
    return keys;
}

QString HeldEdits::save(TezTableModel *rewritten)
{
    TezTableDataMgr *db = TezTableDataMgr::getInstance();
    QString error;
    const bool saved = db->atomically([&] {
        if (rewritten)
            error = write(editsOf(rewritten), true);
        for (const ModelEdits &edits : pending()) {
            if (error.isEmpty() && edits.model != rewritten)
                error = write(edits, false);
        }
        return error.isEmpty();
    });
    if (!saved)
        return error.isEmpty() ? db->lastError() : error;
    clear();
    return {};
}

HeldEdits::ModelEdits &HeldEdits::editsOf(TezTableModel *model)
{
    for (ModelEdits &edits : m_models) {
        if (edits.model == model)
            return edits;
    }
    m_models.append(ModelEdits{model, {}});
    return m_models.last();
}

HeldEdits::Cells HeldEdits::cellsOf(const TezTableModel *model, int row) const
{
    for (const ModelEdits &edits : m_models) {
        if (edits.model == model)
            return edits.rows.value(rowKey(model, row));
    }
    return {};
}

QList<HeldEdits::ModelEdits> HeldEdits::pending() const
{
    QList<ModelEdits> models;
    for (const ModelEdits &edits : m_models) {
        if (edits.model && !edits.rows.isEmpty())
            models.append(edits);
    }
    return models;
}

QString HeldEdits::write(const ModelEdits &edits, bool allRows) const
{
    TezTableModel *model = edits.model;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QStringList key = rowKey(model, row);
        if (!allRows && !edits.rows.contains(key))
            continue;
        if (!model->modifyRow(row, editedRow(model, row), true))
            return Tr::tr("%1:%2").arg(keyText(key), TezTableDataMgr::getInstance()->lastError());
    }
    return {};
}
