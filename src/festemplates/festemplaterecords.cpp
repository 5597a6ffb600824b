/*
 * Looks up templates by tag, either as a model of the record or as an existence test.
 */
#include "festemplaterecords.h"

#include "data/tezdbdesign.h"
#include "records.h"

TezTableModel *FesTemplateRecords::modelOf(const QString &tag)
{
    return createRecordModel(definition, tag);
}

bool FesTemplateRecords::find(const QString &tag, bool &exists)
{
    return TezDbDesign().isExistTag("fes_dev_temp_def", tag, exists);
}
