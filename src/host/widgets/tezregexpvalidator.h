#pragma once

#include <QRegularExpressionValidator>

/// Accepts what a regular expression matches or, for the pattern "禁止:" followed by characters,
/// every text that has none of them.
class TezRegExpValidator : public QRegularExpressionValidator
{
    Q_OBJECT

public:
    explicit TezRegExpValidator(const QString &pattern, QObject *parent = nullptr);
};
