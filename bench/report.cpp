/*
 * Turns measured figures into Markdown text. The table grows line by line: a cost line for a step
 * that is shown, then a growth line and a statement line where its goals ask for them. Steps and
 * figures are joined by position, so each engine needs a figure for each step, in the same order.
 * A goal of zero counts as not set.
 */
#include "report.h"

namespace {

QString line(const QStringList &cells)
{
    return "| " + cells.join(" | ") + " |\n";
}

// Compares the unrounded value, so 10.004 s against a limit of 10 reads "10.00 s (missed)". A
// limit of 0 marks nothing.
QString cell(double value, int decimals, const QString &unit, double limit)
{
    const QString text = QString::number(value, 'f', decimals) + ' ' + unit;
    return limit > 0 && value > limit ? "**" + text + " (missed)**" : text;
}

QString goalText(const Goal &goal)
{
    QStringList limits;
    if (goal.seconds > 0)
        limits.append(QString("%1 s").arg(goal.seconds));
    if (goal.megabytes > 0)
        limits.append(QString("%1 MB").arg(goal.megabytes));
    return limits.join(", ");
}

QString head(const QVector<EngineFigures> &engines)
{
    QStringList titles{"operation"};
    for (const EngineFigures &each : engines)
        titles += {each.engine, "peak memory"};
    // Each engine takes two columns, so the other lines must add two cells per engine as well: two
    // engines make six columns.
    return line(titles << "goal") + "|---|" + QString("--:|--:|").repeated(engines.size())
           + "---|\n";
}

// The allowance stretches the time but not the memory: with an allowance of 2, a goal of 10 s is
// missed above 20 s. The goal column still shows 10 s.
QString costLine(const Step &step, int index, const QVector<EngineFigures> &engines)
{
    QStringList cells{step.title};
    for (const EngineFigures &each : engines) {
        const Figure &figure = each.figures[index];
        cells += {cell(figure.seconds, 2, "s", step.goal.seconds * each.allowance),
                  cell(figure.megabytes, 0, "MB", step.goal.megabytes)};
    }
    return line(cells << goalText(step.goal));
}

// The allowance does not apply here. The empty cell fills the engine's memory column.
QString statementLine(const Step &step, int index, const QVector<EngineFigures> &engines)
{
    QStringList cells{"the longest single statement of the larger"};
    for (const EngineFigures &each : engines) {
        cells += {cell(each.figures[index].statementSeconds, 2, "s", step.goal.statementSeconds),
                  QString()};
    }
    return line(cells << QString("%1 s").arg(step.goal.statementSeconds));
}

// Divides by the time of the step just before, so a step with this goal cannot come first and has
// to follow its smaller counterpart. 45 s after 9 s gives 5.0 times.
QString growthLine(const Step &step, int index, const QVector<EngineFigures> &engines)
{
    QStringList cells{"the larger of these two against the smaller"};
    for (const EngineFigures &each : engines) {
        const double growth = each.figures[index].seconds / each.figures[index - 1].seconds;
        cells += {cell(growth, 1, "times", step.goal.timesPrevious), QString()};
    }
    return line(cells << QString("%1 times").arg(step.goal.timesPrevious));
}

} // namespace

QString markdownTable(const QVector<Step> &steps, const QVector<EngineFigures> &engines)
{
    QString table = head(engines);
    // A step without a title or with a pool gets no cost line but keeps its index, by which the
    // figures are found.
    for (int index = 0; index < steps.size(); ++index) {
        if (!steps[index].title.isEmpty() && steps[index].pool.isEmpty())
            table += costLine(steps[index], index, engines);
        if (steps[index].goal.timesPrevious > 0)
            table += growthLine(steps[index], index, engines);
        if (steps[index].goal.statementSeconds > 0)
            table += statementLine(steps[index], index, engines);
    }
    return table;
}

QString longestStatements(const QVector<Step> &steps, const QVector<EngineFigures> &engines)
{
    QString text;
    for (int index = 0; index < steps.size(); ++index) {
        if (steps[index].goal.statementSeconds <= 0)
            continue;
        QStringList statements;
        for (const EngineFigures &each : engines)
            statements.append(QString("%1 `%2…`").arg(each.engine, each.figures[index].statement));
        // Both texts go into one arg() call, so that a %1 within a statement is not taken for a
        // placeholder.
        text += QString("\nThe longest statement of \"%1\": %2.\n")
                    .arg(steps[index].title, statements.join(", "));
    }
    return text;
}
