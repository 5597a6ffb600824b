/*
 * Builds the validator's expression from a pattern, taken as it stands or, after the forbidding
 * prefix, turned into a negated character class.
 */
#include "widgets/tezregexpvalidator.h"

namespace {

QRegularExpression expressionFor(const QString &pattern)
{
    const QString forbidding = "禁止:";
    if (!pattern.startsWith(forbidding))
        return QRegularExpression(pattern);

    // Escaping keeps "]" or "-" literal inside the class. With nothing forbidden, "[^]*" would be
    // no valid expression.
    const QString forbidden = QRegularExpression::escape(pattern.mid(forbidding.size()));
    return QRegularExpression(forbidden.isEmpty() ? ".*" : "[^" + forbidden + "]*");
}

} // namespace

TezRegExpValidator::TezRegExpValidator(const QString &pattern, QObject *parent)
    : QRegularExpressionValidator(expressionFor(pattern), parent)
{}
