/*
 * Records obtained animal variants in per-type slots and caches the models that show them. Init
 * builds the groups, then fills them once from the factories' floors if the save was already in
 * play, so the factory list must be ready before it. CheckCanUnlock is the way in for a variant,
 * both there and later: it skips known ids, rejects those out of range and fills the first empty
 * slot. With the book disabled there are no groups, and recording and lookups find nothing.
 */
#include "farm/FarmBookMgr.h"

#include "economy/FactoryInfo.h"
#include "economy/FactoryMgr.h"
#include "economy/FloorInfo.h"
#include "economy/WorldMgr.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "framework/flags/JsonMgr.h"
#include "framework/pool/ObjectPool.h"
#include "framework/refdata/EnumText.h"
#include "framework/refdata/RefMap.h"
#include "framework/save/LocalSave.h"

void FarmBookMgr::Init() {
    if (!JsonMgr::Instance().jsonInfo.farm_book_enable) return;
    m_Sync = LocalSave::GetBool(SYNC_KEY, false);
    for (AnimalType type : {AnimalType::Chicken, AnimalType::Cow, AnimalType::Sheep}) {
        groupDic.emplace(type, std::make_unique<FarmBookGroup>(type));
        groupOrder.push_back(type);
    }
    // A save that has been played before the book existed catches up once.
    if (LocalSave::HasKey("CountMinute")) {
        // The groups above are built on every enabled start, as their slots load themselves; just
        // the catch-up is limited to one run.
        if (m_Sync) return;
        LocalSave::SetBool(SYNC_KEY, true);
        m_Sync = true;
        CatchUp();
        return;
    }
    // A save without CountMinute has nothing to catch up on. Marking it now keeps a later start,
    // which may find that key, from running the catch-up.
    LocalSave::SetBool(SYNC_KEY, true);
    m_Sync = true;
}

void FarmBookMgr::CatchUp() {
    for (FactoryInfo* factory : FactoryMgr::Instance().factoryList) {
        if (!factory->refMap) continue;
        for (FloorInfo* floor : factory->floorList) {
            // A floor at level 0 is passed over; for the others the product id serves as the
            // variant id. Floors sharing a product fill one slot, since CheckCanUnlock ignores
            // repeats.
            if (floor->Lv() > 0) CheckCanUnlock(factory->refMap->AnimalType, floor->GetProductID());
        }
    }
}

bool FarmBookMgr::IsRecordable(AnimalType type, int animalID) {
    return animalID >= 1 && animalID <= WorldMgr::GetAnimalTypeCount(type);
}

void FarmBookMgr::CheckCanUnlock(AnimalType type, int animalID) {
    FarmBookGroup* group = GetGroup(type);
    // Id 0 matches any empty slot, so it also ends here, without the warning, while one is left.
    if (!group || group->FindAnimal(animalID)) return;
    if (!IsRecordable(type, animalID)) {
        eng::Log::Warning("farm book: " + EnumName(type) + " variant " + std::to_string(animalID) +
                          " is outside 1.." + std::to_string(WorldMgr::GetAnimalTypeCount(type)) + ", not recorded");
        return;
    }
    FarmBookInfo* slot = group->FirstEmpty();
    if (!slot) return;
    // The id is set before Unlock sends its message, so a listener that looks the variant up finds
    // it.
    slot->SetAnimalID(animalID);
    ++CanUnlockCount;  // counted before the news goes out, so listeners read the new badge
    slot->Unlock();
}

bool FarmBookMgr::CheckIsUnlock(AnimalType type, int animalID) {
    FarmBookGroup* group = GetGroup(type);
    return group && group->FindAnimal(animalID) != nullptr;
}

FarmBookGroup* FarmBookMgr::GetGroup(AnimalType type) {
    auto it = groupDic.find(type);
    return it == groupDic.end() ? nullptr : it->second.get();
}

// Filled slots come in the order Chicken, Cow, Sheep, and by slot index within a type. The
// pointers belong to the groups.
std::vector<FarmBookInfo*> FarmBookMgr::GetCanUseList() {
    std::vector<FarmBookInfo*> list;
    for (AnimalType type : groupOrder) {
        for (auto& info : groupDic.at(type)->infoList) {
            if (info->State() == FarmBookState::Unlock) list.push_back(info.get());
        }
    }
    return list;
}

// Callers with the same path and name share one inactive instance, kept under a pool object that
// outlives scene changes. A failed load returns nullptr and is not cached, so the next call tries
// again.
eng::GameObject* FarmBookMgr::GetModelTemplate(const std::string& path, const std::string& name) {
    if (!farmBookPool) {
        eng::GameObject* pool = eng::GameObject::Create("FarmBookPool");
        pool->DontDestroyOnLoad();
        farmBookPool = pool;
    }
    std::string key = path + "_" + name;
    auto it = poolDic.find(key);
    // An entry whose reference tests false falls through, and the new instance replaces it below.
    if (it != poolDic.end() && it->second) return it->second.get();
    eng::GameObject* instance = ObjectPool::Instance().GetGO(path, name, farmBookPool.get());
    if (!instance) return nullptr;
    auto hide = [instance](const char* child) {
        if (instance->childCount() == 0) return;
        if (eng::GameObject* c = instance->GetChild(0)->Find(child)) c->SetActive(false);
    };
    if (name.find("Cow") != std::string::npos) hide("char");
    if (name.find("Sheep") != std::string::npos) hide("charSheep");
    instance->SetActive(false);
    poolDic[key] = instance;
    return instance;
}
