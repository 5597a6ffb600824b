/*
 * Builds the one manager at the first call, thread-safely as C++11 guarantees.
 */
#include "workers/tezcontrolmgr.h"

TezControlMgr *TezControlMgr::getInstance()
{
    static TezControlMgr instance;
    return &instance;
}
