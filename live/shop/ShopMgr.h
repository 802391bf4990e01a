#pragma once
#include "framework/core/Singleton.h"

// Placeholder until its feature lands: the operations the start-up spine calls.
class ShopMgr : public Singleton<ShopMgr> {
public:
    void Init() {}
    void OnUpdate() {}
};
