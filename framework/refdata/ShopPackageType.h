/*
 * Numbers the two shop package kinds and gives EnumTraits their texts, each spelled exactly like
 * its enumerator.
 */
#pragma once
#include "framework/refdata/EnumText.h"

enum class ShopPackageType { SpecialOffer = 0, MilestoneOffer = 1 };

template <>
struct EnumTraits<ShopPackageType> {
    static constexpr std::string_view name = "ShopPackageType";
    static constexpr std::array<std::pair<ShopPackageType, std::string_view>, 2> members{{{ShopPackageType::SpecialOffer, "SpecialOffer"}, {ShopPackageType::MilestoneOffer, "MilestoneOffer"}}};
};
