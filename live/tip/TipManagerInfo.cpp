/*
 * Drives a manager offer through a saved cycle: Idle, Show, CoolDown and back to Idle. In Idle,
 * m_Update waits for room, draws a card and puts the offer on show; in the other states it polls
 * CheckState at intervals. Show and CoolDown are measured on the wall clock from the saved last
 * time, so they go on while the game is closed, while the idle wait counts play time only. Taking
 * the manager through GetManager ends the showing early. The return to Idle also deals new
 * challenges.
 */
#include "live/tip/TipManagerInfo.h"

#include <cstdio>

#include "economy/CurrencyMgr.h"
#include "economy/FeaturesLimitMgr.h"
#include "economy/ManagerCardMgr.h"
#include "economy/UpgradeMgr.h"
#include "engine/runtime/Runtime.h"
#include "framework/bus/Send.h"
#include "framework/refdata/RefManagerCard.h"
#include "framework/save/LocalSave.h"
#include "framework/util/ToolMgr.h"
#include "framework/window/WindowMgr.h"
#include "live/tip/TipManager.h"
#include "live/tip/TipMgr.h"
#include "mainui/ManagerInfoWindow.h"
#include "platform/ads/TavoAdMgr.h"

namespace {
int64_t Now() { return eng::Runtime::Current().wallClock().NowUnixSeconds(); }
}  // namespace

std::string TipManagerInfo::Key(const char* name) const { return std::string(name) + "_" + ToString(managerType); }

void TipManagerInfo::Init(TipManager* group, TipType type, TipManagerType _managerType) {
    TipInfo::Init(group, type);
    tipManager = group;
    // Set before any read below, as every save key contains the type.
    managerType = _managerType;
    m_curID = LocalSave::GetInt(Key("TIP_MANAGER_CUR_ID"), 0);
    int state = LocalSave::GetInt(Key("TIP_MANAGER_STATE"), 0);
    // A saved number outside 0 to 2 falls back to Idle.
    m_state = state >= 0 && state <= 2 ? static_cast<TipManagerState>(state) : TipManagerState::Idle;
    m_lastTime = LocalSave::GetLong(Key("TIP_MANAGER_LAST_TIME"), 0);
    if (managerType == TipManagerType::Mystery) {
        // Both times are in minutes, as MinutesSinceLast returns.
        showTime = 20;
        coolDownTime = 30;
        reward.SetReward(RewardType::Diamond, 100);
        // Indexes start at 1 because targets and rewards are multiples of them.
        for (int index = 1; index <= 2; ++index) challengeList.push_back(std::make_unique<TipManagerChallenge>(this, index));
    } else {
        showTime = 1;
        coolDownTime = 15;
        reward.SetReward(RewardType::ResearchCoin, 50);
    }
    // Comes last: the saved state is judged by the times set above, and a return to Idle resets
    // the challenges just built.
    CheckState();
}

void TipManagerInfo::SetCurID(int value) {
    m_curID = value;
    LocalSave::SetInt(Key("TIP_MANAGER_CUR_ID"), value);
}

void TipManagerInfo::SetState(TipManagerState value) {
    m_state = value;
    LocalSave::SetInt(Key("TIP_MANAGER_STATE"), static_cast<int>(value));
}

void TipManagerInfo::SetLastTime(int64_t value) {
    m_lastTime = value;
    LocalSave::SetLong(Key("TIP_MANAGER_LAST_TIME"), value);
}

double TipManagerInfo::MinutesSinceLast() const { return static_cast<double>(Now() - m_lastTime) / 60.0; }

std::string TipManagerInfo::GetTime() {
    // Seconds left of the showing. For the mystery offer, 90 seconds in leaves 1200 - 90 = 1110,
    // shown as 18:30. The member may go below zero; the text stops at 00:00.
    timeSpan = m_lastTime + static_cast<int64_t>(showTime) * 60 - Now();
    int64_t left = timeSpan < 0 ? 0 : timeSpan;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>((left / 60) % 60), static_cast<int>(left % 60));
    return text;
}

bool TipManagerInfo::AllChallengesCompleted() const {
    for (const auto& c : challengeList) {
        if (!c->IsCompleted()) return false;
    }
    // An empty list counts as completed, which is the case for the advanced offer.
    return true;
}

bool TipManagerInfo::CanReveal() const { return managerType == TipManagerType::Advanced || AllChallengesCompleted(); }

bool TipManagerInfo::CanGetReward() const {
    for (const auto& c : challengeList) {
        if (c->CanComplete()) return true;
    }
    return false;
}

bool TipManagerInfo::IsFeatureLimit() const {
    FeaturesType type =
        managerType == TipManagerType::Advanced ? FeaturesType::AdvancedManager : FeaturesType::MysteryManager;
    return !FeaturesLimitMgr::Instance().IsFeaturesOpen(type);
}

std::string TipManagerInfo::GetIconStr(bool, int) const {
    if (managerType == TipManagerType::Mystery) return "charIconSpin";
    const RefManagerCard* row = RefManagerCard::GetRef(m_curID);
    return row ? row->IconStr : "ceo_01";  // card portraits sit at the atlas root
}

// State and time change together, since the age of a state is read from the last time.
void TipManagerInfo::ResetTime(TipManagerState nextState) {
    SetState(nextState);
    SetLastTime(Now());
}

void TipManagerInfo::ResetIdle() {
    ResetTime(TipManagerState::Idle);
    // Dealt here rather than at showing, so the orders are ready when the offer next appears.
    ResetChallenge();
    ResetIdleTime();
}

void TipManagerInfo::ResetIdleTime() {
    // The mystery offer waits 2 to 5 minutes, the advanced one 2 to 10. The wait isn't saved, so a
    // start in Idle draws it anew.
    int most = managerType == TipManagerType::Mystery ? 5 : 10;
    idleTime = static_cast<float>(ToolMgr::Instance().RangeWithMax(2, most) * 60);
}

void TipManagerInfo::ResetChallenge() {
    for (auto& c : challengeList) {
        // Drawn separately for each order, so both may get the same target and one event then
        // advances both.
        c->SetTarget(static_cast<TipManagerChallengeTarget>(ToolMgr::Instance().RangeWithMax(1, 3)));
        c->SetIsCompleted(false);
        c->SetCurValue(0);
    }
}

void TipManagerInfo::CheckState() {
    double m = MinutesSinceLast();
    switch (m_state) {
        case TipManagerState::CoolDown:
            if (m >= coolDownTime) ResetIdle();
            break;
        case TipManagerState::Show:
            if (m >= showTime) {
                // Leaves the group's count before the state changes and the bubble is told to
                // hide.
                Recycle();
                // After a long absence the cooldown may have passed as well. For the mystery
                // offer, 55 minutes leave 35 after the 20 of showing, enough for the 30 needed, so
                // it goes straight to Idle. At 25 minutes just 5 remain, and a full cooldown
                // starts from now.
                if (m - showTime >= coolDownTime) ResetIdle();
                else ResetTime(TipManagerState::CoolDown);
                Send::SendMsg(SendType::HideTip, {static_cast<TipInfo*>(this)});
            } else if (canUse) {
                // After a restart the tip is new and free while the saved state is still Show, so
                // it is counted in the group again. Later polls find canUse false and skip this.
                Use();
            }
            break;
        // Serves the start from Init, since m_Update doesn't poll in Idle.
        case TipManagerState::Idle: ResetIdleTime(); break;
    }
}

void TipManagerInfo::m_Update() {
    float dt = static_cast<float>(eng::Runtime::Current().clock().deltaTime());
    if (m_state != TipManagerState::Idle) {
        // The same curTime serves the polling here and the idle wait below, so each clears it when
        // done.
        curTime += dt;
        if (curTime < checkTime) return;
        curTime = 0;
        CheckState();
        return;
    }
    // The idle wait stands still while there is no room or the feature is closed, but keeps its
    // progress.
    if (!TipMgr::Instance().CanShowNewTip() || IsFeatureLimit()) return;
    curTime += dt;
    if (curTime < idleTime) return;
    curTime = 0;
    ManagerCardIAPGetType source =
        managerType == TipManagerType::Mystery ? ManagerCardIAPGetType::VIP : ManagerCardIAPGetType::IAP;
    SetCurID(ManagerCardMgr::Instance().GetRandomIAPCard(source, m_curID));
    // No card to offer: the state stays Idle and the same idleTime runs again from zero.
    if (m_curID == 0) return;
    Use();
    // Starts the showing's clock and saves it with the state, so a restart resumes the same
    // showing.
    ResetTime(TipManagerState::Show);
    Send::SendMsg(SendType::ShowTip, {static_cast<TipInfo*>(this)});
    if (managerType == TipManagerType::Mystery) TavoAdMgr::Instance().TrackEvent("VIPCEOShow");
}

void TipManagerInfo::GetManager(bool isFree) {
    if (!isFree) CurrencyMgr::Instance().AddDiamond(-GetCost());
    // An unknown card skips the unlock and its window, but the offer still ends and the reward
    // below is still paid.
    if (ManagerCardInfo* card = ManagerCardMgr::Instance().GetCardInfo(m_curID)) {
        card->Unlock();
        ManagerInfoWindow::OpenWindow(card, false, false);
    }
    Recycle();
    // The cooldown runs from the moment the manager is taken, not from the planned end of the
    // showing.
    ResetTime(TipManagerState::CoolDown);
    Send::SendMsg(SendType::HideTip, {static_cast<TipInfo*>(this)});
    if (reward.rewardType == RewardType::ResearchCoin) UpgradeMgr::Instance().AddResearchCoin(reward.value);
    else if (reward.rewardType == RewardType::Diamond) CurrencyMgr::Instance().AddDiamond(reward.value);
    if (WindowMgr::Instance().IsOpen("ManagerIAPWindow")) WindowMgr::Instance().CloseWindow("ManagerIAPWindow");
}

void TipManagerInfo::AddChallengeValue(TipManagerChallengeTarget target, double value) {
    // Passed to every order; each one checks the target for itself.
    for (auto& c : challengeList) c->AddValue(target, value);
}
