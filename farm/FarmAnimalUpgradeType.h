#pragma once
#include "framework/refdata/EnumText.h"

// A pen's two purchase tracks: the number of animals and the pen level.
enum class FarmAnimalUpgradeType { Count = 0, Lv = 1 };

template <>
struct EnumTraits<FarmAnimalUpgradeType> {
    static constexpr std::string_view name = "FarmAnimalUpgradeType";
    static constexpr std::array<std::pair<FarmAnimalUpgradeType, std::string_view>, 2> members{
        {{FarmAnimalUpgradeType::Count, "Count"}, {FarmAnimalUpgradeType::Lv, "Lv"}}};
};
