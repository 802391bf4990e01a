#pragma once
#include "framework/core/Singleton.h"

// Placeholder until its feature lands: the operations the start-up spine calls.
class TavoAdMgr : public Singleton<TavoAdMgr> {
public:
    void Init() {}
    void OnUpdate() {}
};
