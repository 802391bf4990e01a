/*
 * Builds one slot per variant of the animal type and searches them in index order; an empty slot
 * holds id 0, so FirstEmpty is a search for 0.
 */
#include "farm/FarmBookGroup.h"

#include "economy/WorldMgr.h"

FarmBookGroup::FarmBookGroup(AnimalType type_) : type(type_), maxCount(WorldMgr::GetAnimalTypeCount(type_)) {
    for (int i = 1; i <= maxCount; ++i) infoList.push_back(std::make_unique<FarmBookInfo>(this, i));
}

FarmBookInfo* FarmBookGroup::FindAnimal(int animalID) {
    for (auto& info : infoList) {
        if (info->AnimalID() == animalID) return info.get();
    }
    return nullptr;
}

FarmBookInfo* FarmBookGroup::FirstEmpty() { return FindAnimal(0); }
