/*
 * Runs statements given by the caller, or built here from a tag or an id, and hands the results
 * over as text. Three helpers carry most of the work: one splits a result into a list per column,
 * one copies a single record into separate variables, and one passes two named columns of each row
 * to a callback. The class keeps no state; the connection is fetched again for each query, so the
 * statements take part in whatever transaction the calling thread has open.
 */
#include "data/tezdbdesign.h"

#include "data/connection.h"
#include "data/sqltext.h"
#include "tr.h"

#include <QComboBox>
#include <QListWidgetItem>

namespace {

// The lists are emptied even when the query fails, so that they do not keep an earlier result. A
// row with fewer columns than there are lists adds empty text, which keeps the lists equally long
// and their positions in step.
bool readColumns(const QString &statement, const QVector<QStringList *> &columns)
{
    QList<QStringList> rows;
    const bool read = Connection::current().select(statement, {}, rows);
    for (int column = 0; column < columns.size(); ++column) {
        columns[column]->clear();
        for (const QStringList &row : std::as_const(rows))
            columns[column]->append(row.value(column));
    }
    return read;
}

// The pointers follow the order of the SELECT list. On failure or without a record the variables
// keep what they held; of several records the first counts.
bool readRecord(const QString &statement, const QVector<QString *> &values)
{
    QList<QStringList> rows;
    if (!Connection::current().select(statement, {}, rows) || rows.isEmpty())
        return false;
    for (int column = 0; column < values.size(); ++column)
        *values[column] = rows.first().value(column);
    return true;
}

bool forEachPair(const QString &statement, const QString &textColumn, const QString &dataColumn,
                 const std::function<void(const QString &, const QString &)> &take)
{
    QList<QStringList> rows;
    QStringList names;
    if (!Connection::current().select(statement, {}, rows, &names))
        return false;
    // The columns are found by name, so their place in the SELECT does not matter. A name that the
    // result lacks gives -1, which value() turns into empty text rather than a failure.
    const int text = names.indexOf(textColumn);
    const int data = names.indexOf(dataColumn);
    for (const QStringList &row : std::as_const(rows))
        take(row.value(text), row.value(data));
    return true;
}

} // namespace

bool TezDbDesign::getRows(const QString &statement, QList<QStringList> &rows) const
{
    return Connection::current().select(statement, {}, rows);
}

bool TezDbDesign::getRows(const QString &statement, const QVariantList &values,
                          QList<QStringList> &rows) const
{
    return Connection::current().select(statement, values, rows);
}

bool TezDbDesign::getOneColumnResult(const QString &statement, QStringList &first) const
{
    return readColumns(statement, {&first});
}

bool TezDbDesign::getTwoColumnResult(const QString &statement, QStringList &first,
                                     QStringList &second) const
{
    return readColumns(statement, {&first, &second});
}

bool TezDbDesign::getThreeColumnResult(const QString &statement, QStringList &first,
                                       QStringList &second, QStringList &third) const
{
    return readColumns(statement, {&first, &second, &third});
}

// A failed query and an absent row are told apart by the return value, not by exists.
bool TezDbDesign::isExist(const QString &statement, bool &exists) const
{
    QList<QStringList> rows;
    const bool read = getRows(statement, rows);
    exists = !rows.isEmpty();
    return read;
}

bool TezDbDesign::isExistTag(const QString &table, const QString &tag, bool &exists) const
{
    return isExist(sql("SELECT 1 FROM %1 WHERE TAG_NAME = '%2'", Identifier{table}, tag), exists);
}

bool TezDbDesign::getMax(const QString &statement, int &max, bool &isNull) const
{
    QStringList values;
    const bool read = getOneColumnResult(statement, values);
    // max() over no rows still returns one row, holding NULL, which arrives as empty text: isNull
    // is set and max is 0. A real maximum of 0 arrives as "0" and leaves isNull false.
    isNull = values.value(0).isEmpty();
    max = values.value(0).toInt();
    return read;
}

QList<QListWidgetItem *> TezDbDesign::getSqlItems(const QString &statement,
                                                  const QString &textColumn,
                                                  const QString &dataColumn, bool withToolTip) const
{
    QList<QListWidgetItem *> items;
    // The helper's result is not passed on, so an empty list stands for no rows as well as for a
    // failed query.
    forEachPair(statement, textColumn, dataColumn, [&](const QString &text, const QString &data) {
        auto item = new QListWidgetItem(text);
        item->setData(Qt::UserRole, data);
        if (withToolTip)
            item->setToolTip(data);
        items.append(item);
    });
    return items;
}

bool TezDbDesign::getSqlInfoToCombobox(const QString &statement, const QString &textColumn,
                                       const QString &dataColumn, QComboBox *combo) const
{
    // Entries already in the box stay. The first entry added to an empty box becomes the current
    // one, which emits currentIndexChanged().
    return forEachPair(
        statement, textColumn, dataColumn,
        [combo](const QString &text, const QString &data) { combo->addItem(text, data); });
}

bool TezDbDesign::getLoactionTagName(const QString &locationId, QString &description,
                                     QString &tag) const
{
    return readRecord(
        sql("SELECT DESCRIPTION, TAG_NAME FROM sys_model_location_info WHERE LOCATION_ID = '%1'",
            locationId),
        {&description, &tag});
}

bool TezDbDesign::getSubSysTemTagName(const QString &subsystemId, QString &tag) const
{
    return readRecord(
        sql("SELECT TAG_NAME FROM sys_model_sub_system_info WHERE SUB_SYSTEM_ID = '%1'",
            subsystemId),
        {&tag});
}

bool TezDbDesign::getRtuDesc(const QString &rtuTag, QString &description, QString &rtuNo,
                             QString &locationId, QString &subsystemId) const
{
    return readRecord(sql("SELECT DESCRIPTION, RTU_NO, LOCATION_ID, SUB_SYSTEM FROM fes_rtu_para "
                          "WHERE TAG_NAME = '%1'",
                          rtuTag),
                      {&description, &rtuNo, &locationId, &subsystemId});
}

bool TezDbDesign::getChannelInfo(const QString &channelTag, QString &locationId,
                                 QString &subsystemId, QString &channelNo) const
{
    // The ids come before the number here, unlike in getRtuDesc(). The SELECT list and the
    // pointers are matched by position, so they must be changed together.
    return readRecord(
        sql("SELECT LOCATION_ID, SUB_SYSTEM, CHAN_NO FROM fes_channel_para WHERE TAG_NAME = '%1'",
            channelTag),
        {&locationId, &subsystemId, &channelNo});
}

bool TezDbDesign::isExistDevTemp(const QString &templateTag, bool &exists) const
{
    return isExistTag("dev_temp_def", templateTag, exists);
}

bool TezDbDesign::isExistDevTempInDevInfo(const QString &templateTag, bool &exists) const
{
    return isExist(sql("SELECT 1 FROM dev_info WHERE DEV_TP_NAME = '%1' LIMIT 1", templateTag),
                   exists);
}

bool TezDbDesign::isExistFesDevByTemp(const QString &templateTag, QStringList &lines) const
{
    QList<QStringList> rtus;
    // The left join keeps an RTU tag that has no row in fes_rtu_para, with a NULL description.
    // Grouping gives one row per RTU however many devices it has, and max() picks one description
    // for the group.
    const bool read =
        getRows(sql("SELECT d.RTU_TAG, max(r.DESCRIPTION) FROM fes_dev_info d "
                    "LEFT JOIN fes_rtu_para r ON r.TAG_NAME = d.RTU_TAG "
                    "WHERE d.DEV_TP_NAME = '%1' GROUP BY d.RTU_TAG ORDER BY d.RTU_TAG",
                    templateTag),
                rtus);
    lines.clear();
    // An RTU "st.r1" described as "Pump" reads "Pump (st.r1)"; without a description the tag
    // stands alone.
    for (const QStringList &rtu : std::as_const(rtus))
        lines.append(rtu[1].isEmpty() ? rtu[0] : Tr::tr("%1 (%2)").arg(rtu[1], rtu[0]));
    // True with no lines means that no RTU has devices made from the template.
    return read;
}
