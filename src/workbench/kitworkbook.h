#pragma once

#include <QString>

// A kit workbook carries one kit and the complete templates that it pairs, in one sheet per table.
// Each sheet has the name of its table and the rows as they are stored.

/// Returns the reason of a failure, which leaves an existing file as it was.
QString exportPluginFile(const QString &kitTag, const QString &path);

/// Stores the whole workbook or, returning the reason, nothing. A kit or a template whose tag is
/// taken is refused.
QString importPluginFile(const QString &path);
