#pragma once
#include "framework/core/Singleton.h"

// Placeholder until its feature lands: the operations the start-up spine calls.
class SeasonMgr : public Singleton<SeasonMgr> {
public:
    void Init() {}
};
