/*
 * Keeps one slot's level and cow in step with LocalSave: the constructor reads both, and the
 * setters write each change at once. The cow's level is not saved but worked out from its id
 * through CowboyMgr. SetAnimal and Unlock announce the change on the bus after the fields are set,
 * so listeners read the new state.
 */
#include "minigames/cowboy/CowboyFloorInfo.h"

#include <cmath>

#include "framework/bus/Send.h"
#include "framework/save/LocalSave.h"
#include "minigames/cowboy/CowboyFactoryInfo.h"
#include "minigames/cowboy/CowboyMgr.h"

namespace Cowboy {

FloorInfo::FloorInfo(FactoryInfo* factoryInfo, int floorID) : factoryInfo(factoryInfo), floorID(floorID) {
    m_lv = LocalSave::GetInt(Key("CB_FLOOR_LV"), floorID <= CowboyMgr::freeFloorCount ? 1 : 0);
    m_animalID = LocalSave::GetInt(Key("CB_ANIMAL_ID"), 0);
    animalLv = m_animalID == 0 ? 0 : CowboyMgr::Instance().GetAnimalLv(m_animalID);
}

std::string FloorInfo::Key(const char* name) const {
    return std::to_string(factoryInfo->factoryID) + "_" + std::to_string(floorID) + "_" + name;
}

void FloorInfo::SetLv(int value) {
    m_lv = value;
    LocalSave::SetInt(Key("CB_FLOOR_LV"), value);
}

void FloorInfo::SetAnimal(int animalID, bool showFx) {
    m_animalID = animalID;
    LocalSave::SetInt(Key("CB_ANIMAL_ID"), animalID);
    animalLv = animalID == 0 ? 0 : CowboyMgr::Instance().GetAnimalLv(animalID);
    Send::SendMsg(SendType::CBFloorAnimalRefresh, {showFx});
}

bool FloorInfo::IsPreUnlock() const {
    FloorInfo* previous = factoryInfo->GetFloorInfo(floorID - 1);
    return previous && previous->Lv() > 0;
}

double FloorInfo::GetUnlockCost() const {
    // Slot 4, the first that is not free, costs 50 * 2^2 = 200, and each later slot costs twice
    // the one before, so slot 5 costs 400.
    return static_cast<double>(50.0f * std::pow(2.0f, static_cast<float>(floorID - 2)));
}

bool FloorInfo::CanUnlock() const { return CowboyMgr::Instance().Coin() >= GetUnlockCost(); }

// Tests neither the balance nor IsPreUnlock, so both checks belong before the call.
void FloorInfo::Unlock() {
    CowboyMgr& mgr = CowboyMgr::Instance();
    mgr.SetCoin(mgr.Coin() - GetUnlockCost());
    SetLv(m_lv + 1);
    Send::SendMsg(SendType::CBFloorUnlock);
}

void FloorInfo::Reset() {
    SetLv(floorID <= CowboyMgr::freeFloorCount ? 1 : 0);
    m_animalID = 0;
    animalLv = 0;
    LocalSave::SetInt(Key("CB_ANIMAL_ID"), 0);
}

}  // namespace Cowboy
