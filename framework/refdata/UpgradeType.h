/*
 * Numbers the upgrade groups and gives EnumTraits their texts; the animal numbers differ from
 * RewardType, where Chicken is 11 rather than 1.
 */
#pragma once
#include "framework/refdata/EnumText.h"

enum class UpgradeType { Common = 0, Chicken = 1, Cow = 2, Sheep = 3, Duck = 4, Epic = 5 };

template <>
struct EnumTraits<UpgradeType> {
    static constexpr std::string_view name = "UpgradeType";
    static constexpr std::array<std::pair<UpgradeType, std::string_view>, 6> members{{{UpgradeType::Common, "Common"}, {UpgradeType::Chicken, "Chicken"}, {UpgradeType::Cow, "Cow"}, {UpgradeType::Sheep, "Sheep"}, {UpgradeType::Duck, "Duck"}, {UpgradeType::Epic, "Epic"}}};
};
