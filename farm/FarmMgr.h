/*
 * Declares the single owner of the farms, which fills them from the table and forwards updates and
 * the rebirth message.
 */
#pragma once
#include <map>
#include <memory>

#include "farm/FarmInfo.h"
#include "framework/bus/BroadcastCallBack.h"
#include "framework/core/Singleton.h"
#include "framework/refdata/AnimalType.h"

// The farms, one per FarmID of the pen table (the game has farm 1).
class FarmMgr : public Singleton<FarmMgr> {
public:
    static constexpr int taskReward = 2;

    ~FarmMgr() override;

    void Init();
    void m_Update();
    FarmInfo* GetFramInfo(int farmID);
    bool CanUnlockOrUpgrade();
    static int GetMiniGameTarget(AnimalType type);
    static bool IsNewFarmJsonEnable();
    static bool IsAnimalBuildingJsonEnable();

    // Held by pointer because pens, decorations and workers are built with their farm's address,
    // which must not change.
    std::map<int, std::unique_ptr<FarmInfo>> farmDic;

private:
    void RebornMsg(const Payload&);
    bool subscribed = false;
};
