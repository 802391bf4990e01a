/*
 * Prices, locks and levels one farm decoration: the road has nine levels, the others a single one.
 * The road's level also enters the lock tests of the others, through the farm. LvUp checks neither
 * price, lock nor maximum, so callers test those first.
 */
#include "farm/FarmDecorationInfo.h"

#include "economy/CurrencyMgr.h"
#include "farm/FarmInfo.h"
#include "framework/bus/Send.h"

FarmDecorationInfo::FarmDecorationInfo(FarmInfo* farm, FarmDecorationType type_)
    : farmInfo(farm),
      type(type_),
      Lv("Farm_" + std::to_string(farm->farmID) + "_Decoration_" + EnumName(type_), 0) {}

double FarmDecorationInfo::GetCost() const {
    switch (type) {
        // The first road level is free; after that, level 3 pays 6 for level 4.
        case FarmDecorationType::Road: return Level() == 0 ? 0 : 2.0 * Level();
        case FarmDecorationType::House_1: return 8;
        case FarmDecorationType::Pumpkin: return 2;
        case FarmDecorationType::Haystack: return 4;
        case FarmDecorationType::Flower: return 6;
    }
    return 0;
}

bool FarmDecorationInfo::IsMax() const { return Level() >= (type == FarmDecorationType::Road ? 9 : 1); }

bool FarmDecorationInfo::CanUpgrade() const { return CurrencyMgr::Instance().Diamond() >= GetCost(); }

// Above 1, showLv is open just when it is the next level: at level 3, 4 is open while 3 and 5 are
// locked. For showLv 1 or less, an owned decoration counts as locked too.
bool FarmDecorationInfo::IsLock(int showLv) const {
    if (showLv > 1) return showLv - Level() != 1;
    if (Level() >= 1) return true;
    auto road = [this](int lv) { return farmInfo->CheckDecorationLv(FarmDecorationType::Road, lv); };
    switch (type) {
        case FarmDecorationType::Road: return false;
        case FarmDecorationType::Pumpkin: return road(2);
        case FarmDecorationType::Haystack: return road(5);
        case FarmDecorationType::Flower: return road(6);
        case FarmDecorationType::House_1: return road(6) || farmInfo->CheckDecorationLv(FarmDecorationType::Flower, 1);
    }
    return false;
}

void FarmDecorationInfo::LvUp(bool isFree) {
    // Paid before the level rises, or a road at level 3 would be charged 8 instead of 6.
    if (!isFree) CurrencyMgr::Instance().AddDiamond(-GetCost());
    Lv = Level() + 1;
    Send::SendMsg(SendType::FarmDecorationUpgrade);
}
