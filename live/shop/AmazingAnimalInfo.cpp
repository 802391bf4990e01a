/*
 * Keeps the state of one animal skin in memory and in the local save. The constructor takes the
 * fixed data from a table and then loads the saved values; each setter writes both places, so the
 * two stay equal. Replace puts the skin on a floor and uses up the free move, and Reset gives that
 * move back.
 */
#include "live/shop/AmazingAnimalInfo.h"

#include "economy/FactoryInfo.h"
#include "economy/FactoryMgr.h"
#include "framework/bus/Send.h"
#include "framework/save/LocalSave.h"

namespace {
struct Skin {
    IAPRewardType type;
    AnimalType animal;
    int id;
    const char* desc;
};
constexpr Skin kSkins[] = {
    {IAPRewardType::AmazingChicken1, AnimalType::Chicken, 40, "Go find the treasure!"},
    {IAPRewardType::AmazingChicken2, AnimalType::Chicken, 41, "Excellent Graduation Chicken"},
    {IAPRewardType::AmazingChicken3, AnimalType::Chicken, 42, "Want to learn magic?"},
    {IAPRewardType::AmazingChicken4, AnimalType::Cow, 31, "Do you like rainbows?"},
    {IAPRewardType::AmazingChicken5, AnimalType::Sheep, 21, "let's start the circus!"},
};
}  // namespace

AmazingAnimalInfo::AmazingAnimalInfo(IAPRewardType _type) : type(_type) {
    for (const Skin& skin : kSkins) {
        // AmazingChicken4, for instance, maps to the cow with id 31. A type outside the table
        // keeps animalID 0, which the shop view takes as nothing to preview.
        if (skin.type != type) continue;
        animalType = skin.animal;
        animalID = skin.id;
        desc = skin.desc;
    }
    m_isUnlock = LocalSave::GetBool(Key("ISUNLOCK"), false);
    m_freeReplace = LocalSave::GetBool(Key("FREE_REPLACE"), true);
    m_floorID = LocalSave::GetInt(Key("FLOORID"), 0);
}

// The enum name is part of the save key, so renaming an enumerator would lose what players have
// stored under it.
std::string AmazingAnimalInfo::Key(const char* word) const { return EnumName(type) + "_" + word; }

void AmazingAnimalInfo::SetIsUnlock(bool value) {
    m_isUnlock = value;
    LocalSave::SetBool(Key("ISUNLOCK"), value);
}

void AmazingAnimalInfo::SetFreeReplace(bool value) {
    m_freeReplace = value;
    LocalSave::SetBool(Key("FREE_REPLACE"), value);
}

void AmazingAnimalInfo::SetFloorID(int value) {
    m_floorID = value;
    LocalSave::SetInt(Key("FLOORID"), value);
}

bool AmazingAnimalInfo::IsFactoryUnlock() {
    // Looked up on first use and then kept. A failed lookup counts as locked and is tried again on
    // the next call.
    if (!factoryInfo) factoryInfo = FactoryMgr::Instance().GetInfo(static_cast<int>(animalType));
    if (!factoryInfo) return false;
    return factoryInfo->m_factoryStep > 0 || factoryInfo->unlockCount > 0;
}

void AmazingAnimalInfo::Unlock() {
    SetIsUnlock(true);
    Send::SendMsg(SendType::ClearIAPTip, {static_cast<int>(type)});
}

void AmazingAnimalInfo::Replace(int floorID) {
    SetFreeReplace(false);
    SetFloorID(floorID);
    FactoryMgr::Instance().SetFloorAimal(animalType, floorID, animalID);
}

void AmazingAnimalInfo::Reset(AnimalType _type) {
    // A step-up of another animal's factory must leave this skin's floor and free move alone.
    if (_type != animalType) return;
    SetFreeReplace(true);
    SetFloorID(0);
}
