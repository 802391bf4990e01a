/*
 * Counts play time toward the next special item, asks the scene to spawn it and pays for the tap.
 * m_Update adds frame time while CanCount holds; at the limit it raises inShowRandomItem and sends
 * SpawnRandomItem. That flag stops the count until ResetRandomItemTime lowers it, either through
 * ClearRandomItem after a tap or in a direct call. Init has to run first, since CanCount is false
 * while curFactory is null.
 */
#include "live/randomitem/RandomItemMgr.h"

#include "economy/CurrencyMgr.h"
#include "economy/CurrencyType.h"
#include "economy/FactoryInfo.h"
#include "economy/FactoryMgr.h"
#include "economy/scene/RandomItemProxy.h"
#include "engine/runtime/Runtime.h"
#include "framework/bus/Send.h"
#include "framework/refdata/SeasonChallengeTarget.h"
#include "framework/startup/BattleMgr.h"
#include "live/season/SeasonMgr.h"

namespace {
// The manager-offer challenge target of a special item, by its value.
constexpr int kTipChallengeClickSpecialProduct = 3;

FactoryInfo* CurrentFactory() {
    FactoryMgr& factories = FactoryMgr::Instance();
    return factories.GetInfo(factories.CurFactoryID());
}
}  // namespace

RandomItemMgr::~RandomItemMgr() {
    if (subscribed_) Send::UnregisterMsg(SendType::FactoryChange, BroadcastCallBack::Of<&RandomItemMgr::OnFactoryChange>(this));
}

// A repeated call refreshes curFactory but registers the listener once.
void RandomItemMgr::Init() {
    curFactory = CurrentFactory();
    if (subscribed_) return;
    subscribed_ = true;
    Send::RegisterMsg(SendType::FactoryChange, BroadcastCallBack::Of<&RandomItemMgr::OnFactoryChange>(this));
}

void RandomItemMgr::OnFactoryChange(const Payload&) { curFactory = CurrentFactory(); }

bool RandomItemMgr::CanCount() const {
    return SeasonMgr::Instance().IsNewFeatureEnable() && curFactory &&
           BattleMgr::Instance().state == BattleState::Game && curFactory->unlockCount >= limitRandomItemFloor &&
           !inShowRandomItem;
}

// A closed gate pauses the timer and keeps the time already counted.
void RandomItemMgr::m_Update() {
    if (!CanCount()) return;
    curRandomItemTime += eng::Runtime::Current().clock().deltaTime();
    if (curRandomItemTime < maxRandomItemTime) return;
    curRandomItemTime = 0;
    inShowRandomItem = true;
    Send::SendMsg(SendType::SpawnRandomItem);
}

void RandomItemMgr::ResetRandomItemTime(float maxTime) {
    inShowRandomItem = false;
    curRandomItemTime = 0;
    maxRandomItemTime = maxTime == 0 ? baseRandomItemTime : maxTime;
}

void RandomItemMgr::ClearRandomItem() {
    RandomItemProxy* item = randomItem;
    if (!item) return;
    // Five seconds of income: at 200 a second the tap pays 1000.
    CurrencyMgr::Instance().AddCoin(payoutSeconds * FactoryMgr::Instance().secondIncome);
    // The screen point is read before Recycle gives the item up.
    Send::SendMsg(SendType::ShowFlyCoin, {CurrencyType::Cash, item->ScreenPoint(), 10});
    item->Recycle();
    ResetRandomItemTime(baseRandomItemTime);
    Send::SendMsg(SendType::AddSeasonChallengeValue, {SeasonChallengeTarget::ClickSpecialProduct, 1.0});
    Send::SendMsg(SendType::AddTipManagerChallenge, {kTipChallengeClickSpecialProduct, 1.0});
}
