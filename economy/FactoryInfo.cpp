/*
 * Runs one factory: it ticks the floors, piles up coin and hands it to the wallet on collection.
 * Production, offline time and the gold machine raise m_coin in memory only; SetCoin, reached
 * through SaveData or CollectCoin, rounds and saves it. Floors are added with InitFloor and are
 * taken to unlock in list order, which the searches for the last or next floor depend on. Coin
 * messages are sent only for the current factory while the battle state is Game.
 */
#include "economy/FactoryInfo.h"

#include <algorithm>

#include "economy/BoostMgr.h"
#include "economy/CurrencyMgr.h"
#include "economy/FactoryMgr.h"
#include "economy/Money.h"
#include "economy/OfflineMgr.h"
#include "economy/UpgradeMgr.h"
#include "economy/WorldMgr.h"
#include "engine/core/Culture.h"
#include "engine/runtime/Runtime.h"
#include "framework/refdata/RefFloor.h"
#include "framework/refdata/RefWorld.h"
#include "framework/save/LocalSave.h"
#include "framework/startup/BattleMgr.h"

namespace {
bool InGame() { return BattleMgr::Instance().state == BattleState::Game; }
}  // namespace

FactoryInfo::FactoryInfo(int _factorID) : factoryID(_factorID) {
    refMap = RefMap::GetRef(factoryID);
    std::string coinKey = Key(FACTORY_COIN_KEY);
    m_coin = LocalSave::GetAmount(coinKey);
    // A saved step outside the valid range is clamped, and the setter writes the corrected value
    // back.
    SetFactoryStep(std::clamp(LocalSave::GetInt(Key(FACTORY_STEP_KEY), 0), 0, FactoryMgr::maxFactoryUpgradeStep));
    m_conveyorSkinID = LocalSave::GetInt(Key(FACTORY_CONVEYOR_SKIN_ID), 0);
}

std::string FactoryInfo::Key(const char* format) const {
    std::string key = format;
    // Factory 3 turns "Factory{0}_Coin" into "Factory3_Coin". The format must contain {0}: without
    // it find returns npos and replace throws.
    key.replace(key.find("{0}"), 3, std::to_string(factoryID));
    return key;
}

// ---- floors ----

void FactoryInfo::InitFloor(const RefFloor* row) {
    // A second row with the same FloorID is ignored, so floorList never holds a floor twice.
    if (floorDic.count(row->FloorID)) return;
    auto floor = std::make_unique<FloorInfo>(this, row);
    // floorDic owns the floor and floorList only borrows it; moving the unique_ptr leaves the raw
    // pointer valid.
    floorList.push_back(floor.get());
    floorDic[row->FloorID] = std::move(floor);
}

FloorInfo* FactoryInfo::GetFloorInfo(int floorID) {
    auto it = floorDic.find(floorID);
    return it == floorDic.end() ? nullptr : it->second.get();
}

FloorInfo* FactoryInfo::GetFirstFloor() { return floorList.empty() ? nullptr : floorList.front(); }

bool FactoryInfo::IsUnlock() const { return !floorList.empty() && floorList.front()->Lv() > 0; }

// Finds the last unlocked floor, or with false the first locked one. Levels 5, 2, 0, 0 give the
// second floor for true and the third for false. The result is null if no floor is unlocked, or
// for false if none is locked.
FloorInfo* FactoryInfo::GetLastFloor(bool isUnlock) {
    FloorInfo* last = nullptr;
    for (FloorInfo* floor : floorList) {
        if (floor->Lv() <= 0) return isUnlock ? last : floor;
        last = floor;
    }
    return isUnlock ? last : nullptr;
}

bool FactoryInfo::IsFinished() const {
    // True for a factory without floors as well, since all_of accepts an empty range.
    return std::all_of(floorList.begin(), floorList.end(), [](FloorInfo* f) { return f->Lv() > 0; });
}

bool FactoryInfo::IsStepMax() const { return m_factoryStep >= FactoryMgr::maxFactoryUpgradeStep; }

bool FactoryInfo::IsCurFactor() const { return factoryID == FactoryMgr::Instance().CurFactoryID(); }

bool FactoryInfo::ReportsProgress() const { return IsCurFactor() && HasListener(SendType::ProductProgress); }

int FactoryInfo::GetProductTypeCount(AnimalType type) const {
    if (!refMap || refMap->AnimalType != type) return 0;
    int count = 0;
    for (FloorInfo* floor : floorList) {
        // Counting stops at the first locked floor, in line with GetLastFloor.
        if (floor->Lv() <= 0) break;
        ++count;
    }
    return count;
}

// ---- coin ----

void FactoryInfo::SetCoin(double value) {
    m_coin = RoundMoney(value);
    LocalSave::SetString(Key(FACTORY_COIN_KEY), eng::culture::FormatWhole(m_coin));
}

void FactoryInfo::AddCoin(double gain) {
    // totalMul is 0 until BoostMgr::Init has run, so gains added before that would come to
    // nothing. The sum is not saved here; SaveData does that.
    m_coin += gain * BoostMgr::Instance().totalMul;
    if (IsCurFactor() && InGame()) Send::SendMsg(SendType::FactoryCoinChange, {factoryID});
}

void FactoryInfo::CollectCoin() {
    // The wallet is credited before the pile is cleared, because SetCoin(0) overwrites the amount.
    CurrencyMgr::Instance().AddCoin(m_coin);
    SetCoin(0);
}

void FactoryInfo::SaveData() { SetCoin(m_coin); }

void FactoryInfo::SetFactoryStep(int value) {
    m_factoryStep = value;
    LocalSave::SetInt(Key(FACTORY_STEP_KEY), value);
}

void FactoryInfo::SetSkinID(int skinID) {
    m_conveyorSkinID = skinID;
    LocalSave::SetInt(Key(FACTORY_CONVEYOR_SKIN_ID), skinID);
    Send::SendMsg(SendType::ConveyorSkinChange);
}

// ---- income ----

void FactoryInfo::CheckSecondIncome() {
    FactoryMgr::Instance().SumFactoryIncome(*this);
    FactoryMgr::Instance().SumTotalIncome();
}

void FactoryInfo::OffTimeGain(int64_t offTime) {
    if (!IsUnlock() || offTime < 1 || secondIncome <= 0) return;
    OfflineMgr& offline = OfflineMgr::Instance();
    double reward = offline.CountBoostReward(secondIncome, offTime) * offline.GetOffTimeRewardMul();
    // Added directly and not through AddCoin, which would apply totalMul on top of the offline
    // multipliers.
    m_coin += reward;
    if (IsCurFactor() && InGame()) Send::SendMsg(SendType::FactoryCoinChange, {factoryID});
}

// ---- step ----

double FactoryInfo::GetStepUpgradeCost() const {
    if (IsStepMax()) return 0;
    const RefWorld* world = WorldMgr::Instance().refWorld;
    if (!world) return 0;
    // Ten floor ids per factory: StartFactory 3 gives 21, its first floor. The price thus rests on
    // the world's starting factory and this factory's next step, not on this factory's own floors.
    const RefFloor* row = RefFloor::GetRef(world->StartFactory * 10 - 9);
    return row ? FactoryMgr::GetFloorUnlockCost(row, nullptr, m_factoryStep + 1) : 0;
}

// The cost is 0 at the last step, which makes this true, so callers test IsStepMax separately.
bool FactoryInfo::CanStepUpgrade() const { return CurrencyMgr::Instance().Gold() >= GetStepUpgradeCost(); }

// Takes no gold and tests no limit; both are left to the caller.
void FactoryInfo::StepUpgrade() {
    SetFactoryStep(m_factoryStep + 1);
    UpgradeMgr::Instance().Reset(factoryID);
    {
        // The inner block ends the batch before the skin is reset and FactoryStepUpgrade is sent.
        IncomeBatch batch;
        for (FloorInfo* floor : floorList) floor->StepUpgrade();
    }
    m_conveyorSkinID = 0;
    LocalSave::SetInt(Key(FACTORY_CONVEYOR_SKIN_ID), 0);
    goldMachine = false;
    curGoldMachineTime = 0;
    Send::SendMsg(SendType::FactoryStepUpgrade, {factoryID});
}

// Each world level counts as 6 steps: step 2 at world level 1 gives 8.
int FactoryInfo::GetTotalStep() const { return m_factoryStep + 6 * FactoryMgr::Instance().WorldLv(); }

std::string FactoryInfo::GetFactoryModelMap() const {
    if (WorldMgr::Instance().newMap) {
        // Models repeat in a cycle from 1 to factoryModelCount. With 3 models, steps 0, 1, 2 and 3
        // give 1, 2, 3 and 1; a remainder of 0 stands for the last model.
        int model = (m_factoryStep + 1) % factoryModelCount;
        if (model == 0) model = factoryModelCount;
        return "Factory_" + std::to_string(factoryID) + "_" + std::to_string(model);
    }
    return refMap ? refMap->MapName : "Factory_1_1";
}

// ---- gold machine ----

int FactoryInfo::GetCanGoldMachineFloorID() {
    if (goldMachine) return 0;
    FloorInfo* last = GetLastFloor(true);
    int l = last ? last->FloorID() : 0;
    int index = l % 10;
    if (l == 0 || index == 1 || index == 2 || index == 3) return 0;
    std::vector<int> candidates;
    for (FloorInfo* floor : floorList) {
        int k = floor->FloorID();
        // With l = 18 the ids 13, 14 and 15 qualify. With l = 14 the range is 9 to 11, but only
        // ids in this factory's list can be chosen.
        if (l - 6 < k && k <= l - 3) candidates.push_back(k);
    }
    if (candidates.empty()) return 0;
    int pick = eng::Runtime::Current().random().Range(0, static_cast<int>(candidates.size()));
    return candidates[pick];
}

void FactoryInfo::OpenGoldMachine(int floorID) {
    curGoldMachineTime = 0;
    GoldMachineFloorID = floorID;
    goldMachine = true;
    Send::SendMsg(SendType::GoldMachineOpen, {true});
}

int FactoryInfo::GetGoldMachineTime() const {
    // Part seconds are cut off: 12.7 seconds left shows as 12.
    return static_cast<int>(std::trunc(FactoryMgr::maxGoldMachineTime - curGoldMachineTime));
}

void FactoryInfo::GoldMachineTick(float dt) {
    curGoldMachineIncomeTime += dt;
    // Pays at most once per tick, however large dt is, and before the expiry test below, so the
    // closing tick can still pay.
    if (curGoldMachineIncomeTime >= 1) {
        curGoldMachineIncomeTime = 0;
        // The payment is based on FactoryMgr's secondIncome, not on this factory's own, and
        // totalMul is not applied here.
        m_coin += RoundMoney(FactoryMgr::Instance().secondIncome * static_cast<double>(FactoryMgr::goldMachineIncomeMul));
        if (IsCurFactor() && InGame()) {
            Send::SendMsg(SendType::FactoryCoinChange, {factoryID});
            Send::SendMsg(SendType::GoldMachineIncome);
        }
    }
    curGoldMachineTime += dt;
    if (curGoldMachineTime >= FactoryMgr::maxGoldMachineTime) {
        curGoldMachineTime = 0;
        goldMachine = false;
        if (IsCurFactor()) Send::SendMsg(SendType::GoldMachineOpen, {false});
    }
}

// ---- tick, refreshes, resets ----

void FactoryInfo::m_Update(float speedMul, float dt) {
    // Asked once for the factory; a floor asks again after anything it did that sends a message.
    bool report = ReportsProgress();
    for (FloorInfo* floor : floorList) floor->m_Update(speedMul, dt, report);
    if (goldMachine) GoldMachineTick(dt);
}

void FactoryInfo::RefreshData() {
    IncomeBatch batch;
    for (FloorInfo* floor : floorList) floor->RefreshData();
}

void FactoryInfo::RefreshProfit() {
    IncomeBatch batch;
    for (FloorInfo* floor : floorList) floor->RefreshProfit();
}

void FactoryInfo::RefreshMgrCard() {
    IncomeBatch batch;
    for (FloorInfo* floor : floorList) floor->RefreshMgrCard();
}

// Unlike Reborn, this leaves the uncollected coin in place.
void FactoryInfo::ResetAll() {
    goldMachine = false;
    curGoldMachineTime = 0;
    IncomeBatch batch;
    for (FloorInfo* floor : floorList) floor->ResetAll();
}

void FactoryInfo::Reborn() {
    goldMachine = false;
    curGoldMachineTime = 0;
    // Goes through SetCoin so that the zero reaches the save at once.
    SetCoin(0);
    IncomeBatch batch;
    for (FloorInfo* floor : floorList) floor->Reborn();
}

void FactoryInfo::UnlockAll() {
    for (FloorInfo* floor : floorList) {
        if (floor->Lv() <= 0) floor->Upgrade(true, true, false);
    }
}

// The inner loop relies on each Upgrade call raising the level; one that left it unchanged would
// never end.
void FactoryInfo::MaxCurFactory() {
    for (FloorInfo* floor : floorList) {
        while (floor->Lv() < maxFloorLv) floor->Upgrade(true, true, false);
    }
}

FloorInfo* FactoryInfo::GetCenterTimeLockFloor() {
    // Starts at 1, so an unlock time on the first floor is ignored.
    for (size_t i = 1; i < floorList.size(); ++i) {
        if (floorList[i]->refFloor->UnlockTime > 0) return floorList[i];
    }
    return nullptr;
}

int FactoryInfo::GetCanUpgradeCount() {
    int count = 0;
    for (FloorInfo* floor : floorList) {
        if (floor->Lv() > 0 && floor->CanUpgrade() && !floor->IsMax()) ++count;
    }
    // At most one locked floor is counted, the next in order; the pointer is null once all are
    // unlocked.
    FloorInfo* next = GetLastFloor(false);
    if (next && next->Lv() <= 0 && next->CanUnlock()) ++count;
    return count;
}
