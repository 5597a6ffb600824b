/*
 * Fills in the number by plain replacement; QString::arg() would read "%10" as marker 10.
 */
#include "namepattern.h"

QString numberedName(const QString &pattern, qint64 number)
{
    return QString(pattern).replace("%1", QString::number(number));
}
