#pragma once
#include "framework/core/SceneSingleton.h"

// Placeholder until its feature lands: the operations the start-up spine calls.
class SpinMgr : public SceneSingleton<SpinMgr> {
public:
    void Init() {}
};
