/*
 * Holds the saved state of the cowboy board: the highest cow level, the nooses and the time at
 * which they refill. Setters write each value to LocalSave as it changes, and messages go out
 * after the new values are in place so that listeners read the current state. Using the last noose
 * starts a wait that m_Update ends by refilling them all.
 */
#include "minigames/cowboy/CowboyFactoryInfo.h"

#include <algorithm>
#include <cmath>

#include "framework/bus/Send.h"
#include "framework/save/LocalSave.h"
#include "framework/util/TimeMgr.h"
#include "minigames/cowboy/CowboyMgr.h"
#include "minigames/cowboy/CowboyRules.h"
#include "minigames/merge/MergeGameNewWindow.h"

namespace Cowboy {

// Keys carry the factory ID, as in "1_CB_ANIMAL_LV", so factories do not share saves. Slots are
// numbered from 1, not 0.
FactoryInfo::FactoryInfo(int factoryID) : factoryID(factoryID) {
    m_animalLv = LocalSave::GetInt(GetSaveKey("CB_ANIMAL_LV"), 1);
    m_nooseCount = LocalSave::GetInt(GetSaveKey("CB_NOOSE_COUNT"), CowboyMgr::maxNooseCount);
    m_refreshNooseTime = LocalSave::GetLong(GetSaveKey("CB_REFRESH_NOOSE_TIME"), 0);
    for (int id = 1; id <= CowboyMgr::maxFloorCount; ++id) floorDic[id] = std::make_unique<FloorInfo>(this, id);
}

void FactoryInfo::SetAnimalLv(int value) {
    m_animalLv = value;
    LocalSave::SetInt(GetSaveKey("CB_ANIMAL_LV"), value);
}

void FactoryInfo::SetNooseCount(int value) {
    m_nooseCount = value;
    LocalSave::SetInt(GetSaveKey("CB_NOOSE_COUNT"), value);
}

void FactoryInfo::SetRefreshNooseTime(int64_t value) {
    m_refreshNooseTime = value;
    LocalSave::SetLong(GetSaveKey("CB_REFRESH_NOOSE_TIME"), value);
}

FloorInfo* FactoryInfo::GetFloorInfo(int id) const {
    auto it = floorDic.find(id);
    return it == floorDic.end() ? nullptr : it->second.get();
}

bool FactoryInfo::CanAddAnimal() const {
    for (const auto& [id, slot] : floorDic) {
        if (slot->Lv() > 0 && slot->AnimalID() == 0) return true;
    }
    return false;
}

// The map is ordered, so the free slot with the lowest ID is filled. With no free slot the animal
// is not placed, which is why CanAddAnimal is worth asking first.
void FactoryInfo::AddAnimal(int id) {
    for (const auto& [slotID, slot] : floorDic) {
        if (slot->Lv() > 0 && slot->AnimalID() == 0) {
            slot->SetAnimal(id, false);
            break;
        }
    }
    if (CowboyMgr::Instance().GuideID() == 2) CowboyMgr::Instance().CheckGuide();
}

// The count is lowered without a check, so the caller must make sure a noose is left. The refill
// stamp is set when the count reaches 0, not at each throw.
void FactoryInfo::UseNoose() {
    SetNooseCount(m_nooseCount - 1);
    if (m_nooseCount <= 0) {
        SetRefreshNooseTime(TimeMgr::Instance().GetTimeStamp() + static_cast<int64_t>(maxRefreshNooseTime));
    }
    Send::SendMsg(SendType::CBNooseChange);
    CowboyMgr::Instance().PassGuide(GuideType::UseNoose);
}

void FactoryInfo::ResetNoose() {
    SetNooseCount(CowboyMgr::maxNooseCount);
    SetRefreshNooseTime(0);
    Send::SendMsg(SendType::CBNooseChange);
}

// With 75 of 300 seconds left this gives 0.75; a stamp in the past gives 1, and no stamp gives 0.
float FactoryInfo::GetUnlockTimeProgress() const {
    if (m_refreshNooseTime <= 0) return 0;
    double left = static_cast<double>(m_refreshNooseTime - TimeMgr::Instance().GetTimeStamp());
    return std::clamp(static_cast<float>(1.0 - left / maxRefreshNooseTime), 0.0f, 1.0f);
}

// Derived from the progress, so 0.75 gives 75, and with no wait running it returns the full 300.
double FactoryInfo::GetRefreshNooseTime() const {
    return std::nearbyint(maxRefreshNooseTime * (1.0 - GetUnlockTimeProgress()));
}

// The reward and window come once per new record level, while the guide step passes on every call.
void FactoryInfo::CheckNewAnimal(int lv) {
    CowboyMgr& mgr = CowboyMgr::Instance();
    if (m_animalLv < lv) {
        SetAnimalLv(lv);
        Send::SendMsg(SendType::CBAnimalLvChange);
        mgr.AddCoin(CowboyRules::CatchReward(lv, false));
        MergeGameNewWindow::ShowWindow(AnimalType::Cow, mgr.GetAnimalID(lv), CowboyMgr::GetDiamondReward(lv));
    }
    mgr.PassGuide(GuideType::MergeAnimal);
}

void FactoryInfo::Reset() {
    SetAnimalLv(1);
    SetNooseCount(CowboyMgr::maxNooseCount);
    SetRefreshNooseTime(0);
    for (auto& [id, slot] : floorDic) slot->Reset();
}

// Runs during a refill wait and tests the stamp once per refreshTime. The stamp is an absolute,
// saved time, so the wait also runs down while the game is closed.
void FactoryInfo::m_Update(float dt) {
    if (m_nooseCount > 0 || m_refreshNooseTime <= 0) return;
    curTime += dt;
    if (curTime < refreshTime) return;
    curTime = 0;
    if (GetUnlockTimeProgress() >= 1) ResetNoose();
}

}  // namespace Cowboy
