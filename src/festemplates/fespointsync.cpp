#include "fespointsync.h"

#include "data/sqltext.h"
#include "data/teztabledatamgr.h"
#include "data/teztablemodel.h"
#include "instancecolumns.h"
#include "pointkinds.h"

namespace {

TezTableDataMgr *db()
{
    return TezTableDataMgr::getInstance();
}

const FesKindInfo *kindOf(const TezTableModel &model)
{
    return fesKindOfRow(model.getTableName(),
                        model.getHeadCols().valueIn(model.getRowData(0), "POINT_TYPE"));
}

/// What the columns of a new instance row take from the template row t and the device d: the tags,
/// the number, and whatever they have under the same name. The others get their defaults. Empty
/// when a definition cannot be read.
QMap<QString, QString> newRowValues(const FesKindInfo &kind)
{
    QMap<QString, QString> values =
        inheritedValues(kind.instanceTable, kind.templateTable, "fes_dev_info");
    if (values.isEmpty())
        return {};

    values["DEV_TAG"] = "d.TAG_NAME";
    values[kind.linkColumn] = "t.TAG_NAME";
    if (kind.isNumbered()) {
        values["DOT_NO"] = "d.DOT_NO";
        values["TAG_NAME"] = "concat(d.RTU_TAG, '.', d.DOT_NO)";
    } else {
        values["TAG_NAME"] = "concat(d.TAG_NAME, '.', getAfterLastDot(t.TAG_NAME))";
    }
    return values;
}

/// Selects the devices' records and, for a kind with numbers, a free DOT_NO for each.
QString selectDevices(const FesKindInfo &kind, const QStringList &devices)
{
    // Whether getMaxRtuDotNo() sees the rows of its own statement depends on the plan, so several
    // devices of one RTU could get the same number from it.
    const QString number =
        sql(", (SELECT coalesce(max(p.DOT_NO), -1) FROM %1 p WHERE p.RTU_TAG = f.RTU_TAG)"
            " + row_number() OVER (PARTITION BY f.RTU_TAG ORDER BY f.TAG_NAME) AS DOT_NO",
            Identifier{kind.instanceTable});
    return sql("SELECT f.*%1 FROM fes_dev_info f WHERE f.TAG_NAME IN (%2)",
               SqlFragment{kind.isNumbered() ? number : QString()}, devices);
}

} // namespace

FesPointSync::FesPointSync(TezTableModel &model, const QStringList &devices)
    : m_model(model)
    , m_devices(devices)
    , m_kind(kindOf(model))
{}

bool FesPointSync::add(int row) const
{
    const QMap<QString, QString> values = m_kind ? newRowValues(*m_kind) : QMap<QString, QString>();
    if (values.isEmpty() || !requireTemplateRow(m_kind->templateTable, tagOf(row)))
        return false;
    return db()->executeOnly(
        sql("INSERT INTO %1 (%2) SELECT %3 FROM (%4) d CROSS JOIN %5 t WHERE t.TAG_NAME = '%6';",
            Identifier{m_kind->instanceTable}, SqlFragment{values.keys().join(", ")},
            SqlFragment{values.values().join(", ")}, SqlFragment{selectDevices(*m_kind, m_devices)},
            Identifier{m_kind->templateTable}, tagOf(row)));
}

bool FesPointSync::remove(int row) const
{
    const auto removeFrom = [](const QString &table, const QString &where) {
        return db()->executeOnly(
            sql("DELETE FROM %1 WHERE %2;", Identifier{table}, SqlFragment{where}));
    };
    const QString tag = tagOf(row);
    if (m_kind && !m_devices.isEmpty() && !removeFrom(m_kind->instanceTable, madeFrom(tag)))
        return false;
    return removeFrom(m_model.getTableName(), sqlEquals("TAG_NAME", tag));
}

bool FesPointSync::canPush(int column) const
{
    QString name = m_model.getHeadCols().at(column).name;
    return !getSyncTables(name).isEmpty();
}

bool FesPointSync::push(int row, const QList<int> &columns) const
{
    const QStringList values = m_model.getRowData(row);
    QStringList assignments;
    for (const int column : columns) {
        QString name = m_model.getHeadCols().at(column).name;
        if (!getSyncTables(name).isEmpty())
            assignments.append(sqlEquals(name, values.value(column)));
    }
    return assignments.isEmpty() || update(tagOf(row), assignments);
}

bool FesPointSync::modify(int row, const QStringList &values, const QList<int> &columns) const
{
    const QString oldTag = tagOf(row);
    const bool stored = db()->atomically([&] {
        return m_model.modifyRow(row, values, false) && renamePointRefs(oldTag, tagOf(row));
    });
    return stored && push(row, columns);
}

/// The instance table that mirrors a template column, or none. \a column gets its name there.
QStringList FesPointSync::getSyncTables(QString &column) const
{
    static const QMap<QString, QString> renamed{{"REVISE", "BASE"}, {"RATIO", "COEFF"}};
    column = renamed.value(column, column);
    if (!m_kind || column == "TAG_NAME" || !columnsOf(m_kind->instanceTable).isColEdit(column))
        return {};
    return {m_kind->instanceTable};
}

bool FesPointSync::renamePointRefs(const QString &oldTag, const QString &newTag) const
{
    if (!m_kind || newTag == oldTag)
        return true;
    QStringList assignments{sqlEquals(m_kind->linkColumn, newTag)};
    if (!m_kind->isNumbered())
        assignments.append(sql("TAG_NAME = concat(DEV_TAG, '.', getAfterLastDot('%1'))", newTag));
    return update(oldTag, assignments);
}

bool FesPointSync::update(const QString &tag, const QStringList &assignments) const
{
    if (m_devices.isEmpty())
        return true;
    return db()->executeOnly(sql("UPDATE %1 SET %2 WHERE %3;", Identifier{m_kind->instanceTable},
                                 SqlFragment{assignments.join(", ")}, SqlFragment{madeFrom(tag)}));
}

/// The condition that selects the rows which the devices have from the template row \a tag.
QString FesPointSync::madeFrom(const QString &tag) const
{
    return sql("%1 = '%2' AND DEV_TAG IN (%3)", Identifier{m_kind->linkColumn}, tag, m_devices);
}

QString FesPointSync::tagOf(int row) const
{
    return m_model.getHeadCols().valueIn(m_model.getRowData(row), "TAG_NAME");
}
