/*
 * Runs the chicken merge event from its start through completion and cool-down to the next round.
 * A stored start time of 0 means the event has not begun; after that, the same field times both
 * the play phase and the cool-down, with the completion flag telling them apart. m_Update drives
 * the clock, the factory and the boost, while StartMergeGame switches between the event scene and
 * the main game. Other parts learn of changes through Send messages.
 */
#include "minigames/merge/MergeGameMgr.h"

#include "economy/CurrencyMgr.h"
#include "economy/CurrencyType.h"
#include "economy/FactoryInfo.h"
#include "economy/FactoryMgr.h"
#include "economy/Money.h"
#include "engine/runtime/Runtime.h"
#include "framework/bus/Send.h"
#include "framework/refdata/RefMap.h"
#include "framework/save/LocalSave.h"
#include "framework/startup/BattleMgr.h"
#include "framework/util/ToolMgr.h"
#include "framework/window/UIRootTwoD.h"
#include "framework/window/WindowMgr.h"
#include "minigames/merge/EventRules.h"
#include "minigames/merge/MergeGameCompleteWindow.h"
#include "minigames/merge/MergeGameCtrl.h"
#include "minigames/merge/MergeGameGuideWindow.h"

namespace {
eng::Vec3 CanvasPoint(eng::GameObject* canvas) { return canvas ? canvas->transform().position() : eng::Vec3(0.0f); }
}  // namespace

void MergeGameMgr::Init() {
    isInit = true;
    save.Load();
    m_offlineTime = LocalSave::GetInt("MG_OFFLINE_TIME", 0);
    curFactoryInfo = std::make_unique<MergeGame::FactoryInfo>(curFactoryID);
    // Tried at load for a player who already meets the start condition; otherwise each FloorUnlock
    // message tries again until a start time is stored.
    if (StartTime() == 0) StartMergeGameTime();
    InitMsg();
}

void MergeGameMgr::InitMsg() {
    if (subscribed_) return;
    subscribed_ = true;
    Send::RegisterMsg(SendType::FloorUnlock, BroadcastCallBack::Of<&MergeGameMgr::FloorUnlock>(this));
}

void MergeGameMgr::ClearMsg() {
    if (!subscribed_) return;
    subscribed_ = false;
    Send::UnregisterMsg(SendType::FloorUnlock, BroadcastCallBack::Of<&MergeGameMgr::FloorUnlock>(this));
}

void MergeGameMgr::FloorUnlock(const Payload&) {
    if (StartTime() == 0) StartMergeGameTime();
}

void MergeGameMgr::SaveData() {
    if (!isInit) return;
    SetCoin(Coin());
    SetOfflineTime(m_offlineTime);
}

void MergeGameMgr::SetOfflineTime(int value) {
    m_offlineTime = value;
    LocalSave::SetInt("MG_OFFLINE_TIME", value);
}

void MergeGameMgr::StartMergeGameTime() {
    FactoryMgr& factories = FactoryMgr::Instance();
    ::FactoryInfo* second = factories.GetInfo(2);
    // The event waits until factory 2 has a step above 0 or at least one unlocked floor.
    if (!second || (second->FactoryStep() <= 0 && EventRules::UnlockedFloors(2) <= 0)) return;
    ::FactoryInfo* first = factories.GetInfo(1);
    if (!first) {
        eng::Log::Error("MergeGameMgr: factory 1 is missing, the event waits");
        return;
    }
    AnimalType type = first->refMap ? first->refMap->AnimalType : AnimalType::Chicken;
    save.SetStartTime(EventRules::TodayMidnight());
    // The first factory's progress decides which animal id counts as level 1 of this event.
    save.SetStartID(EventRules::StartIDOf(first->FactoryStep(), EventRules::GetMaxID(type)));
    Send::SendMsg(SendType::MGShowBtn);
}

// The once-a-second part runs whether or not the scene is shown, but the factory and the boost
// advance only inside it, so leaving the scene pauses a boost.
void MergeGameMgr::m_Update() {
    float dt = eng::Runtime::Current().clock().deltaTime();
    if (StartTime() > 0) {
        curTime += dt;
        if (curTime >= checkTime) {
            curTime = 0;
            if (IsComplete()) CheckCoolDownTime();
            // Counts in memory only; SaveData writes it to storage.
            if (!inMergeGame) ++m_offlineTime;
        }
    }
    if (!inMergeGame || !curFactoryInfo) return;
    curFactoryInfo->m_Update(dt, boostOpen ? boostMul : 1.0f);
    if (!boostOpen) return;
    boostTime += dt;
    if (boostTime < maxBoostTime) return;
    boostTime = 0;
    boostOpen = false;
    Send::SendMsg(SendType::MGBoostOpen, {false});
}

// Does more than test: when the time is up or the factory has reached its goal, it opens the
// completion window and returns true. Callers use that result to stop what they were starting.
bool MergeGameMgr::CanCompletMergeGame() {
    if (CheckCurTimeSpan(LimitDay) > 0 && !IsFactoryComplete()) return false;
    MergeGameCompleteWindow::OpenWindow(AnimalType::Chicken);
    return true;
}

bool MergeGameMgr::IsFactoryComplete() const { return curFactoryInfo && curFactoryInfo->IsComplete(); }

std::string MergeGameMgr::GetLimitTime(bool checkComplete) {
    double left = CheckCurTimeSpan(LimitDay);
    // The event window calls this about once a second, so the IsOpen test keeps the completion
    // window from being opened again on each call.
    if (left <= 0 && checkComplete && StartTime() > 0 && !WindowMgr::Instance().IsOpen("MergeGameCompleteWindow")) {
        MergeGameCompleteWindow::OpenWindow(AnimalType::Chicken);
    }
    return EventRules::LimitText(left);
}

double MergeGameMgr::CheckCurTimeSpan(double days) {
    timeSpan = EventRules::SecondsLeft(StartTime(), days);
    return timeSpan;
}

// Complete has rewritten the start time by now, so the cool-down is measured from there and not
// from the start of the play phase.
void MergeGameMgr::CheckCoolDownTime() {
    if (CheckCurTimeSpan(CoolDownDay) <= 0) Reset();
}

int MergeGameMgr::GetMaxID(AnimalType type) { return EventRules::GetMaxID(type); }

int MergeGameMgr::GetAnimalID(int lv) const {
    return EventRules::AnimalIDOf(lv, StartID(), GetMaxID(static_cast<AnimalType>(curFactoryID)));
}

int MergeGameMgr::GetDiamondReward(int lv) { return EventRules::DiamondReward(lv); }

int MergeGameMgr::GetDiamondReward() const {
    return curFactoryInfo ? EventRules::DiamondReward(curFactoryInfo->AnimalLv()) : 0;
}

double MergeGameMgr::GetCashReward() const { return EventRules::CashReward(); }

double MergeGameMgr::GetSecondIncome() const { return curFactoryInfo ? curFactoryInfo->GetSecondIncome() : 0; }

void MergeGameMgr::StartMergeGame(bool start) {
    // This comes before any state changes, so when the completion window opens instead,
    // inMergeGame stays as it was and no MGStart is sent.
    if (start && CanCompletMergeGame()) return;
    inMergeGame = start;
    Send::SendMsg(SendType::MGStart, {start});
    MergeGameCtrl::Instance().Show(start);
    BattleMgr::Instance().ChangeBattleState(start ? BattleState::MergeGame : BattleState::Game);
    if (!start) {
        WindowMgr::Instance().CloseWindow("MergeGameGuideWindow");
        return;
    }
    PayOfflineTime();
    // The guide step is announced 0.1 seconds later, not during the scene switch itself.
    ToolMgr::DelayCallBack([] { MergeGameMgr::Instance().CheckGuide(); }, 0.1f);
}

// Pays a share of the income for the seconds counted outside the scene: 10 coins a second over 600
// seconds at offlineMul 0.2 gives about 1200. The counter is cleared even when there is no income,
// so that time is not paid later.
void MergeGameMgr::PayOfflineTime() {
    if (m_offlineTime <= 0) return;
    double income = GetSecondIncome();
    if (income > 0) {
        AddCoin(income * m_offlineTime * static_cast<double>(offlineMul));
        UIRootTwoD* root = UIRootTwoD::Instance();
        // The receiver reads the start point from slot 0 and the coin count from slot 1, so this
        // order must be kept.
        Send::SendMsg(SendType::MGShowFlyCoin, {CanvasPoint(root ? root->systemCanvas : nullptr), 5});
    }
    SetOfflineTime(0);
}

void MergeGameMgr::Complete() {
    // The reward depends on the factory's current animal level, so it is taken before leaving the
    // scene and changing the phase.
    int diamonds = GetDiamondReward();
    StartMergeGame(false);
    save.SetIsComplete(true);
    // Restarts the clock for the cool-down that m_Update checks while the completion flag is set.
    save.SetStartTime(EventRules::TodayMidnight());
    Send::SendMsg(SendType::MGShowBtn);
    EventRules::PayEventEnd(diamonds);
}

void MergeGameMgr::Reset() {
    save.SetIsComplete(false);
    SetCoin(defaultCoin);
    save.SetStartTime(EventRules::TodayMidnight());
    // The factory is cleared before MGReset goes out, so listeners that read it see the new round.
    if (curFactoryInfo) curFactoryInfo->Reset();
    save.SetGuideID(1);
    Send::SendMsg(SendType::MGReset);
    Send::SendMsg(SendType::MGShowBtn);
}

void MergeGameMgr::OpenBoost() {
    boostOpen = true;
    // Opening a boost while one is running restarts the full 300 seconds; the remaining time is
    // not added.
    boostTime = 0;
    Send::SendMsg(SendType::MGBoostOpen, {true});
}

int MergeGameMgr::GetTime(FlyRewardType type) const {
    // After 100 seconds of boost this gives 200. With no boost running boostTime is 0, so the full
    // 300 comes back.
    return type == FlyRewardType::Boost ? static_cast<int>(maxBoostTime - boostTime) : 0;
}

bool MergeGameMgr::CanDelete() const {
    if (!curFactoryInfo) return false;
    for (const auto& [id, floor] : curFactoryInfo->floorDic) {
        if (floor->AnimalID() > 0) return true;
    }
    return false;
}

void MergeGameMgr::PassGuide(GuideType type) {
    // When the save reports the step as passed, the next one is announced at once.
    if (save.PassGuide(static_cast<int>(type))) CheckGuide();
}

void MergeGameMgr::CheckGuide() {
    if (GuideID() == 1 || GuideID() == 2) Send::SendMsg(SendType::MGShowGuide, {static_cast<GuideType>(GuideID())});
}
