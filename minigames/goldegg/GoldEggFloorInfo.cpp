/*
 * Runs one floor's timing and payout. OnUpdate lays an egg into a reusable slot when the timer
 * reaches spawnTime, then advances the slots, and a slot that reports arrival pays coins through
 * GoldEggFactoryMgr. The level is the only state saved, and a level of 0 keeps the floor from
 * laying.
 */
#include "minigames/goldegg/GoldEggFloorInfo.h"

#include "economy/CurrencyMgr.h"
#include "economy/FactoryMgr.h"
#include "engine/runtime/Runtime.h"
#include "framework/bus/Send.h"
#include "framework/save/LocalSave.h"
#include "minigames/goldegg/GoldEggFactoryMgr.h"

namespace GoldEggFactory {

GoldEggFloorInfo::GoldEggFloorInfo(int id) : floorID(id) {
    // Floor 1 starts at level 1 when nothing is saved, so it lays without being unlocked.
    m_lv = LocalSave::GetInt(GetSaveKey(LV_KEY), id == 1 ? 1 : 0);
}

std::string GoldEggFloorInfo::GetSaveKey(const std::string& name) const {
    return "1_" + std::to_string(floorID) + "_" + name;
}

void GoldEggFloorInfo::SetLv(int value) {
    m_lv = value;
    LocalSave::SetInt(GetSaveKey(LV_KEY), value);
}

bool GoldEggFloorInfo::CanUnlock() const { return CurrencyMgr::Instance().Diamond() >= GetCost(); }

// Takes the diamonds without checking the balance, so call CanUnlock first.
void GoldEggFloorInfo::Unlock() {
    CurrencyMgr::Instance().AddDiamond(-GetCost());
    SetLv(m_lv + 1);
    Send::SendMsg(SendType::GEFFloorUnlock);
}

double GoldEggFloorInfo::GetGain() const {
    return FactoryMgr::Instance().secondIncome * spawnTime * GoldEggFactoryMgr::gainMul;
}

void GoldEggFloorInfo::OnUpdate(float speedMul) {
    float dt = eng::Runtime::Current().clock().deltaTime();
    if (m_lv > 0) {
        curTime += dt;
        if (curTime >= spawnTime) {
            // Time past spawnTime is dropped, so one call lays at most one egg however long the
            // frame was.
            curTime = 0;
            Produce();
        }
    }
    for (size_t i = 0; i < productList.size(); ++i) {
        if (productList[i]->m_Update(dt, speedMul)) AddCoin();
    }
}

GoldEggProductInfo* GoldEggFloorInfo::GetProduct() {
    for (auto& product : productList) {
        if (!product->inUse) return product.get();
    }
    // The new slot's index equals its position, which is what GetProductInfo looks up by.
    productList.push_back(std::make_unique<GoldEggProductInfo>(this, static_cast<int>(productList.size())));
    return productList.back().get();
}

GoldEggProductInfo* GoldEggFloorInfo::GetProductInfo(int index) {
    if (index < 0 || index >= static_cast<int>(productList.size())) return nullptr;
    return productList[index].get();
}

void GoldEggFloorInfo::Produce() { GetProduct()->Use(GetGain()); }

void GoldEggFloorInfo::AddCoin() { GoldEggFactoryMgr::Instance().AddCoin(GetGain()); }

}  // namespace GoldEggFactory
