/*
 * Keeps the golden-egg factory's saved state: the coin pool and the time production was started or
 * last collected, beside the floors. Changes to the pool go through one adding step that rounds,
 * saves and announces the new total; collection moves coins from it into the wallet. The regular
 * update advances no floor until a start time has been set. Entering and leaving the scene is also
 * coordinated here.
 */
#include "minigames/goldegg/GoldEggFactoryMgr.h"

#include <cmath>
#include <string>

#include "economy/CurrencyMgr.h"
#include "economy/FactoryInfo.h"
#include "economy/FactoryMgr.h"
#include "economy/Money.h"
#include "engine/core/Log.h"
#include "framework/bus/PayloadRead.h"
#include "framework/bus/Send.h"
#include "framework/save/LocalSave.h"
#include "framework/startup/BattleMgr.h"
#include "framework/util/TimeMgr.h"
#include "framework/window/WindowMgr.h"
#include "minigames/goldegg/GoldEggFactoryCtrl.h"
#include "platform/PlatformManager.h"

namespace GoldEggFactory {

void GoldEggFactoryMgr::Init() {
    m_coin = LocalSave::GetDouble(GEF_COIN, 0);
    // A NaN or infinity from the save would spoil every later sum, so it becomes 0.
    if (!std::isfinite(m_coin)) m_coin = 0;
    m_lastTime = LocalSave::GetLong(GEF_LAST_TIME, 0);
    floorDic.clear();
    for (int id = 1; id <= maxFloor; ++id) floorDic[id] = std::make_unique<GoldEggFloorInfo>(id);
    CheckUnlock();
    InitMsg();
}

void GoldEggFactoryMgr::InitMsg() {
    Send::RegisterMsg(SendType::FloorUnlock, BroadcastCallBack::Of<&GoldEggFactoryMgr::OnFloorUnlock>(this));
    Send::RegisterMsg(SendType::OfflineTimeGain, BroadcastCallBack::Of<&GoldEggFactoryMgr::OnOfflineTimeGain>(this));
}

void GoldEggFactoryMgr::ClearMsg() {
    Send::UnregisterMsg(SendType::FloorUnlock, BroadcastCallBack::Of<&GoldEggFactoryMgr::OnFloorUnlock>(this));
    Send::UnregisterMsg(SendType::OfflineTimeGain, BroadcastCallBack::Of<&GoldEggFactoryMgr::OnOfflineTimeGain>(this));
}

void GoldEggFactoryMgr::SetCoin(double value) {
    m_coin = RoundMoney(value);
    LocalSave::SetDoubleWhole(GEF_COIN, m_coin);
}

void GoldEggFactoryMgr::SetLastTime(int64_t value) {
    m_lastTime = value;
    LocalSave::SetLong(GEF_LAST_TIME, value);
}

void GoldEggFactoryMgr::CheckUnlock() {
    if (canShowBtn) return;
    FactoryMgr& factories = FactoryMgr::Instance();
    FactoryInfo* first = factories.GetInfo(1);
    if (!first) return;
    // One condition is enough, and unlockCount counts from 7 up. Nothing here sets the flag back,
    // so the early return above keeps it on.
    if (first->m_factoryStep > 0 || first->unlockCount > 6 || factories.m_worldLv > 0) canShowBtn = true;
}

void GoldEggFactoryMgr::OnUpdate() {
    if (m_lastTime <= 0) return;
    for (auto& [id, floor] : floorDic) floor->OnUpdate(1);
}

void GoldEggFactoryMgr::AddCoin(double value) {
    // The total is stored before the message, so a listener that reads Coin() sees the new value.
    SetCoin(m_coin + value);
    Send::SendMsg(SendType::GEFCoinChange);
}

void GoldEggFactoryMgr::Collect(double value) {
    // The scene's counter sums unrounded egg values, so it may ask for more than the pool holds:
    // pay at most the pool, and never drive it below zero.
    double paid = std::max(0.0, std::min(value, m_coin));
    SetLastTime(TimeMgr::Instance().GetTimeStamp());
    // If the counter asks for 100.4 and the pool holds 100, the wallet gets 100 and the pool drops
    // to 0.
    CurrencyMgr::Instance().AddCoin(paid);
    AddCoin(-paid);
}

bool GoldEggFactoryMgr::CanShowTip() const {
    if (m_lastTime <= 0) return false;
    // The wait runs from the last collection or the first activation: from 1000, the tip is due at
    // 1180.
    return TimeMgr::Instance().GetTimeStamp() - m_lastTime >= tipSeconds;
}

GoldEggFloorInfo* GoldEggFactoryMgr::GetLastFloor() {
    // The map runs in ascending id order, so with only floors 1 and 2 unlocked this returns floor
    // 3.
    for (auto& [id, floor] : floorDic) {
        if (floor->Lv() <= 0) return floor.get();
    }
    return nullptr;
}

GoldEggFloorInfo* GoldEggFactoryMgr::GetFloorInfo(int floorID) {
    auto it = floorDic.find(floorID);
    return it == floorDic.end() ? nullptr : it->second.get();
}

void GoldEggFactoryMgr::Activate() {
    // Later visits leave the time alone, so they can't restart the tip's wait.
    if (m_lastTime <= 0) SetLastTime(TimeMgr::Instance().GetTimeStamp());
}

void GoldEggFactoryMgr::StartGame(bool start) {
    Send::SendMsg(SendType::MiniGameStart, {start});
    GoldEggFactoryCtrl::Instance().Show(start);
    BattleMgr::Instance().ChangeBattleState(start ? BattleState::GoldEggFactory : BattleState::Game);
    if (start) {
        WindowMgr::Instance().CloseWindow("FarmWindow");
        PlatformManager::Instance().pause();
    } else {
        WindowMgr::Instance().OpenWindow("FarmWindow");
        PlatformManager::Instance().resume();
    }
}

void GoldEggFactoryMgr::OnOfflineTimeGain(const Payload& payload) {
    int64_t seconds = 0;
    if (!ReadPayload(payload, 0, seconds, "OfflineTimeGain")) return;
    // A clock set back reports no time away; it takes nothing from the pool.
    if (seconds <= 0) return;
    // An income of 100 over 3600 seconds away adds about 100 * 3600 * 0.02 = 7200.
    AddCoin(FactoryMgr::Instance().secondIncome * static_cast<double>(seconds) * gainMul);
}

}  // namespace GoldEggFactory
