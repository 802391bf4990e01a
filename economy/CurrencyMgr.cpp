/*
 * Holds the two balances, rounding and saving them on each change and telling listeners only in
 * certain battle states. AddCoin and AddDiamond go through the setters, so no change skips the
 * save. Init registers for RebornMsg and Clear has to undo it.
 */
#include "economy/CurrencyMgr.h"

#include <cmath>

#include "economy/Money.h"
#include "engine/core/Culture.h"
#include "framework/refdata/MissionType.h"
#include "framework/save/LocalSave.h"
#include "framework/startup/BattleMgr.h"

namespace {
bool GoldMessages(BattleState s) {
    return s == BattleState::Game || s == BattleState::GoldEggFactory || s == BattleState::EggShot;
}
// Diamond changes are announced in every state that announces gold, and in EggMatch too.
bool DiamondMessages(BattleState s) { return GoldMessages(s) || s == BattleState::EggMatch; }
}  // namespace

void CurrencyMgr::Init() {
    InitData();
    Send::RegisterMsg(SendType::RebornMsg, BroadcastCallBack::Of<&CurrencyMgr::RebornMsg>(this));
}

void CurrencyMgr::InitData() {
    m_gold = LocalSave::GetAmount(GOLD);
    m_diamond = LocalSave::GetAmount(DIAMOND_KEY);
}

void CurrencyMgr::Clear() {
    Send::UnregisterMsg(SendType::RebornMsg, BroadcastCallBack::Of<&CurrencyMgr::RebornMsg>(this));
}

void CurrencyMgr::ResetAll() { InitData(); }

void CurrencyMgr::SetGold(double value) {
    double previous = m_gold;
    m_gold = RoundMoney(value);
    LocalSave::SetString(GOLD, eng::culture::FormatWhole(m_gold));
    // In other states the balance still changes and is saved, but no message goes out.
    if (GoldMessages(BattleMgr::Instance().state)) Send::SendMsg(SendType::GoldChange, {value - previous, m_gold});
}

void CurrencyMgr::SetDiamond(double value) {
    m_diamond = RoundMoney(value);
    LocalSave::SetString(DIAMOND_KEY, eng::culture::FormatWhole(m_diamond));
    if (DiamondMessages(BattleMgr::Instance().state)) Send::SendMsg(SendType::DiamondChange);
}

// Missions are told here and not in SetGold, so the reset in RebornMsg does not count as spending.
// AddCoin(-50) reports Spend with 50, and 0 reports nothing.
void CurrencyMgr::AddCoin(double value) {
    SetGold(m_gold + value);
    if (value > 0) {
        Send::SendMsg(SendType::MissionValueAdd, {MissionType::Earn, value, 0});
    } else if (value < 0) {
        Send::SendMsg(SendType::MissionValueAdd, {MissionType::Spend, std::fabs(value), 0});
    }
}

void CurrencyMgr::AddDiamond(double value) { SetDiamond(m_diamond + value); }

void CurrencyMgr::RebornMsg(const Payload&) { SetGold(0); }
