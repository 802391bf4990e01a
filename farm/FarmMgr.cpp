/*
 * Creates the farms from the pen table, updates them each time m_Update is called and passes the
 * rebirth message on to them. Init has to run first, since until then there are no farms and
 * lookups give null. The remaining functions answer questions about feature flags and mini-game
 * goals.
 */
#include "farm/FarmMgr.h"

#include "framework/bus/Send.h"
#include "framework/flags/JsonMgr.h"
#include "framework/refdata/RefFarmAnimal.h"

FarmMgr::~FarmMgr() {
    if (subscribed) Send::UnregisterMsg(SendType::RebornMsg, BroadcastCallBack::Of<&FarmMgr::RebornMsg>(this));
}

void FarmMgr::Init() {
    for (const RefFarmAnimal* row : RefFarmAnimal::GetList()) {
        auto it = farmDic.find(row->FarmID);
        // A farm is made when its first row appears; later rows with the same FarmID add pens to
        // it.
        if (it == farmDic.end()) it = farmDic.emplace(row->FarmID, std::make_unique<FarmInfo>(row->FarmID)).first;
        it->second->InitAnimal(row);
    }
    // A repeated Init must not register the callback twice.
    if (subscribed) return;
    subscribed = true;
    Send::RegisterMsg(SendType::RebornMsg, BroadcastCallBack::Of<&FarmMgr::RebornMsg>(this));
}

void FarmMgr::m_Update() {
    for (auto& [id, farm] : farmDic) farm->m_Update();
}

FarmInfo* FarmMgr::GetFramInfo(int farmID) {
    auto it = farmDic.find(farmID);
    return it == farmDic.end() ? nullptr : it->second.get();
}

bool FarmMgr::CanUnlockOrUpgrade() {
    FarmInfo* farm = GetFramInfo(1);
    return farm && farm->CanUpgrade();
}

int FarmMgr::GetMiniGameTarget(AnimalType type) {
    switch (type) {
        case AnimalType::Chicken: return 30;
        case AnimalType::Cow: return 2;
        case AnimalType::Sheep: return 2;
        default: return 0;
    }
}

bool FarmMgr::IsNewFarmJsonEnable() { return JsonMgr::Instance().jsonInfo.new_farm_enable; }

bool FarmMgr::IsAnimalBuildingJsonEnable() {
    // The new farm flag wins: with both flags on, this returns false.
    return JsonMgr::Instance().jsonInfo.farm_animal_building_enable && !IsNewFarmJsonEnable();
}

void FarmMgr::RebornMsg(const Payload&) {
    for (auto& [id, farm] : farmDic) farm->Reborn();
}
