#include "festemplaterecords.h"

#include "common.h"
#include "data/sqltext.h"
#include "data/tezdbdesign.h"
#include "data/teztabledatamgr.h"

TezTableModel *FesTemplateRecords::modelOf(const QString &tag)
{
    return TezTableDataMgr::getInstance()->createModel(
        Common::createViewName(Definition, sqlEquals("TAG_NAME", tag)));
}

bool FesTemplateRecords::find(const QString &tag, bool &exists)
{
    return TezDbDesign().isExist(
        sql("SELECT TAG_NAME FROM fes_dev_temp_def WHERE TAG_NAME = '%1';", tag), exists);
}
