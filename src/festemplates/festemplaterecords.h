#pragma once

#include <QString>

class TezTableModel;

/// The records of the front-end templates, in fes_dev_temp_def.
namespace FesTemplateRecords {

constexpr char definition[] = "FES_DEV_TEMP_DEF.xml";

/// The view of the records with that tag, freshly read; null when it cannot be read.
TezTableModel *modelOf(const QString &tag);
/// False when the query fails.
bool find(const QString &tag, bool &exists);

} // namespace FesTemplateRecords
