/*
 * Decides which shop and package rows may enter the model. Each check stops at the first rule a
 * row breaks, logs one line naming the row, and returns false so that ShopMgr skips it. Package
 * rows must also pair their offer kind with a fitting IAPType.
 */
#include "live/shop/ShopTableCheck.h"

#include <string>

#include "engine/core/Log.h"
#include "framework/refdata/RefBoost.h"
#include "framework/refdata/RefShop.h"
#include "framework/refdata/RefShopPackage.h"

namespace {
// Returns false in every case, so a check can log and refuse in one statement.
bool Reject(const std::string& what) {
    eng::Log::Error(what + "; row left out");
    return false;
}
bool IsMember(ItemType type) { return type == ItemType::TimeWarp || type == ItemType::Boost || type == ItemType::ResearchCoin; }
bool NamesBoost(int index) {
    for (const RefBoost* boost : RefBoost::GetList()) {
        if (boost->Index == index) return true;
    }
    return false;
}
}  // namespace

bool ShopTableCheck::IsValid(const RefShop& row) {
    std::string name = "shop row " + std::to_string(row.ItemId);
    if (!IsMember(row.ItemType)) return Reject(name + ": no item kind " + EnumName(row.ItemType));
    // Zero passes: a free item or an empty amount is valid here.
    if (row.Param < 0 || row.Value < 0) return Reject(name + ": negative price or amount");
    // For a boost, Value is the Index of a RefBoost row, not an amount.
    if (row.ItemType == ItemType::Boost && !NamesBoost(row.Value))
        return Reject(name + ": no boost item " + std::to_string(row.Value));
    return true;
}

bool ShopTableCheck::IsValid(const RefShopPackage& row) {
    std::string name = "package row " + std::to_string(row.Index);
    for (int amount : {row.ManagerCard, row.Chest, row.Diamond, row.SeasonExp, row.ResearchCoin, row.FreeSpin,
                       row.AutoCollect, row.SpeedUp}) {
        if (amount < 0) return Reject(name + ": negative reward amount");
    }
    switch (row.PackageType) {
        case ShopPackageType::SpecialOffer:
            // The range test relies on SpecialOffer1 to SpecialOffer3 standing next to each other
            // in the enum.
            if (row.IAPType < IAPRewardType::SpecialOffer1 || row.IAPType > IAPRewardType::SpecialOffer3)
                return Reject(name + ": special offer sold as " + EnumName(row.IAPType));
            return true;
        case ShopPackageType::MilestoneOffer:
            // Type and factory must agree, because ShopMgr looks a milestone offer up by either
            // one. MilestoneOffer2 with factory 3 is refused.
            if (!(row.IAPType == IAPRewardType::MilestoneOffer2 && row.Factory == 2) &&
                !(row.IAPType == IAPRewardType::MilestoneOffer3 && row.Factory == 3))
                return Reject(name + ": milestone offer " + EnumName(row.IAPType) + " of factory " +
                              std::to_string(row.Factory));
            return true;
    }
    // Reached by package types that match neither case above.
    return Reject(name + ": no offer kind " + EnumName(row.PackageType));
}
