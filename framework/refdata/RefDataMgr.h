#pragma once
#include "engine/routine/Routine.h"
#include "framework/core/Singleton.h"

// Placeholder until its feature lands: the operations the start-up spine calls.
class RefDataMgr : public Singleton<RefDataMgr> {
public:
    void InitBasic() {}
    eng::Routine Init() { co_return; }
};
