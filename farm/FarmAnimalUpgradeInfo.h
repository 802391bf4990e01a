#pragma once
#include <string>

#include "farm/FarmAnimalUpgradeType.h"
#include "framework/save/TavoInt.h"

class FarmAnimalInfo;

// One purchase track of a pen: the number of animals (at most 10) or the pen level.
class FarmAnimalUpgradeInfo {
public:
    FarmAnimalUpgradeInfo(FarmAnimalInfo* animal, FarmAnimalUpgradeType type);

    static std::string GetKey(int farmID, int animalID, FarmAnimalUpgradeType type);

    int Level() const { return Lv.Value(); }
    bool IsMax() const;
    double GetCost() const;
    // Diamonds held cover the next level; the maximum is the caller's test.
    bool CanUpgrade() const;
    void Upgrade(bool isFree);

    // Texts of the pen upgrade window.
    std::string GetName() const;
    std::string GetDesc() const;
    std::string GetProfit() const;
    std::string GetIcon() const;

    FarmAnimalInfo* animalInfo;
    FarmAnimalUpgradeType type;
    TavoInt Lv;
};
