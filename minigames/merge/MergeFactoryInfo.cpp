/*
 * Holds the merge factory's progress: the highest chicken level and the purchase count, both
 * stored under keys that start with the factory id, and the lines themselves. Searches through
 * floorDic rely on the map's ascending ids and take the first line with level 0 or less as the end
 * of the open ones. Buying puts a chicken on a free line, and CheckNewAnimal records a new highest
 * level, which in turn sets the level a video purchase gives.
 */
#include "minigames/merge/MergeFactoryInfo.h"

#include <algorithm>
#include <cmath>

#include "framework/bus/Send.h"
#include "framework/save/LocalSave.h"
#include "minigames/merge/MergeGameMgr.h"
#include "minigames/merge/MergeGameNewWindow.h"

namespace MergeGame {

FactoryInfo::FactoryInfo(int factoryID) : factoryID(factoryID) {
    m_animalLv = LocalSave::GetInt(GetSaveKey("MG_ANIMAL_LV"), 1);
    m_buyCount = LocalSave::GetInt(GetSaveKey("MG_BUY_COUNT"), 0);
    CanBuyAnimalLv = std::min(m_animalLv, 1);
    InitFloor();
}

void FactoryInfo::InitFloor() {
    for (int id = 1; id <= MergeGameMgr::maxFloorCount; ++id) floorDic[id] = std::make_unique<FloorInfo>(this, id);
}

void FactoryInfo::SetAnimalLv(int value) {
    m_animalLv = value;
    LocalSave::SetInt(GetSaveKey("MG_ANIMAL_LV"), value);
}

void FactoryInfo::SetBuyCount(int value) {
    m_buyCount = value;
    LocalSave::SetInt(GetSaveKey("MG_BUY_COUNT"), value);
}

FloorInfo* FactoryInfo::GetFloorInfo(int floorID) const {
    auto it = floorDic.find(floorID);
    return it == floorDic.end() ? nullptr : it->second.get();
}

FloorInfo* FactoryInfo::GetLastFloor(bool isUnlock) const {
    FloorInfo* lastOpen = nullptr;
    for (const auto& [id, floor] : floorDic) {
        if (floor->Lv() <= 0) return isUnlock ? lastOpen : floor.get();
        lastOpen = floor.get();
    }
    return isUnlock ? lastOpen : nullptr;
}

bool FactoryInfo::HasIdleFloor() const {
    for (const auto& [id, floor] : floorDic) {
        if (floor->Lv() <= 0) return false;
        if (floor->AnimalID() == 0) return true;
    }
    return false;
}

int FactoryInfo::GetAnimalLv(bool isAD) const {
    // A video chicken trails the best level by adLv: best 7 gives 4, while best 3 gives max(1, 0)
    // = 1. A bought one is level 1.
    if (isAD) return std::min(m_animalLv, std::max(1, m_animalLv - adLv));
    return std::min(m_animalLv, 1);
}

double FactoryInfo::GetAnimalCost() const {
    // Grows by 3% a purchase: 100 for the first, 103 for the second, about 134.39 after ten.
    return static_cast<double>(100.0f * std::pow(1.03f, static_cast<float>(m_buyCount)));
}

bool FactoryInfo::CanBuy() const { return MergeGameMgr::Instance().Coin() >= GetAnimalCost(); }

// Callers need CanBuy and HasIdleFloor to hold first, as neither is tested here.
void FactoryInfo::BuyAnimal(bool isAD) {
    MergeGameMgr& mgr = MergeGameMgr::Instance();
    if (!isAD) {
        // The price depends on m_buyCount, so it is taken before the count goes up.
        mgr.SetCoin(mgr.Coin() - GetAnimalCost());
        SetBuyCount(m_buyCount + 1);
    }
    int id = mgr.GetAnimalID(GetAnimalLv(isAD));
    for (const auto& [floorID, floor] : floorDic) {
        if (floor->Lv() <= 0) break;
        if (floor->AnimalID() == 0) {
            floor->SetAnimal(id, true);
            break;
        }
    }
    if (m_buyCount > 1) mgr.PassGuide(GuideType::BuyAnimal);
}

void FactoryInfo::CheckNewAnimal(int floorID, int animalLv) {
    MergeGameMgr& mgr = MergeGameMgr::Instance();
    if (m_animalLv < animalLv) {
        // The level is raised first, so the id and the diamonds below belong to the new one.
        SetAnimalLv(animalLv);
        Send::SendMsg(SendType::MGAnimalLvChange);
        if (FloorInfo* floor = GetFloorInfo(floorID)) floor->AddCoin();
        MergeGameNewWindow::ShowWindow(AnimalType::Chicken, mgr.GetAnimalID(m_animalLv),
                                       mgr.GetDiamondReward(m_animalLv));
    }
    mgr.PassGuide(GuideType::MergeAnimal);
}

double FactoryInfo::GetSecondIncome() const {
    double sum = 0;
    for (const auto& [id, floor] : floorDic) sum += floor->secondIncome;
    return sum;
}

bool FactoryInfo::IsCurFactory() const { return MergeGameMgr::Instance().curFactoryInfo.get() == this; }

void FactoryInfo::Reset() {
    SetAnimalLv(1);
    SetBuyCount(0);
    for (auto& [id, floor] : floorDic) floor->Reset();
}

void FactoryInfo::m_Update(float dt, float speedMul) {
    for (auto& [id, floor] : floorDic) floor->m_Update(dt, speedMul);
}

}  // namespace MergeGame
