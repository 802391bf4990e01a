#pragma once
#include "framework/core/Singleton.h"
#include "framework/refdata/RefManagerCardSkill.h"

class ManagerCardInfo {
public:
    void Unlock() {}
};
enum class ManagerCardIAPGetType { IAP = 0 };

// Manager cards. Neutral for now: no card is owned, so every skill sum is 0.
class ManagerCardMgr : public Singleton<ManagerCardMgr> {
public:
    void Init() {}
    void Reborn() {}
    static bool IsEnable() { return true; }
    // The card pool arrives with the manager cards: no card can be drawn yet.
    int GetRandomIAPCard(ManagerCardIAPGetType /*getType*/, int /*rarity*/) const { return 0; }
    ManagerCardInfo* GetCardInfo(int /*id*/) const { return nullptr; }
    float GetRevenue(ManagerCardSkill /*skill*/, int /*factoryID*/) const { return 0; }

    float allRevenueMul = 0;
    float offlineRevenueMul = 0;
};
