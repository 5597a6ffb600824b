#pragma once

#include "workers/control.h"

/// The way to the program's one device control.
class TezControlMgr
{
public:
    static TezControlMgr *getInstance();

    Control *control() { return &m_control; }

private:
    TezControlMgr() = default;

    Control m_control;
};
