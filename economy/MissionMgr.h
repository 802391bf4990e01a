#pragma once
#include "framework/core/Singleton.h"

// Placeholder until its feature lands: the operations the start-up spine calls.
class MissionMgr : public Singleton<MissionMgr> {
public:
    void Init() {}
};
