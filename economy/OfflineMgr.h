#pragma once
#include "framework/core/Singleton.h"

// Placeholder until its feature lands: the operations the start-up spine calls.
class OfflineMgr : public Singleton<OfflineMgr> {
public:
    void Init() {}
    void OnPause(bool) {}
};
