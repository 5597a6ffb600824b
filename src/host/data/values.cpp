/*
 * Brings numbers from the database and numbers given as text to one plain decimal form, so that
 * equal numbers compare equal as texts. valueText() goes by the variant's type and plainNumber()
 * by the column's. Both end in integerText() or realText().
 */
#include "data/values.h"

#include <QLocale>
#include <QVariant>

#include <cmath>

namespace {

QString integerText(qint64 number)
{
    // Most numbers in a table are flags and codes: sharing their texts keeps big views small.
    static const QStringList shared = [] {
        QStringList texts;
        for (int value = -1; value < 256; ++value)
            texts.append(QString::number(value));
        return texts;
    }();
    const bool isShared = number >= -1 && number < shared.size() - 1;
    return isShared ? shared.at(int(number) + 1) : QString::number(number);
}

QString realText(double number)
{
    // Below 1e15 a whole double fits qint64 exactly, so 2.0 gives "2"; NaN and infinity fail the
    // first test and never reach the cast.
    if (std::abs(number) < 1e15 && number == std::trunc(number))
        return integerText(qint64(number));
    return QString::number(number, 'f', QLocale::FloatingPointShortest);
}

} // namespace

QString valueText(const QVariant &value)
{
    if (value.isNull())
        return {};
    switch (value.userType()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
        return integerText(value.toLongLong());
    case QMetaType::Double:
        return realText(value.toDouble());
    default:
        return value.toString();
    }
}

std::optional<QString> plainNumber(ColMgrData::Type type, const QString &text)
{
    bool ok = false;
    if (type == ColMgrData::Type::Real) {
        const double number = text.toDouble(&ok);
        return ok && std::isfinite(number) ? std::optional(realText(number)) : std::nullopt;
    }
    // toInt() fails outside 32 bits, so "3000000000" is no Integer but passes as a wider type.
    const qint64 number =
        type == ColMgrData::Type::Integer ? text.toInt(&ok) : text.toLongLong(&ok);
    return ok ? std::optional(integerText(number)) : std::nullopt;
}
