#pragma once

#include <QStringList>
#include <QVector>

/// One of the values that a column offers.
struct Choice
{
    QString code;
    QString text;
};

/// One column of a table definition.
struct ColMgrData
{
    enum class Type { Text, Integer, BigInteger, Real };

    QString name;
    QString title;
    Type type = Type::Text;
    /// The most characters that a text may have.
    int length = 0;
    QString defaultValue;

    bool key = false;
    bool required = false;
    bool editable = true;
    /// The empty text is stored as NULL.
    bool nullable = false;
    /// A new row takes the highest number of its view plus 1.
    bool running = false;
    /// The value becomes one step of a tag path, so it has no dot.
    bool plainName = false;
    /// The value is a tag of so many steps, none of them empty; 0 for any other value.
    int tagSteps = 0;
    /// The value is a tag: the value of this other column, a dot and a name.
    QString owner;
    /// The value is the TAG_NAME of a row of this table.
    QString existsIn;

    /// What the column offers: a fixed list, or a query for code and text in which :COLUMN stands
    /// for another value of the row.
    QVector<Choice> fixedChoices;
    QString choiceQuery;
    /// The choices are only suggestions: the bare value is shown and any value is accepted.
    bool reference = false;

    bool isNumber() const { return type != Type::Text; }
    bool offersChoices() const { return !fixedChoices.isEmpty() || !choiceQuery.isEmpty(); }
    /// The value must be one of the choices and is shown as "code:text".
    bool isChoice() const { return offersChoices() && !reference; }
};

/// The columns of a table model, in the order of the values in its rows.
class ColMgrDataList : public QVector<ColMgrData>
{
public:
    /// The index of a column in a row, or -1.
    int findCol(const QString &name) const;
    /// False also for a column that the list lacks.
    bool isColEdit(const QString &name) const;

    QStringList names() const;
    /// The indexes of the columns that identify a row.
    QVector<int> keyIndexes() const;

    /// The value of a column in \a row; empty for a column that the list lacks.
    QString valueIn(const QStringList &row, const QString &name) const;
    /// Sets the value of a column in \a row; false for a column that the list lacks.
    bool setValueIn(QStringList &row, const QString &name, const QString &value) const;
};
