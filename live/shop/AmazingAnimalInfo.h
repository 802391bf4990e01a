#pragma once
#include <string>

#include "framework/refdata/AnimalType.h"
#include "framework/refdata/IAPRewardType.h"

class FactoryInfo;

// One animal skin sold as a purchase: owned or not, the floor that shows it, and whether the
// next move is free.
class AmazingAnimalInfo {
public:
    explicit AmazingAnimalInfo(IAPRewardType type);

    // The skin's factory has an unlocked floor or was stepped up.
    bool IsFactoryUnlock();
    void Unlock();
    void Replace(int floorID);
    // After a step-up of the animal's factory: unplaced, next move free.
    void Reset(AnimalType type);

    bool IsUnlock() const { return m_isUnlock; }
    void SetIsUnlock(bool value);
    bool FreeReplace() const { return m_freeReplace; }
    void SetFreeReplace(bool value);
    int FloorID() const { return m_floorID; }
    void SetFloorID(int value);

    IAPRewardType type;
    AnimalType animalType{};
    int animalID = 0;
    std::string desc;

private:
    std::string Key(const char* word) const;

    bool m_isUnlock = false;
    bool m_freeReplace = true;
    int m_floorID = 0;
    FactoryInfo* factoryInfo = nullptr;
};
