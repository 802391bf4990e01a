#pragma once
#include "framework/core/Singleton.h"
#include "framework/refdata/RefManagerCardSkill.h"

// Manager cards. Neutral for now: no card is owned, so every skill sum is 0.
class ManagerCardMgr : public Singleton<ManagerCardMgr> {
public:
    void Init() {}
    void Reborn() {}
    float GetRevenue(ManagerCardSkill /*skill*/, int /*factoryID*/) const { return 0; }

    float allRevenueMul = 0;
    float offlineRevenueMul = 0;
};
