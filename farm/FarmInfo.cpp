/*
 * Runs one farm: it builds decorations and workers at construction, then takes its pens one table
 * row at a time through InitAnimal. The lookups return borrowed pointers, or null for something
 * the farm lacks, and the level checks and badge tests are built on them. m_Update drives the
 * workers and two timers, one that raises a farm task and one that fills the diamond shared by the
 * workers. The farm hands its own address to its parts, so it must stay at one address while they
 * live.
 */
#include "farm/FarmInfo.h"

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "farm/FarmMgr.h"
#include "framework/bus/Send.h"
#include "framework/refdata/RefFarmAnimal.h"
#include "framework/util/ToolMgr.h"

FarmInfo::FarmInfo(int id)
    : farmID(id),
      rewardCash("Farm_" + std::to_string(id) + "_Reward_Cash", "0"),
      rewardDiamond("Farm_" + std::to_string(id) + "_Reward_Diamond", "0") {
    for (const auto& [type, name] : EnumTraits<FarmDecorationType>::members) {
        decorationDic.emplace(type, std::make_unique<FarmDecorationInfo>(this, type));
    }
    // Workers are numbered from 1 but stored from 0, so GetAIInfo(0) returns the one built with
    // number 1.
    for (int i = 1; i <= maxAICount; ++i) aiInfoList.push_back(std::make_unique<FarmAIInfo>(this, i));
}

void FarmInfo::InitAnimal(const RefFarmAnimal* row) {
    if (animalDic.count(row->AnimalType)) {
        eng::Log::Warning("Repeat type");
        return;
    }
    auto pen = std::make_unique<FarmAnimalInfo>(this, row);
    // The plain pointer is taken before the move empties pen; animalDic owns the object and
    // animalOrder only borrows it.
    FarmAnimalInfo* raw = pen.get();
    animalDic.emplace(row->AnimalType, std::move(pen));
    animalOrder.push_back(raw);
    if (!FarmMgr::IsNewFarmJsonEnable() || raw->Lv() < 1) return;
    // With the new farm on, a pen that is already built goes to the first hired worker without
    // one. With workers 1 and 2 hired and two built pens, the first row goes to worker 1 and the
    // second to worker 2.
    for (auto& ai : aiInfoList) {
        if (ai->Level() >= 1 && !ai->curAnimalInfo) {
            ai->curAnimalInfo = raw;
            ai->inWork = false;
            ai->curTime = 0;
            return;
        }
    }
}

FarmAnimalInfo* FarmInfo::GetAnimalInfo(AnimalType type) {
    auto it = animalDic.find(type);
    return it == animalDic.end() ? nullptr : it->second.get();
}

FarmDecorationInfo* FarmInfo::GetDecorationInfo(FarmDecorationType type) {
    auto it = decorationDic.find(type);
    return it == decorationDic.end() ? nullptr : it->second.get();
}

FarmAIInfo* FarmInfo::GetAIInfo(int position) {
    if (position < 0 || position >= static_cast<int>(aiInfoList.size())) return nullptr;
    return aiInfoList[position].get();
}

bool FarmInfo::CheckDecorationLv(FarmDecorationType type, int lv) {
    FarmDecorationInfo* info = GetDecorationInfo(type);
    // An item the farm lacks gives false, the same answer as a requirement that is met. For lv 3,
    // level 2 gives true and level 3 gives false.
    return info && info->Level() < lv;
}

bool FarmInfo::CheckAnimalLv(AnimalType type, int lv) {
    FarmAnimalInfo* info = GetAnimalInfo(type);
    return info && info->Lv() < lv;
}

void FarmInfo::AddReward(double cash, double diamond) {
    rewardCash = rewardCash.Value() + cash;
    rewardDiamond = rewardDiamond.Value() + diamond;
}

void FarmInfo::RefreshTask(bool complete) {
    FarmAnimalInfo* chicken = GetAnimalInfo(AnimalType::Chicken);
    // Without a built chicken pen neither the flag nor the message changes. m_Update has already
    // zeroed its timer by then, so the next try comes a full newTaskTime later.
    if (!chicken || chicken->Lv() == 0) return;
    hasTask = !complete;
    Send::SendMsg(SendType::FarmTaskRefresh, {hasTask});
}

AnimalType FarmInfo::GetTaskType() {
    std::vector<AnimalType> built;
    for (const auto& [type, name] : EnumTraits<AnimalType>::members) {
        if (type == AnimalType::Duck) continue;
        FarmAnimalInfo* pen = GetAnimalInfo(type);
        if (pen && pen->Lv() > 0) built.push_back(type);
    }
    if (built.empty()) return AnimalType::Chicken;
    // The upper bound is the last index, so three built pens pass 0 and 2.
    return built[ToolMgr::Instance().RangeWithMax(0, static_cast<int>(built.size()) - 1)];
}

bool FarmInfo::CanUpgrade() {
    for (auto& [type, decoration] : decorationDic) {
        // The road skips the lock test; the other kinds are tested against their first model only.
        if (decoration->CanUpgrade() && !decoration->IsMax() && (type == FarmDecorationType::Road || !decoration->IsLock(1))) {
            return true;
        }
    }
    // The badge looks at the level track only, not at the animal count.
    for (FarmAnimalInfo* pen : animalOrder) {
        if (pen->CanUnlock() && pen->CanUpgrade() && !pen->lvUpgrade->IsMax() && !pen->IsLock()) return true;
    }
    for (auto& ai : aiInfoList) {
        if (ai->CanUpgrade()) return true;
    }
    return false;
}

// Counts workers only, so it can be 0 while CanUpgrade is true because of a pen or decoration.
int FarmInfo::CanUpgradeCount() {
    int count = 0;
    for (auto& ai : aiInfoList) count += ai->CanUpgrade() ? 1 : 0;
    return count;
}

double FarmInfo::GetTotalIncome() {
    double sum = 0;
    for (FarmAnimalInfo* pen : animalOrder) sum += pen->GetIncome();
    return sum;
}

void FarmInfo::m_Update() {
    for (auto& ai : aiInfoList) ai->m_Update();
    float dt = eng::Runtime::Current().clock().deltaTime();
    // Time counts only while no task is open, so the wait for the next one starts once the current
    // one is completed.
    if (!hasTask) {
        curTaskTime += dt;
        if (curTaskTime >= newTaskTime) {
            curTaskTime = 0;
            RefreshTask(false);
        }
    }
    // The timer stops at or just past the limit, so waiting longer never stores a second diamond.
    if (curDiamondTime < rewardDiamondTime) curDiamondTime += dt;
}

void FarmInfo::Reborn() {
    for (FarmAnimalInfo* pen : animalOrder) pen->SetLastTime(FarmAnimalInfo::Now());
}

// The timer is shared, so the first worker to call takes the diamond and the others get false
// until it fills again.
bool FarmInfo::TakeDiamond() {
    if (curDiamondTime < rewardDiamondTime) return false;
    curDiamondTime = 0;
    return true;
}
