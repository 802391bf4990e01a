/*
 * Gives the purchase rewards their numbers and table texts, so a cell may hold "Diamond" or "4".
 * The milestone offers start at 2: MilestoneOffer2 is 16, and "18" parses to nothing.
 */
#pragma once
#include "framework/refdata/EnumText.h"

enum class IAPRewardType { Null = 0, NoAds = 1, NoAdsPlus = 2, NoAdsLimit7 = 3, Diamond = 4, Premium = 5, PremiumPro = 6, ManagerCard = 7, AmazingChicken1 = 8, AmazingChicken2 = 9, AmazingChicken3 = 10, AmazingChicken4 = 11, AmazingChicken5 = 12, SpecialOffer1 = 13, SpecialOffer2 = 14, SpecialOffer3 = 15, MilestoneOffer2 = 16, MilestoneOffer3 = 17 };

template <>
struct EnumTraits<IAPRewardType> {
    static constexpr std::string_view name = "IAPRewardType";
    /* The count must match the entries. Too small does not compile; too large leaves an extra
       entry with value 0 and an empty name, and an empty cell would then parse to Null. */
    static constexpr std::array<std::pair<IAPRewardType, std::string_view>, 18> members{{{IAPRewardType::Null, "Null"}, {IAPRewardType::NoAds, "NoAds"}, {IAPRewardType::NoAdsPlus, "NoAdsPlus"}, {IAPRewardType::NoAdsLimit7, "NoAdsLimit7"}, {IAPRewardType::Diamond, "Diamond"}, {IAPRewardType::Premium, "Premium"}, {IAPRewardType::PremiumPro, "PremiumPro"}, {IAPRewardType::ManagerCard, "ManagerCard"}, {IAPRewardType::AmazingChicken1, "AmazingChicken1"}, {IAPRewardType::AmazingChicken2, "AmazingChicken2"}, {IAPRewardType::AmazingChicken3, "AmazingChicken3"}, {IAPRewardType::AmazingChicken4, "AmazingChicken4"}, {IAPRewardType::AmazingChicken5, "AmazingChicken5"}, {IAPRewardType::SpecialOffer1, "SpecialOffer1"}, {IAPRewardType::SpecialOffer2, "SpecialOffer2"}, {IAPRewardType::SpecialOffer3, "SpecialOffer3"}, {IAPRewardType::MilestoneOffer2, "MilestoneOffer2"}, {IAPRewardType::MilestoneOffer3, "MilestoneOffer3"}}};
};
