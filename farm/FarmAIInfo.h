#pragma once
#include "framework/save/TavoInt.h"

class FarmInfo;
class FarmAnimalInfo;

// One farm worker: hired and levelled with diamonds; runs one timed job at a pen at a time.
class FarmAIInfo {
public:
    FarmAIInfo(FarmInfo* farm, int index);

    int Level() const { return Lv.Value(); }
    double GetCost() const;
    bool IsMax() const { return Level() >= 10; }
    bool CanUpgrade() const;
    void Upgrade();
    float GetSpeed() const;
    void InWork(FarmAnimalInfo* animal, bool work);
    void m_Update();
    float GetProgress() const;
    // The last finished job carried a diamond; reading clears it.
    bool CanRewardDiamond();

    FarmInfo* farmInfo;
    int index;
    TavoInt Lv;
    float perAddSpeed = 0.2f;
    bool inWork = false;
    float curTime = 0;
    float workTime = 60;
    bool canGetDiamond = false;
    FarmAnimalInfo* curAnimalInfo = nullptr;
    // Coins credited to the saved pile when the last job ended: what the figure carries.
    double creditedCash = 0;
};
