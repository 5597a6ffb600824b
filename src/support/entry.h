#pragma once

#include <QString>

/// A kit or a template, as a list, a dialog or a workbook names it.
struct Entry
{
    QString tag;
    QString description;
};
