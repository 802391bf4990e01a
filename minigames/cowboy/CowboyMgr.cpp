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
#include "minigames/merge/EventClock.h"
#include "minigames/merge/MergeGameCompleteWindow.h"

void CowboyMgr::Init() {
    isInit = true;
    m_coin = LocalSave::GetDouble("CB_COIN", defaultCoin);
    m_startTime = LocalSave::GetLong("CB_START_TIME", 0);
    m_isComplete = LocalSave::GetBool("CB_COMPLETE", false);
    m_startID = LocalSave::GetInt("CB_START_ID", 0);
    m_guideID = LocalSave::GetInt("CB_GUIDE_ID", 1);
    curFactoryInfo = std::make_unique<Cowboy::FactoryInfo>(curFactoryID);
    if (m_startTime == 0) StartMergeGameTime();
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
    if (m_startTime == 0) StartMergeGameTime();
}

void CowboyMgr::SaveData() {
    if (isInit) SetCoin(m_coin);
}

void CowboyMgr::SetCoin(double value) {
    m_coin = RoundMoney(value);
    LocalSave::SetDouble("CB_COIN", m_coin);
    Send::SendMsg(SendType::CBCoinChange);
}

void CowboyMgr::AddCoin(double value) {
    m_coin += value;
    Send::SendMsg(SendType::CBCoinChange);
}

void CowboyMgr::SetStartTime(int64_t value) {
    m_startTime = value;
    LocalSave::SetLong("CB_START_TIME", value);
}

void CowboyMgr::SetIsComplete(bool value) {
    m_isComplete = value;
    LocalSave::SetBool("CB_COMPLETE", value);
}

void CowboyMgr::SetStartID(int value) {
    m_startID = value;
    LocalSave::SetInt("CB_START_ID", value);
}

void CowboyMgr::SetGuideID(int value) {
    m_guideID = value;
    LocalSave::SetInt("CB_GUIDE_ID", value);
}

void CowboyMgr::StartMergeGameTime() {
    ::FactoryInfo* second = FactoryMgr::Instance().GetInfo(2);
    if (!second || (second->FactoryStep() <= 0 && EventClock::UnlockedFloors(2) < 6)) return;
    AnimalType type = second->refMap ? second->refMap->AnimalType : AnimalType::Cow;
    SetStartTime(EventClock::TodayMidnight());
    SetStartID(EventClock::StartIDOf(second->FactoryStep(), EventClock::GetMaxID(type)));
    Send::SendMsg(SendType::CBShowBtn);
}

void CowboyMgr::m_Update() {
    float dt = eng::Runtime::Current().clock().deltaTime();
    if (m_startTime > 0) {
        curTime += dt;
        if (curTime >= checkTime) {
            curTime = 0;
            if (m_isComplete) CheckCoolDownTime();
        }
    }
    if (inGame && curFactoryInfo) curFactoryInfo->m_Update(dt);
}

bool CowboyMgr::CanCompletCowboy() {
    bool over = CheckCurTimeSpan(LimitDay) <= 0;
    bool top = curFactoryInfo && curFactoryInfo->AnimalLv() >= curFactoryInfo->TargetLv;
    if (!over && !top) return false;
    MergeGameCompleteWindow::OpenWindow(AnimalType::Cow);
    return true;
}

double CowboyMgr::GetLimitTime(bool checkComplete) {
    double left = CheckCurTimeSpan(LimitDay);
    if (left <= 0 && checkComplete && m_startTime > 0 && !WindowMgr::Instance().IsOpen("MergeGameCompleteWindow")) {
        MergeGameCompleteWindow::OpenWindow(AnimalType::Cow);
    }
    return left;
}

std::string CowboyMgr::GetLimitText(bool checkComplete) { return EventClock::LimitText(GetLimitTime(checkComplete)); }

double CowboyMgr::CheckCurTimeSpan(double days) {
    timeSpan = EventClock::SecondsLeft(m_startTime, days);
    return timeSpan;
}

void CowboyMgr::CheckCoolDownTime() {
    if (CheckCurTimeSpan(CoolDownDay) <= 0) Reset();
}

int CowboyMgr::GetAnimalID(int lv) const { return EventClock::AnimalIDOf(lv, m_startID, EventClock::GetMaxID(AnimalType::Cow)); }

int CowboyMgr::GetDiamondReward(int lv) { return EventClock::DiamondReward(lv); }

int CowboyMgr::GetDiamondReward() const { return curFactoryInfo ? EventClock::DiamondReward(curFactoryInfo->AnimalLv()) : 0; }

double CowboyMgr::GetCashReward() const { return EventClock::CashReward(); }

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
    int diamonds = GetDiamondReward();
    StartMergeGame(false);
    SetIsComplete(true);
    SetStartTime(EventClock::TodayMidnight());
    Send::SendMsg(SendType::CBShowBtn);
    EventClock::PayEventEnd(diamonds);
}

void CowboyMgr::Reset() {
    SetIsComplete(false);
    SetCoin(defaultCoin);
    SetStartTime(EventClock::TodayMidnight());
    if (curFactoryInfo) curFactoryInfo->Reset();
    SetGuideID(1);
    Send::SendMsg(SendType::CBReset);
    Send::SendMsg(SendType::CBShowBtn);
}

void CowboyMgr::PassGuide(Cowboy::GuideType type) {
    if (static_cast<int>(type) != m_guideID) return;
    SetGuideID(static_cast<int>(type) + 1);
    WindowMgr::Instance().CloseWindow("MergeGameGuideWindow");
    CheckGuide();
}

void CowboyMgr::CheckGuide() {
    if (m_guideID == 1 || m_guideID == 2) {
        Send::SendMsg(SendType::CBShowGuide, {static_cast<Cowboy::GuideType>(m_guideID)});
    }
}
