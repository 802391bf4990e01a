/*
 * Prices and carries out one purchase on a pen's track, and supplies the texts and icon that
 * describe it. Upgrade works in a fixed order around the level change: pay and call CheckUpgrade
 * at the old level, raise it, then track the event, re-base the income and send the message. It
 * tests neither the diamonds held nor the maximum, so callers ask CanUpgrade and IsMax first.
 */
#include "farm/FarmAnimalUpgradeInfo.h"

#include <cmath>

#include "economy/CurrencyMgr.h"
#include "farm/FarmAnimalInfo.h"
#include "framework/bus/Send.h"
#include "framework/refdata/RefFarmAnimal.h"
#include "platform/ads/TavoAdMgr.h"

namespace {
std::string ThreeDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%03d", value);
    return text;
}
}  // namespace

FarmAnimalUpgradeInfo::FarmAnimalUpgradeInfo(FarmAnimalInfo* animal, FarmAnimalUpgradeType type_)
    : animalInfo(animal), type(type_), Lv(GetKey(animal->refAnimal->FarmID, animal->refAnimal->Index, type_), 0) {}

// Needs no track object: FarmAnimalInfo looks up the Lv entry with it while building the Count
// track, before the Lv track exists. Farm 1, pen 2 gives "1_FarmAnimal_2_Lv".
std::string FarmAnimalUpgradeInfo::GetKey(int farmID, int animalID, FarmAnimalUpgradeType type) {
    return std::to_string(farmID) + "_FarmAnimal_" + std::to_string(animalID) + "_" + EnumName(type);
}

bool FarmAnimalUpgradeInfo::IsMax() const {
    return Level() >= (type == FarmAnimalUpgradeType::Lv ? animalInfo->refAnimal->MaxLv : FarmAnimalInfo::maxCount);
}

// A GrindRate of 5 at level 3 costs 2 * 5 + 3 = 13 diamonds, the same on both tracks.
double FarmAnimalUpgradeInfo::GetCost() const {
    return static_cast<double>(2.0f * animalInfo->refAnimal->GrindRate + static_cast<float>(Level()));
}

bool FarmAnimalUpgradeInfo::CanUpgrade() const { return CurrencyMgr::Instance().Diamond() >= GetCost(); }

void FarmAnimalUpgradeInfo::Upgrade(bool isFree) {
    // Charged before the level rises, as GetCost reads the current level and would otherwise take
    // one diamond more.
    if (!isFree) CurrencyMgr::Instance().AddDiamond(-GetCost());
    animalInfo->CheckUpgrade(Level());
    Lv = Level() + 1;
    TavoAdMgr::Instance().TrackEvent("FarmAnimal:" + EnumName(animalInfo->refAnimal->AnimalType) + ":" +
                                     ThreeDigits(Level()));
    // Reaching level 1 on either track starts the period now, even where CheckUpgrade left the
    // start time alone.
    if (Level() == 1) animalInfo->SetLastTime(FarmAnimalInfo::Now());
    animalInfo->CheckIncome();
    Send::SendMsg(SendType::FarmAnimalUpgrade, {animalInfo->refAnimal->FarmID, animalInfo->refAnimal->Index});
}

std::string FarmAnimalUpgradeInfo::GetName() const { return type == FarmAnimalUpgradeType::Count ? "Animal Count" : "Income"; }

std::string FarmAnimalUpgradeInfo::GetDesc() const {
    return type == FarmAnimalUpgradeType::Count ? "Animal Count :{0}" : "Income +{0}";
}

// Level 4 reads "4" on the Count track and "40%" on the other.
std::string FarmAnimalUpgradeInfo::GetProfit() const {
    if (type == FarmAnimalUpgradeType::Count) return std::to_string(Level());
    return std::to_string(static_cast<int>(std::nearbyint(Level() * 10.0))) + "%";
}

std::string FarmAnimalUpgradeInfo::GetIcon() const {
    bool count = type == FarmAnimalUpgradeType::Count;
    switch (animalInfo->refAnimal->AnimalType) {
        case AnimalType::Chicken: return count ? "farmAnimal_01" : "Upgrade_EggPiece";
        case AnimalType::Cow: return count ? "farmAnimal_02" : "Upgrade_MilkPiece";
        case AnimalType::Sheep: return count ? "farmAnimal_03" : "Upgrade_WoolPiece";
        default: return "";
    }
}
