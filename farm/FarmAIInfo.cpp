/*
 * Runs a worker's timed job: InWork starts it, m_Update adds frame time scaled by the level's
 * speed, and at workTime the pen's income, with a diamond if the farm yields one, goes to the
 * farm's reward. A finished job leaves curTime at its end, so InWork with work false must come
 * before the next start, or m_Update returns at once.
 */
#include "farm/FarmAIInfo.h"

#include <algorithm>

#include "economy/CurrencyMgr.h"
#include "engine/runtime/Runtime.h"
#include "farm/FarmAnimalInfo.h"
#include "farm/FarmInfo.h"
#include "framework/bus/Send.h"

FarmAIInfo::FarmAIInfo(FarmInfo* farm, int index_)
    : farmInfo(farm),
      index(index_),
      Lv("Farm_" + std::to_string(farm->farmID) + "_AI_" + std::to_string(index_) + "_Lv", 0) {}

// Level 3 pays 4 diamonds for the next level; from level 0, index 1 is free and index 3 pays 30.
double FarmAIInfo::GetCost() const {
    if (Level() > 0) return Level() + 1.0;
    return index == 1 ? 0 : index * 10.0;
}

bool FarmAIInfo::CanUpgrade() const { return CurrencyMgr::Instance().Diamond() >= GetCost() && !IsMax(); }

void FarmAIInfo::Upgrade() {
    CurrencyMgr::Instance().AddDiamond(-GetCost());
    Lv = Level() + 1;
    Send::SendMsg(SendType::FarmAIUpgrade);
}

// Level 1 runs at 1.0 and level 6 at 2.0, which ends a 60 second job in 30.
float FarmAIInfo::GetSpeed() const { return 1.0f + perAddSpeed * static_cast<float>(Level() - 1); }

void FarmAIInfo::InWork(FarmAnimalInfo* animal, bool work) {
    curAnimalInfo = animal;
    inWork = work;
    if (!work) curTime = 0;
}

void FarmAIInfo::m_Update() {
    if (!inWork || curTime >= workTime) return;
    curTime += eng::Runtime::Current().clock().deltaTime() * GetSpeed();
    if (curTime < workTime) return;
    inWork = false;
    if (!curAnimalInfo) return;
    canGetDiamond = farmInfo->TakeDiamond();
    creditedCash = curAnimalInfo->GetIncome();
    farmInfo->AddReward(creditedCash, canGetDiamond ? 1 : 0);
}

float FarmAIInfo::GetProgress() const { return std::clamp(curTime / workTime, 0.0f, 1.0f); }

bool FarmAIInfo::CanRewardDiamond() {
    bool value = canGetDiamond;
    canGetDiamond = false;
    return value;
}
