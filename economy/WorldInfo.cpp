/*
 * Keeps a world's saved unlock flag and sells the unlock for gold. The price comes from a floor of
 * the world's start factory and is cached once found. Unlocking charges the gold, saves the flag,
 * adds the milestone offer, then announces the change and has the total income checked again.
 * Income and completion are computed from the world's factories on each call.
 */
#include "economy/WorldInfo.h"

#include <string>

#include "economy/CurrencyMgr.h"
#include "economy/FactoryMgr.h"
#include "economy/WorldMgr.h"
#include "framework/bus/Send.h"
#include "framework/refdata/RefWorld.h"
#include "framework/save/LocalSave.h"
#include "live/tip/TipMgr.h"
#include "live/shop/ShopMgr.h"

namespace {
std::string UnlockKey(int index) { return std::to_string(index) + "_WorldUnlock"; }
}  // namespace

WorldInfo::WorldInfo(const RefWorld* row) : refWorld(row) {
    m_worldUnlock = LocalSave::GetBool(UnlockKey(row->Index), false);
    // World 100 is open from the start, and without the new map so is every other world. WorldMgr
    // must have set newMap before this runs.
    if (!m_worldUnlock && (row->Index == 100 || !WorldMgr::Instance().newMap)) {
        SetWorldUnlock(true);
        showWorldTip = true;
    }
}

void WorldInfo::SetWorldUnlock(bool value) {
    m_worldUnlock = value;
    LocalSave::SetBool(UnlockKey(refWorld->Index), value);
}

double WorldInfo::GetCost() {
    // Zero means not priced yet, so the lookup repeats until it finds a price.
    if (m_worldUnlock || m_cost != 0) return m_cost;
    int start = refWorld->StartFactory;
    FactoryInfo* factory = FactoryMgr::Instance().GetInfo(start);
    // Start factory 3 asks for floor 21.
    FloorInfo* floor = factory ? factory->GetFloorInfo(start * 10 - 9) : nullptr;
    if (floor) m_cost = floor->GetUnlockCost(false);
    return m_cost;
}

// Compares with the cached price, which stays 0 until GetCost has found one, so call GetCost
// first.
bool WorldInfo::CanUnlock() const { return !m_worldUnlock && m_cost <= CurrencyMgr::Instance().Gold(); }

void WorldInfo::Unlock() {
    if (m_worldUnlock) return;
    double cost = GetCost();
    // Checked again here, so a caller need not have asked CanUnlock.
    if (CurrencyMgr::Instance().Gold() < cost) return;
    CurrencyMgr::Instance().AddCoin(-cost);
    SetWorldUnlock(true);
    showWorldTip = true;
    ShopMgr::Instance().AddMilestoneOffer(refWorld->StartFactory);
    PushMilestoneOffer();
    Send::SendMsg(SendType::WorldUnlock);
    // Comes after the flag is set, so the check sees the world as open.
    FactoryMgr::Instance().CheckSecondIncome();
}

void WorldInfo::PushMilestoneOffer() const {
    if (refWorld->StartFactory == 2) TipMgr::Instance().tipIAPPush.ShowTip(IAPRewardType::MilestoneOffer2);
    else if (refWorld->StartFactory == 3) TipMgr::Instance().tipIAPPush.ShowTip(IAPRewardType::MilestoneOffer3);
}

double WorldInfo::GetIncome() const {
    double sum = 0;
    for (int f = refWorld->StartFactory; f <= refWorld->EndFactory; ++f) {
        if (FactoryInfo* factory = FactoryMgr::Instance().GetInfo(f)) sum += factory->secondIncome;
    }
    return sum;
}

float WorldInfo::GetComplete() const {
    int total = 0, count = 0;
    for (int f = refWorld->StartFactory; f <= refWorld->EndFactory; ++f) {
        FactoryInfo* factory = FactoryMgr::Instance().GetInfo(f);
        if (!factory) continue;
        // Each existing factory counts as ten floors; with 10 and 5 built in two factories the
        // result is 15 / 20 = 0.75.
        total += 10;
        for (FloorInfo* floor : factory->floorList) {
            // Counting stops at the first floor without a level, so floors are taken to be built
            // in order.
            if (floor->Lv() <= 0) break;
            ++count;
        }
    }
    return total == 0 ? 0.0f : static_cast<float>(count) / static_cast<float>(total);
}

bool WorldInfo::IsPreWorldUnlock() const {
    if (refWorld->Index == 100) return true;
    // Relies on worlds having consecutive indices.
    WorldInfo* previous = WorldMgr::Instance().GetInfo(refWorld->Index - 1);
    return previous && previous->WorldUnlock();
}
