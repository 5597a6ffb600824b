/*
 * Judges a row before it is written and returns the first finding as text for the user. Judging
 * goes in stages: values by themselves, then tags against their owner and the table they refer to,
 * and last the key against the rows already stored. Rows are first reduced to stored form, where a
 * choice is its bare code, and compared with the old row to pick the columns to judge. Nothing is
 * kept between calls, and the lookups run on the current connection, so they see what its open
 * transaction has written.
 */
#include "data/tezcheckrole.h"

#include "common.h"
#include "data/connection.h"
#include "data/sqltext.h"
#include "data/teztablemodel.h"
#include "data/values.h"

namespace {

/// The columns that hold tags leave this much room for each name in them.
constexpr int maxNameLength = 64;

// The three texts go in with one arg() call, so a "%1" inside a title or a value is not taken for
// a place mark.
QString finding(const ColMgrData &column, const QString &text)
{
    return TezCheckRole::tr("%1(%2)%3").arg(column.title, column.name, text);
}

// Counts a surrogate pair once: "a" followed by an emoji is three UTF-16 units but two characters.
int characterCount(const QString &text)
{
    return int(
        std::count_if(text.begin(), text.end(), [](QChar each) { return !each.isLowSurrogate(); }));
}

QString checkText(const ColMgrData &column, const QString &value)
{
    if (value.isEmpty() && (column.required || column.key))
        return TezCheckRole::tr("不能为空");
    if (characterCount(value) > column.length)
        return TezCheckRole::tr("不能超过%1个字符").arg(column.length);
    if (const auto code = Common::unstorableCharacter(value))
        return TezCheckRole::tr("含有无法保存的字符 %1").arg(Common::codePointText(*code));
    if (column.plainName && value.contains('.'))
        return TezCheckRole::tr("不能含有\".\"");
    if (const auto code = column.plainName ? Common::characterBarredFromName(value) : std::nullopt)
        return TezCheckRole::tr("不能含有控制字符或不可见字符 %1")
            .arg(Common::codePointText(*code));
    return {};
}

QString checkNumber(const ColMgrData &column, const QString &value)
{
    if (plainNumber(column.type, value))
        return {};
    return column.type == ColMgrData::Type::Real ? TezCheckRole::tr("必须是数字")
                                                 : TezCheckRole::tr("必须是有效范围内的整数");
}

QString checkTag(const ColMgrData &column, const QString &tag, const QString &owner)
{
    // A column with neither a step count nor an owner is not a tag and passes through all the
    // checks below.
    const bool isTag = column.tagSteps > 0 || !column.owner.isEmpty();
    if (const auto code = isTag ? Common::characterBarredFromName(tag) : std::nullopt)
        return TezCheckRole::tr("中的名称不能含有控制字符或不可见字符 %1")
            .arg(Common::codePointText(*code));
    if (column.tagSteps > 0) {
        // The count must match exactly and no step may be empty: with tagSteps 2, "a.b" passes,
        // while "a", "a.b.c" and "a." are refused.
        const QStringList steps = tag.split('.');
        if (steps.size() != column.tagSteps || steps.contains(QString()))
            return TezCheckRole::tr("中的名称不能为空, 也不能含有\".\"");
    }
    if (column.owner.isEmpty())
        return {};

    // After the owner's tag and a dot comes a single step. With the owner "st.d1", "st.d1.p"
    // leaves the name "p", while "st.d1.p.q" leaves "p.q" and is refused for its dot.
    if (!tag.startsWith(owner + '.'))
        return TezCheckRole::tr("必须以\"%1.\"开头").arg(owner);
    const QString name = tag.mid(owner.size() + 1);
    if (name.isEmpty() || name.contains('.'))
        return TezCheckRole::tr("中的名称不能为空, 也不能含有\".\"");
    if (characterCount(name) > maxNameLength)
        return TezCheckRole::tr("中的名称不能超过%1个字符").arg(maxNameLength);
    return {};
}

/// Returns the reason if the table cannot be asked.
QString lookUp(const QString &table, const QStringList &columns, const QStringList &values,
               bool &found)
{
    QVariantList bound;
    for (const QString &value : values)
        bound.append(boundText(value));

    Connection &connection = Connection::current();
    QList<QStringList> rows;
    // The join supplies all but the end of the last comparison, which the template adds: A and B
    // become "A = ? AND B = ?". The names are part of the SQL text, so they must come from a
    // definition or the code; the values are bound.
    if (!connection.select(sql("SELECT 1 FROM %1 WHERE %2 = ?", Identifier{table},
                               SqlFragment{columns.join(" = ? AND ")}),
                           bound, rows))
        return connection.lastError();
    found = !rows.isEmpty();
    return {};
}

QString checkInRow(const ColMgrDataList &columns, int index, const QStringList &row)
{
    const ColMgrData &column = columns[index];
    const QString owner = column.owner.isEmpty() ? QString() : columns.valueIn(row, column.owner);
    if (const QString text = checkTag(column, row[index], owner); !text.isEmpty())
        return finding(column, text);
    if (column.existsIn.isEmpty())
        return {};

    bool found = false;
    const QString error = lookUp(column.existsIn, {"TAG_NAME"}, {row[index]}, found);
    // The error is empty when the tag was found; otherwise it is the database's reason, which is
    // passed on without naming the column.
    if (!error.isEmpty() || found)
        return error;
    return finding(column, TezCheckRole::tr("\"%1\"不存在").arg(row[index]));
}

/// Whether an edit from \a oldRow to \a row can change what a column is judged on: its own value,
/// its owner's, or one that its choices are queried with. In a new row every column is new.
bool isTouched(const ColMgrDataList &columns, int index, const QStringList &oldRow,
               const QStringList &row)
{
    if (oldRow.isEmpty())
        return true;
    const ColMgrData &column = columns[index];
    for (int other = 0; other < columns.size(); ++other) {
        const QString &name = columns[other].name;
        if (row.value(other) != oldRow.value(other)
            && (other == index || name == column.owner || column.choiceQuery.contains(':' + name)))
            return true;
    }
    return false;
}

QString checkKeyIsFree(const TezTableModel *model, const QStringList &oldRow,
                       const QStringList &row)
{
    const ColMgrDataList &columns = model->getHeadCols();
    const QVector<int> keys = columns.keyIndexes();
    QStringList names;
    QStringList values;
    bool changed = oldRow.isEmpty();
    for (const int index : keys) {
        names.append(columns[index].name);
        values.append(row[index]);
        changed = changed || row[index] != oldRow.value(index);
    }
    // An edit that keeps its key must stop here, or the lookup would find the row itself and call
    // the key taken.
    if (keys.isEmpty() || !changed)
        return {};

    bool found = false;
    const QString error = lookUp(model->getTableName(), names, values, found);
    // Covers both a free key, where the error is empty, and a failed query.
    if (!found)
        return error;
    return finding(columns[keys.last()], TezCheckRole::tr("\"%1\"已存在").arg(values.join(", ")));
}

} // namespace

QString TezCheckRole::checkValue(const TezTableModel *model, int column, const QStringList &row)
{
    const ColMgrData &definition = model->getHeadCols().at(column);
    const QString value =
        definition.isChoice() ? Common::choiceCode(row.value(column)) : row.value(column);

    const QString text =
        definition.isNumber() ? checkNumber(definition, value) : checkText(definition, value);
    if (!text.isEmpty())
        return finding(definition, text);
    if (!definition.isChoice())
        return {};

    QString error;
    // The whole row goes along because the list may be queried with values of other columns.
    const QVector<Choice> choices = model->choices(column, row, &error);
    if (!error.isEmpty())
        return error;
    const auto isValue = [&](const Choice &choice) { return choice.code == value; };
    if (std::none_of(choices.begin(), choices.end(), isValue))
        return finding(definition, tr("不能是\"%1\", 请从列表中选择").arg(value));
    return {};
}

QString TezCheckRole::checkChangedValue(const TezTableModel *model, int column,
                                        const QStringList &oldRow, const QStringList &row)
{
    // Both rows are reduced to stored form first, so that "1:On" against "1" is not a change.
    if (!isTouched(model->getHeadCols(), column, model->unwrapData(oldRow), model->unwrapData(row)))
        return {};
    return checkValue(model, column, row);
}

QString TezCheckRole::checkTBLAppendRow(const TezTableModel *model, const QStringList &values)
{
    return checkTBLModifyRow(model, {}, values);
}

QString TezCheckRole::checkTBLModifyRow(const TezTableModel *model, const QStringList &oldValues,
                                        const QStringList &newValues)
{
    const ColMgrDataList &columns = model->getHeadCols();
    // The checks below index the row by column number, so the count must match first.
    if (newValues.size() != columns.size())
        return tr("记录的列数与表定义不符");

    const QStringList oldRow = model->unwrapData(oldValues);
    const QStringList row = model->unwrapData(newValues);
    QVector<int> judged;
    for (int column = 0; column < columns.size(); ++column) {
        if (isTouched(columns, column, oldRow, row))
            judged.append(column);
    }
    QString text;
    // Values are judged in a pass of their own, so a wrong type or length in a late column is told
    // before a missing owner in an early one.
    for (auto column = judged.cbegin(); text.isEmpty() && column != judged.cend(); ++column)
        text = checkValue(model, *column, row);
    for (auto column = judged.cbegin(); text.isEmpty() && column != judged.cend(); ++column)
        text = checkInRow(columns, *column, row);
    // The key lookup is left for last, when its changed parts are known to be storable.
    return text.isEmpty() ? checkKeyIsFree(model, oldRow, row) : text;
}
