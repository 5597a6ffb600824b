#pragma once

#include <QString>

/// The name that a batch gives its device \a number: \a pattern with the number for each "%1".
/// Nothing else in the pattern is a marker, so "A%10" gives "A70" for 7.
QString numberedName(const QString &pattern, qint64 number);
