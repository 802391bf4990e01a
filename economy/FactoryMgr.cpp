/*
 * Builds the factories and floors from the floor table, restores saved state, and from then on
 * drives production, collecting, timed bonuses and the income figures. Init loads saved values,
 * creates the factories, refreshes them, folds in an older save if needed and only then subscribes
 * to messages, because the handlers walk the finished factoryList. Income flows from floors to
 * each factory's secondIncome and then to the manager's total; an open IncomeBatch turns such sums
 * into one dirty flag that is settled when the outermost batch closes. Timers advance in m_Update,
 * and most state changes are announced through Send.
 */
#include "economy/FactoryMgr.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "economy/FloorCardInfo.h"
#include "economy/UpgradeMgr.h"
#include "economy/WorldMgr.h"
#include "engine/runtime/Runtime.h"
#include "mainui/ConveyorWindow.h"
#include "framework/bus/PayloadRead.h"
#include "framework/flags/JsonMgr.h"
#include "framework/refdata/RefFloor.h"
#include "framework/refdata/RefWorld.h"
#include "framework/save/LocalSave.h"
#include "framework/startup/BattleMgr.h"
#include "framework/window/WindowMgr.h"

namespace {
constexpr const char* CUR_FACTORY_ID_KEY = "CurFactoryID";
constexpr const char* VERSION_KEY = "Version_1_4_8";
constexpr const char* NEXT_WORLD_TIP_KEY = "NextWorldTip";
constexpr const char* WORLD_LV_KEY = "WorldLv";
constexpr const char* CAN_UNLOCK_SKIN_KEY = "CAN_UNLOCK_FACTORY_SKIN_ID";
constexpr const char* GOLD_MACHINE_GUIDE_KEY = "GoldMachineGuide";

// The floor ID runs across factories, so the first floor of factory 3 is (3 - 1) * 10 + 1 = 21 and
// its key is "3_Floor_21".
std::string FloorLvKey(int factory, int floorID) {
    return std::to_string(factory) + "_Floor_" + std::to_string(floorID);
}

// Seconds a grant message carries, 0 when it carries none.
float PayloadSeconds(const Payload& payload, const char* message) {
    float seconds = payload.empty() ? 0.0f : PayloadValue<float>(payload, 0, message);
    // A negative value also becomes 0, which the duration getters read as "use the standard
    // period".
    return seconds > 0 ? seconds : 0;
}
}  // namespace

// ---- set-up ----

void FactoryMgr::Init() {
    version_restore = LocalSave::GetBool(VERSION_KEY, false);
    m_nextWorldTip = LocalSave::GetBool(NEXT_WORLD_TIP_KEY, false);
    m_worldLv = LocalSave::GetInt(WORLD_LV_KEY, 0);
    m_canUnlockSkinID = LocalSave::GetInt(CAN_UNLOCK_SKIN_KEY, 0);
    // Cleared first so that a repeated Init does not double the list. Indices start at 1, which
    // leaves 0 free to mean "no skin".
    skinInfoList.clear();
    for (int i = 1; i <= maxSkinCount; ++i) skinInfoList.push_back(std::make_unique<FactorySkinInfo>(i));
    m_goldMachineGuide = LocalSave::GetBool(GOLD_MACHINE_GUIDE_KEY, false);
    InitData();
    {
        // InitDic and both refreshes ask for income sums; the batch merges them into one, made
        // when this scope closes and the floors are fully refreshed.
        IncomeBatch batch;
        InitDic();
        RefreshProfit();
        RefreshMgrCard();
    }
    // One-time conversion of older saves. It needs the floors from InitDic, since it writes levels
    // into them.
    if (!version_restore) {
        LocalSave::SetBool(VERSION_KEY, true);
        version_restore = true;
        RestoreNewVersion();
    }
    InitMsg();
}

// Keeps the saved factory only if it belongs to the current world; an unknown factory (world 0) or
// one from another world is replaced by the current world's first. Without a world row the saved
// ID stays as it is.
void FactoryMgr::InitData() {
    m_curFactoryID = LocalSave::GetInt(CUR_FACTORY_ID_KEY, 1);
    WorldMgr& worlds = WorldMgr::Instance();
    int world = worlds.GetFactoryWorld(m_curFactoryID);
    if ((world == 0 || world != worlds.CurWorldID()) && worlds.refWorld) {
        SetCurFactoryID(worlds.refWorld->StartFactory);
    }
}

// factoryDic owns the factories, while factoryList borrows the pointers in order of first
// appearance in the table. The pointers stay valid because the map holds each factory through a
// unique_ptr. Indexing and counting come last, as they need every floor to exist.
void FactoryMgr::InitDic() {
    for (const RefFloor* row : RefFloor::GetList()) {
        auto it = factoryDic.find(row->Factory);
        if (it == factoryDic.end()) {
            auto factory = std::make_unique<FactoryInfo>(row->Factory);
            factoryList.push_back(factory.get());
            it = factoryDic.emplace(row->Factory, std::move(factory)).first;
        }
        it->second->InitFloor(row);
    }
    IndexFloors();
    CheckSecondIncome();
    CheckUnlockFloorCount();
}

// Folds a save with up to 30 consecutive factories into stepFactory (4) factories that are
// replayed in steps. The furthest factory b becomes step c and position k0: b = 10 gives c = 9 / 4
// = 2 and k0 = 10 % 4 = 2, so factories 1 and 2 are on step 2 and the rest on step 1.
void FactoryMgr::RestoreNewVersion() {
    int b = 1;
    // Searches from the top, so the first factory whose opening floor has a level is the furthest
    // one reached. With no hit b stays 1.
    for (int f = 30; f >= 1; --f) {
        if (LocalSave::GetInt(FloorLvKey(f, (f - 1) * 10 + 1), 0) > 0) {
            b = f;
            break;
        }
    }
    int c = (b - 1) / stepFactory;
    // A multiple of 4 is the last position, not position 0: b = 8 gives k0 = 4 and c = 1.
    int k0 = b % stepFactory == 0 ? stepFactory : b % stepFactory;
    // Factories 1 to 4 already sit where they belong, so such a save is left alone. Past this
    // point b is at least 5, which keeps the keys read below apart from those of the factories 1
    // to 4 being filled.
    if (c < 1) return;
    int n = 0;
    for (int j = 1; j <= maxFloorCount; ++j) {
        if (LocalSave::GetInt(FloorLvKey(b, (b - 1) * 10 + j), 0) > 0) ++n;
    }
    // Positions before k0 were completed in this step and get full levels. Position k0 takes over
    // the levels of old factory b, and its floors beyond the first n go to 0.
    for (int k = 1; k <= k0; ++k) {
        FactoryInfo* factory = GetInfo(k);
        if (!factory) continue;
        int d = 0;
        for (FloorInfo* floor : factory->floorList) {
            ++d;
            if (k < k0) {
                floor->SetLv(factory->maxFloorLv);
            } else {
                floor->SetLv(d <= n ? LocalSave::GetInt(FloorLvKey(b, (b - 1) * 10 + d), 0) : 0);
            }
        }
    }
    // Positions up to k0 have entered step c; later ones are still one step behind. The index i
    // starts at 0, hence i < k0, and it relies on factoryList holding the factories in ascending
    // order.
    for (size_t i = 0; i < factoryList.size(); ++i) {
        factoryList[i]->SetFactoryStep(static_cast<int>(i) < k0 ? c : c - 1);
    }
}

// Research, achievement and rebirth messages share one handler, because each changes profit
// factors that RefreshProfit reapplies to all factories.
void FactoryMgr::InitMsg() {
    Send::RegisterMsg(SendType::OfflineTimeGain, BroadcastCallBack::Of<&FactoryMgr::OnOfflineTimeGain>(this));
    Send::RegisterMsg(SendType::CEOUpgrade, BroadcastCallBack::Of<&FactoryMgr::OnCEOUpgrade>(this));
    Send::RegisterMsg(SendType::OpenAutoCollect, BroadcastCallBack::Of<&FactoryMgr::OpenAutoCollect>(this));
    Send::RegisterMsg(SendType::OpenBoost, BroadcastCallBack::Of<&FactoryMgr::OpenBoost>(this));
    Send::RegisterMsg(SendType::ResearchRefresh, BroadcastCallBack::Of<&FactoryMgr::OnRefreshProfit>(this));
    Send::RegisterMsg(SendType::AchievementProfitChange, BroadcastCallBack::Of<&FactoryMgr::OnRefreshProfit>(this));
    Send::RegisterMsg(SendType::MgrCardUnlock, BroadcastCallBack::Of<&FactoryMgr::OnRefreshMgrCard>(this));
    Send::RegisterMsg(SendType::MgrCardUpgrade, BroadcastCallBack::Of<&FactoryMgr::OnRefreshMgrCard>(this));
    Send::RegisterMsg(SendType::RebornMsg, BroadcastCallBack::Of<&FactoryMgr::OnRefreshProfit>(this));
    Send::RegisterMsg(SendType::WorldChange, BroadcastCallBack::Of<&FactoryMgr::OnWorldChange>(this));
    Send::RegisterMsg(SendType::OpenGoldMachine, BroadcastCallBack::Of<&FactoryMgr::OpenGoldMachine>(this));
}

// Mirrors InitMsg pair by pair. A subscription added there needs its counterpart here, or the bus
// keeps a callback to this object after Clear.
void FactoryMgr::ClearMsg() {
    Send::UnregisterMsg(SendType::OfflineTimeGain, BroadcastCallBack::Of<&FactoryMgr::OnOfflineTimeGain>(this));
    Send::UnregisterMsg(SendType::CEOUpgrade, BroadcastCallBack::Of<&FactoryMgr::OnCEOUpgrade>(this));
    Send::UnregisterMsg(SendType::OpenAutoCollect, BroadcastCallBack::Of<&FactoryMgr::OpenAutoCollect>(this));
    Send::UnregisterMsg(SendType::OpenBoost, BroadcastCallBack::Of<&FactoryMgr::OpenBoost>(this));
    Send::UnregisterMsg(SendType::ResearchRefresh, BroadcastCallBack::Of<&FactoryMgr::OnRefreshProfit>(this));
    Send::UnregisterMsg(SendType::AchievementProfitChange, BroadcastCallBack::Of<&FactoryMgr::OnRefreshProfit>(this));
    Send::UnregisterMsg(SendType::MgrCardUnlock, BroadcastCallBack::Of<&FactoryMgr::OnRefreshMgrCard>(this));
    Send::UnregisterMsg(SendType::MgrCardUpgrade, BroadcastCallBack::Of<&FactoryMgr::OnRefreshMgrCard>(this));
    Send::UnregisterMsg(SendType::RebornMsg, BroadcastCallBack::Of<&FactoryMgr::OnRefreshProfit>(this));
    Send::UnregisterMsg(SendType::WorldChange, BroadcastCallBack::Of<&FactoryMgr::OnWorldChange>(this));
    Send::UnregisterMsg(SendType::OpenGoldMachine, BroadcastCallBack::Of<&FactoryMgr::OpenGoldMachine>(this));
}

// Offline time goes to the factories of every world; an unreadable payload changes nothing.
void FactoryMgr::OnOfflineTimeGain(const Payload& payload) {
    int64_t seconds = 0;
    if (!ReadPayload(payload, 0, seconds, "OfflineTimeGain")) return;
    for (FactoryInfo* factory : factoryList) factory->OffTimeGain(seconds);
}

void FactoryMgr::OnCEOUpgrade(const Payload&) { RefreshData(); }
void FactoryMgr::OnRefreshProfit(const Payload&) { RefreshProfit(); }
void FactoryMgr::OnRefreshMgrCard(const Payload&) { RefreshMgrCard(); }
void FactoryMgr::OnWorldChange(const Payload&) { SetCurFactoryID(WorldMgr::Instance().GetUnlockFactory()); }

// The current factory is settled first, then the factories reset in one batch. The batch has
// closed before the restore step runs, so that step works on settled income.
void FactoryMgr::ResetAll() {
    InitData();
    {
        IncomeBatch batch;
        for (FactoryInfo* factory : factoryList) factory->ResetAll();
    }
    RestoreNewVersion();
}

// The batch defers only income, so the count of unlocked floors has to be redone by hand once all
// factories have been reset.
void FactoryMgr::Reborn() {
    {
        IncomeBatch batch;
        for (FactoryInfo* factory : factoryList) factory->Reborn();
    }
    if (const RefWorld* world = WorldMgr::Instance().refWorld) SetCurFactoryID(world->StartFactory);
    CheckUnlockFloorCount();
}

void FactoryMgr::SaveData() {
    for (FactoryInfo* factory : factoryList) factory->SaveData();
}

// ---- tick ----

void FactoryMgr::m_Update() {
    float dt = eng::Runtime::Current().clock().deltaTime();
    // Read before BoostTick, so the frame in which the boost runs out is still produced at full
    // boosted speed. The bonus timers below use plain dt and are not sped up.
    float speedMul = boostOpen ? static_cast<float>(boostMul) : 1.0f;
    bool all = JsonMgr::Instance().jsonInfo.new_balance;
    for (FactoryInfo* factory : factoryList) {
        // With new_balance on, factories of all worlds produce; otherwise only those of the
        // current world do.
        if (all || WorldMgr::IsThisWorld(factory->factoryID)) factory->m_Update(speedMul, dt);
    }
    AutoCollectTick(dt);
    BoostTick(dt);
    SkinOfferTick(dt);
}

void FactoryMgr::AutoCollectTick(float dt) {
    if (!autoCollect) return;
    collectTime += dt;
    // At most one collection per frame, and the overshoot is dropped: with frames of 0.6 s it
    // collects at 1.2 s and 2.4 s, not each full second.
    if (collectTime - lastCollectTime >= offsetCollectTime) {
        lastCollectTime = collectTime;
        TotalCollect();
    }
    // Checked after the collection, so a collection due in the final frame still happens. The
    // grant is cleared only after AutoCollectDuration has used it.
    if (collectTime >= AutoCollectDuration()) {
        collectTime = 0;
        lastCollectTime = 0;
        autoCollect = false;
        autoCollectGrant = 0;
        Send::SendMsg(SendType::AutoCollectOpen, {false});
    }
}

void FactoryMgr::BoostTick(float dt) {
    if (!boostOpen) return;
    boostTime += dt;
    if (boostTime >= BoostDuration()) {
        boostTime = 0;
        boostOpen = false;
        boostGrant = 0;
        // Follows the change of boostOpen, so the new sums are made with the boost already off.
        CheckSecondIncome();
        Send::SendMsg(SendType::SpeedBoostOpen, {false});
    }
}

// A curSaveSkinID of 0 means no offer is running. On expiry m_canUnlockSkinID is kept, so the next
// ShowConveyorSkin moves on from the skin that was just offered.
void FactoryMgr::SkinOfferTick(float dt) {
    if (curSaveSkinID == 0) return;
    curSkinSaveTime += dt;
    if (curSkinSaveTime >= maxSkinSaveTime) {
        curSaveSkinID = 0;
        curSkinSaveTime = 0;
        Send::SendMsg(SendType::ShowConveyorBtn, {0});
    }
}

// ---- queries ----

FactoryInfo* FactoryMgr::GetInfo(int _factoryID) {
    auto it = factoryDic.find(_factoryID);
    return it == factoryDic.end() ? nullptr : it->second.get();
}

FloorInfo* FactoryMgr::GetFloorInfo(int _floorID) {
    // Gaps between table IDs hold nullptr and take the slow path too, as does every call made
    // before IndexFloors has run.
    if (_floorID >= 0 && static_cast<size_t>(_floorID) < floorIndex.size() && floorIndex[_floorID])
        return floorIndex[_floorID];
    return FindFloorInfo(_floorID);  // an ID outside the table still gets its miss line
}

FloorInfo* FactoryMgr::FindFloorInfo(int floorID) {
    const RefFloor* row = RefFloor::GetRef(floorID);
    FactoryInfo* factory = row ? GetInfo(row->Factory) : nullptr;
    return factory ? factory->GetFloorInfo(floorID) : nullptr;
}

// Must run after all floors exist, since it stores the pointers it finds at that moment. The
// vector grows on demand and fills gaps with nullptr.
void FactoryMgr::IndexFloors() {
    constexpr int kMaxIndexedID = 4096;
    floorIndex.clear();
    for (const RefFloor* row : RefFloor::GetList()) {
        // The limit keeps one very large ID from inflating the vector. IDs outside it are still
        // answered by FindFloorInfo.
        if (row->FloorID < 0 || row->FloorID >= kMaxIndexedID) continue;
        if (static_cast<size_t>(row->FloorID) >= floorIndex.size()) floorIndex.resize(row->FloorID + 1, nullptr);
        FactoryInfo* factory = GetInfo(row->Factory);
        floorIndex[row->FloorID] = factory ? factory->GetFloorInfo(row->FloorID) : nullptr;
    }
}

// Returns the neighbouring factory within the current world, or 0 if there is none. In a world
// spanning 5 to 8, going left from 5 and right from 8 both give 0. Going right also needs the
// current factory to be unlocked; going left does not.
int FactoryMgr::GetNextID(int cur, bool right) {
    const RefWorld* world = WorldMgr::Instance().refWorld;
    if (!right) {
        int start = world ? world->StartFactory : 0;
        return cur - 1 >= start ? cur - 1 : 0;
    }
    int end = world ? world->EndFactory : static_cast<int>(factoryDic.size());
    if (!factoryDic.count(cur + 1) || cur + 1 > end) return 0;
    FactoryInfo* current = GetInfo(cur);
    return current && current->IsUnlock() ? cur + 1 : 0;
}

// Returns how many steps lv has reached and the steps around it. Level 12 gives 3 with preLv 10
// and nextLv 15; level 0 gives 0, 0 and 1; from level 25 on the result is 5 and both bounds are
// 25.
int FactoryMgr::GetStepLv(int lv, int& preLv, int& nextLv) {
    int count = 0;
    preLv = 0;
    nextLv = floorStepList[4];
    bool nextFound = false;
    for (int step : floorStepList) {
        if (step <= lv) {
            ++count;
            preLv = step;
        } else if (!nextFound) {
            nextLv = step;
            nextFound = true;
        }
    }
    return count;
}

// Takes the first world whose EndFactory reaches the ID, which relies on rows sorted by
// EndFactory. An ID past the last world gets the last one, and an empty table gives 0.
int FactoryMgr::GetWorldID(int factoryID) {
    const RefWorld* last = nullptr;
    for (const RefWorld* row : RefWorld::GetList()) {
        if (row->EndFactory >= factoryID) return row->Index;
        last = row;
    }
    return last ? last->Index : 0;
}

FactoryInfo* FactoryMgr::GetTypeFactoryInfo(AnimalType type) {
    for (FactoryInfo* factory : factoryList) {
        if (factory->refMap && factory->refMap->AnimalType == type) return factory;
    }
    return nullptr;
}

int FactoryMgr::GetProductTypeCount(AnimalType type) {
    int sum = 0;
    for (FactoryInfo* factory : factoryList) sum += factory->GetProductTypeCount(type);
    return sum;
}

bool FactoryMgr::IsUnlockCount(int floorID) {
    FloorInfo* floor = GetFloorInfo(floorID);
    // A factory step above 0 counts even when the floor is at level 0 now, because the factory has
    // then moved past its first step.
    return floor && (floor->Lv() > 0 || floor->factoryInfo->FactoryStep() > 0);
}

// ---- income ----

void FactoryMgr::CheckSecondIncome() {
    if (incomeBatchDepth > 0) {
        incomeDirty = true;
        return;
    }
    incomeDirty = false;
    for (FactoryInfo* factory : factoryList) SumFactoryIncome(*factory);
    SumTotalIncome();
}

// A factory whose world is locked or unknown keeps the figures it had.
void FactoryMgr::SumFactoryIncome(FactoryInfo& factory) {
    WorldInfo* world = WorldMgr::Instance().GetInfo(WorldMgr::Instance().GetFactoryWorld(factory.factoryID));
    if (!world || !world->WorldUnlock()) return;
    double sum = 0;
    int count = 0;
    for (FloorInfo* floor : factory.floorList) {
        // Floor 1 contributes even at level 0, so an unopened factory can have an income figure of
        // its own; it is not counted as unlocked, and SumTotalIncome leaves such a factory out.
        if (floor->Lv() > 0 || floor->Index() == 1) sum += floor->GetSecondIncome();
        if (floor->Lv() > 0) ++count;
    }
    factory.secondIncome = sum;
    factory.unlockCount = count;
}

void FactoryMgr::SumTotalIncome() {
    // Has its own check because it can be called without CheckSecondIncome. The mark leads to a
    // complete re-sum, so nothing is lost by returning here.
    if (incomeBatchDepth > 0) {
        incomeDirty = true;
        return;
    }
    double sum = 0;
    for (FactoryInfo* factory : factoryList) {
        if (factory->IsUnlock()) sum += factory->secondIncome;
    }
    secondIncome = sum;
}

void FactoryMgr::FlushIncome() {
    if (!incomeDirty) return;
    int depth = incomeBatchDepth;
    // With the depth left above 0, CheckSecondIncome would merely set the dirty flag again.
    // Restoring it afterwards keeps a surrounding batch open, so later changes in that batch are
    // still merged.
    incomeBatchDepth = 0;
    CheckSecondIncome();
    incomeBatchDepth = depth;
}

void FactoryMgr::CheckUnlockFloorCount() {
    int count = 0;
    for (FactoryInfo* factory : factoryList) {
        for (FloorInfo* floor : factory->floorList) count += floor->Lv() > 0 ? 1 : 0;
    }
    curUnlockFloorCount = count;
}

// ---- refreshes ----

void FactoryMgr::RefreshProfit() {
    UpgradeMgr& research = UpgradeMgr::Instance();
    // Research profit is in minutes and the timers in seconds: a profit of 5 adds 300, stretching
    // the standard auto-collect period from 600 to 900 seconds.
    extraAutoTime = 60 * research.GetProfit(ProfitType::AutoCollectTime, 0);
    extraBoostTime = 60 * research.GetProfit(ProfitType::BoostTime, 0);
    IncomeBatch batch;
    for (FactoryInfo* factory : factoryList) factory->RefreshProfit();
}

void FactoryMgr::RefreshMgrCard() {
    IncomeBatch batch;
    for (FactoryInfo* factory : factoryList) {
        if (WorldMgr::IsThisWorld(factory->factoryID)) factory->RefreshMgrCard();
    }
}

void FactoryMgr::RefreshData() {
    IncomeBatch batch;
    for (FactoryInfo* factory : factoryList) factory->RefreshData();
}

void FactoryMgr::UnlockAll() {
    for (FactoryInfo* factory : factoryList) factory->UnlockAll();
    Send::SendMsg(SendType::RefreshNewWorld);
}

// ---- end of the game ----

void FactoryMgr::CheckAllComplete() {
    // all_of is true for an empty range, so without this check the game would count as finished
    // before any factory exists.
    if (factoryList.empty()) return;
    bool done = std::all_of(factoryList.begin(), factoryList.end(),
                            [](FactoryInfo* f) { return f->IsStepMax() && f->IsFinished(); });
    if (!done) return;
    WorldLvUp();
    WindowMgr::Instance().OpenWindow("GameClearWindow");
}

// The level is raised and steps and skins are cleared before the world is reborn and the message
// goes out, so whatever runs then sees the new round's values.
void FactoryMgr::WorldLvUp() {
    SetWorldLv(m_worldLv + 1);
    for (FactoryInfo* factory : factoryList) {
        factory->SetFactoryStep(0);
        factory->m_conveyorSkinID = 0;
        LocalSave::SetInt("FACTORY_" + std::to_string(factory->factoryID) + "_CONVEYOR_SKIN_ID", 0);
    }
    WorldMgr::Instance().Reborn();
    BattleMgr::Instance().SendRebornMsg();
}

void FactoryMgr::SetFloorAimal(AnimalType type, int floorID, int animalID) {
    FactoryInfo* factory = GetTypeFactoryInfo(type);
    FloorInfo* floor = factory ? factory->GetFloorInfo(floorID) : nullptr;
    if (!floor || !floor->cardInfo) return;
    floor->cardInfo->SetAniamlModel(animalID);
}

// ---- conveyor skins ----

FactorySkinInfo* FactoryMgr::GetSkinInfo(int index) {
    for (auto& skin : skinInfoList) {
        if (skin->index == index) return skin.get();
    }
    return nullptr;
}

FactorySkinInfo* FactoryMgr::GetCurSkinInfo() { return GetSkinInfo(m_canUnlockSkinID); }

// Walks through the locked skins in a circle. With 2, 4 and 5 locked, 4 is followed by 5 and 5 by
// 2; a single locked skin is chosen again each time. Once none is locked the ID becomes 0.
void FactoryMgr::CheckNextCanUnlockSkin() {
    std::vector<int> locked;
    for (auto& skin : skinInfoList) {
        if (!skin->IsUnlock()) locked.push_back(skin->index);
    }
    if (locked.empty()) {
        SetCanUnlockSkinID(0);
        return;
    }
    auto next = std::find_if(locked.begin(), locked.end(), [this](int i) { return i > m_canUnlockSkinID; });
    SetCanUnlockSkinID(next != locked.end() ? *next : locked.front());
}

// Each call advances to the next locked skin and restarts the offer's time, even while an earlier
// offer is running.
void FactoryMgr::ShowConveyorSkin() {
    CheckNextCanUnlockSkin();
    if (m_canUnlockSkinID == 0) return;
    curSaveSkinID = m_canUnlockSkinID;
    curSkinSaveTime = 0;
    ConveyorWindow::OpenWindow(GetSkinInfo(curSaveSkinID), true);
    Send::SendMsg(SendType::ShowConveyorBtn, {curSaveSkinID});
}

// The unlocked skin is put on the current factory at once. The running offer ends only if it was
// for this very skin.
void FactoryMgr::UnlockSkin(FactorySkinInfo* skinInfo) {
    if (!skinInfo) return;
    skinInfo->Unlock();
    if (FactoryInfo* current = GetInfo(m_curFactoryID)) current->SetSkinID(skinInfo->index);
    if (skinInfo->index == curSaveSkinID) {
        curSaveSkinID = 0;
        curSkinSaveTime = 0;
        Send::SendMsg(SendType::ShowConveyorBtn, {0});
    }
}

std::chrono::seconds FactoryMgr::GetSkinSaveTime() const {
    return std::chrono::seconds(static_cast<int64_t>(std::trunc(maxSkinSaveTime - curSkinSaveTime)));
}

// ---- timed bonuses ----

float FactoryMgr::AutoCollectDuration() const { return autoCollectGrant > 0 ? autoCollectGrant : maxCollectTime + extraAutoTime; }
// In both durations a grant replaces the standard period instead of adding to it, and research
// time is left out: a grant of 60 lasts 60 seconds even with 300 extra.
float FactoryMgr::BoostDuration() const { return boostGrant > 0 ? boostGrant : maxBoostTime + extraBoostTime; }

// Whole seconds left, rounded down. For an inactive boost or auto-collect the elapsed time is 0,
// so the result is the full duration, not 0.
int FactoryMgr::GetTime(FlyRewardType type) {
    switch (type) {
        case FlyRewardType::GoldMachine: {
            FactoryInfo* current = GetInfo(m_curFactoryID);
            return current ? current->GetGoldMachineTime() : 0;
        }
        case FlyRewardType::Boost: return static_cast<int>(std::trunc(BoostDuration() - boostTime));
        case FlyRewardType::AutoCollect: return static_cast<int>(std::trunc(AutoCollectDuration() - collectTime));
        default: return 0;
    }
}

void FactoryMgr::TotalCollect() {
    for (FactoryInfo* factory : factoryList) {
        if (WorldMgr::IsThisWorld(factory->factoryID)) factory->CollectCoin();
    }
    Send::SendMsg(SendType::FactoryCoinChange, {m_curFactoryID});
}

// Opening it again restarts the period and replaces the grant; remaining time is not carried over.
// The first collection happens at once, and the tick takes over one interval later.
void FactoryMgr::OpenAutoCollect(const Payload& payload) {
    autoCollect = true;
    collectTime = 0;
    lastCollectTime = 0;
    autoCollectGrant = PayloadSeconds(payload, "OpenAutoCollect");
    TotalCollect();
    Send::SendMsg(SendType::AutoCollectOpen, {true});
}

void FactoryMgr::OpenBoost(const Payload& payload) {
    boostOpen = true;
    boostTime = 0;
    boostGrant = PayloadSeconds(payload, "OpenBoost");
    CheckSecondIncome();
    Send::SendMsg(SendType::SpeedBoostOpen, {true});
}

void FactoryMgr::OpenGoldMachine(const Payload& payload) {
    if (FactoryInfo* current = GetInfo(m_curFactoryID)) {
        int kind = 0;
        if (ReadPayload(payload, 0, kind, "OpenGoldMachine")) current->OpenGoldMachine(kind);
    }
}

// ---- prices ----

float FactoryMgr::GetGrindRate(const RefFloor* row) {
    // Floors without a predecessor pass null here and get a rate of 0, which GetFloorUnlockCost
    // relies on.
    if (!row) return 0;
    int mul = JsonMgr::Instance().jsonInfo.new_balance ? newBalanceMul : 1;
    return static_cast<float>(row->GrindRate * mul);
}

double FactoryMgr::GetFloorUnlockCost(const RefFloor* row, const RefFloor* previous, int step) {
    float g = GetGrindRate(previous);
    // In later steps a missing or zero predecessor rate is replaced by 30, so the factor is 31 and
    // not 1.
    if (step != 0 && g == 0) g = 30;
    // With newMap each step raises the exponent by 40. Floor 1 at step 0 without a predecessor
    // costs 2 * 10^2 * 1 = 200; at step 1 it costs 2 * 10^42 * 31.
    int a = WorldMgr::Instance().newMap ? row->FloorID + stepMul * step + 1 : row->FloorID + 1;
    return 2 * std::pow(10.0, a) * (g + 1);
}

// Floor 2 with a rate of 3 at step 0 costs 10^2 * 4 * 3 = 1200. The row must not be null, although
// GetGrindRate accepts that.
double FactoryMgr::GetFloorUpgradeCost(const RefFloor* row, int step) {
    int b = WorldMgr::Instance().newMap ? row->FloorID + stepMul * step : row->FloorID;
    return std::pow(10.0, b) * 4 * GetGrindRate(row);
}

// ---- saved properties ----

void FactoryMgr::SetCurFactoryID(int id) {
    m_curFactoryID = id;
    LocalSave::SetInt(CUR_FACTORY_ID_KEY, id);
    Send::SendMsg(SendType::FactoryChange);
}

void FactoryMgr::SetNextWorldTip(bool value) {
    m_nextWorldTip = value;
    LocalSave::SetBool(NEXT_WORLD_TIP_KEY, value);
    Send::SendMsg(SendType::NextWorldTip);
}

void FactoryMgr::SetWorldLv(int value) {
    m_worldLv = value;
    LocalSave::SetInt(WORLD_LV_KEY, value);
    Send::SendMsg(SendType::WorldLvChange);
}

void FactoryMgr::SetCanUnlockSkinID(int value) {
    m_canUnlockSkinID = value;
    LocalSave::SetInt(CAN_UNLOCK_SKIN_KEY, value);
}

void FactoryMgr::SetGoldMachineGuide(bool value) {
    m_goldMachineGuide = value;
    LocalSave::SetBool(GOLD_MACHINE_GUIDE_KEY, value);
}
