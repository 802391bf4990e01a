/*
 * Runs the event's clock and its entry, end and restart. Init loads the save and builds the board;
 * m_Update ticks the board while the player is in the game and, once the event is complete, looks
 * every second for the end of the cool-down. Complete and Reset both set a new start time, so one
 * stamp measures first the event and then the cool-down, with IsComplete telling the two apart.
 */
#include "minigames/cowboy/CowboyMgr.h"

#include <algorithm>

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
#include "minigames/cowboy/CowboyCtrl.h"
#include "minigames/merge/EventRules.h"
#include "minigames/merge/MergeGameCompleteWindow.h"

void CowboyMgr::Init() {
    isInit = true;
    // The save is loaded first, because a FloorInfo derives its cow's level from StartID when it
    // is built.
    save.Load();
    curFactoryInfo = std::make_unique<Cowboy::FactoryInfo>(curFactoryID);
    if (StartTime() == 0) StartMergeGameTime();
    InitMsg();
}

void CowboyMgr::InitMsg() {
    if (subscribed_) return;
    subscribed_ = true;
    Send::RegisterMsg(SendType::FloorUnlock, BroadcastCallBack::Of<&CowboyMgr::FloorUnlock>(this));
}

void CowboyMgr::ClearMsg() {
    if (!subscribed_) return;
    subscribed_ = false;
    Send::UnregisterMsg(SendType::FloorUnlock, BroadcastCallBack::Of<&CowboyMgr::FloorUnlock>(this));
}

void CowboyMgr::FloorUnlock(const Payload&) {
    // Tries again at each floor unlock until StartMergeGameTime accepts and the start time is no
    // longer 0.
    if (StartTime() == 0) StartMergeGameTime();
}

void CowboyMgr::SaveData() {
    if (isInit) SetCoin(Coin());
}

void CowboyMgr::StartMergeGameTime() {
    ::FactoryInfo* second = FactoryMgr::Instance().GetInfo(2);
    // Either condition is enough: a factory step above 0, or six unlocked floors while the step is
    // still 0. Otherwise the start time stays 0.
    if (!second || (second->FactoryStep() <= 0 && EventRules::UnlockedFloors(2) < 6)) return;
    AnimalType type = second->refMap ? second->refMap->AnimalType : AnimalType::Cow;
    save.SetStartTime(EventRules::TodayMidnight());
    save.SetStartID(EventRules::StartIDOf(second->FactoryStep(), EventRules::GetMaxID(type)));
    Send::SendMsg(SendType::CBShowBtn);
}

void CowboyMgr::m_Update() {
    float dt = eng::Runtime::Current().clock().deltaTime();
    if (StartTime() > 0) {
        curTime += dt;
        if (curTime >= checkTime) {
            curTime = 0;
            if (IsComplete()) CheckCoolDownTime();
        }
    }
    if (inGame && curFactoryInfo) curFactoryInfo->m_Update(dt);
}

// More than a test: when it returns true the end window has been opened, and StartMergeGame then
// does not enter the game.
bool CowboyMgr::CanCompletCowboy() {
    bool over = CheckCurTimeSpan(LimitDay) <= 0;
    bool top = curFactoryInfo && curFactoryInfo->AnimalLv() >= curFactoryInfo->TargetLv;
    if (!over && !top) return false;
    MergeGameCompleteWindow::OpenWindow(AnimalType::Cow);
    return true;
}

double CowboyMgr::GetLimitTime(bool checkComplete) {
    double left = CheckCurTimeSpan(LimitDay);
    // Skipped while the window is open, so repeated calls for the time left do not open it again.
    if (left <= 0 && checkComplete && StartTime() > 0 && !WindowMgr::Instance().IsOpen("MergeGameCompleteWindow")) {
        MergeGameCompleteWindow::OpenWindow(AnimalType::Cow);
    }
    return left;
}

std::string CowboyMgr::GetLimitText(bool checkComplete) { return EventRules::LimitText(GetLimitTime(checkComplete)); }

double CowboyMgr::CheckCurTimeSpan(double days) {
    // The field holds whichever span was asked for last, the event's or the cool-down's.
    timeSpan = EventRules::SecondsLeft(StartTime(), days);
    return timeSpan;
}

void CowboyMgr::CheckCoolDownTime() {
    if (CheckCurTimeSpan(CoolDownDay) <= 0) Reset();
}

int CowboyMgr::GetAnimalID(int lv) const { return EventRules::AnimalIDOf(lv, StartID(), EventRules::GetMaxID(AnimalType::Cow)); }

int CowboyMgr::GetDiamondReward(int lv) { return EventRules::DiamondReward(lv); }

int CowboyMgr::GetDiamondReward() const { return curFactoryInfo ? EventRules::DiamondReward(curFactoryInfo->AnimalLv()) : 0; }

double CowboyMgr::GetCashReward() const { return EventRules::CashReward(); }

void CowboyMgr::StartMergeGame(bool start) {
    if (start && CanCompletCowboy()) return;
    inGame = start;
    Send::SendMsg(SendType::CBStart, {start});
    CowboyCtrl::Instance().Show(start);
    BattleMgr::Instance().ChangeBattleState(start ? BattleState::Cowboy : BattleState::Game);
    if (!start) {
        WindowMgr::Instance().CloseWindow("MergeGameGuideWindow");
        return;
    }
    ToolMgr::DelayCallBack([] { CowboyMgr::Instance().CheckGuide(); }, 0.1f);
}

void CowboyMgr::Complete() {
    // Taken before the event is closed, so the pay-out rests on the level the board has reached
    // now.
    int diamonds = GetDiamondReward();
    StartMergeGame(false);
    save.SetIsComplete(true);
    // From here the stamp counts the cool-down, which m_Update checks now that IsComplete is set.
    save.SetStartTime(EventRules::TodayMidnight());
    Send::SendMsg(SendType::CBShowBtn);
    EventRules::PayEventEnd(diamonds);
}

void CowboyMgr::Reset() {
    save.SetIsComplete(false);
    SetCoin(defaultCoin);
    save.SetStartTime(EventRules::TodayMidnight());
    // The board is cleared before CBReset goes out, so listeners that redraw find the new round's
    // state.
    if (curFactoryInfo) curFactoryInfo->Reset();
    save.SetGuideID(1);
    Send::SendMsg(SendType::CBReset);
    Send::SendMsg(SendType::CBShowBtn);
}

void CowboyMgr::PassGuide(Cowboy::GuideType type) {
    if (save.PassGuide(static_cast<int>(type))) CheckGuide();
}

void CowboyMgr::CheckGuide() {
    // Other steps show nothing. Reset puts the step back to 1, so the guide can run again in the
    // next round.
    if (GuideID() == 1 || GuideID() == 2) {
        Send::SendMsg(SendType::CBShowGuide, {static_cast<Cowboy::GuideType>(GuideID())});
    }
}
