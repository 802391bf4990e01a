/*
 * Gives the card rarities their numbers and table texts. Numbering starts at 1, so a
 * value-initialised rarity is no member and EnumName gives "0".
 */
#pragma once
#include "framework/refdata/EnumText.h"

enum class ManagerCardRarity { Common = 1, Rare = 2, Epic = 3, Legendary = 4 };

template <>
struct EnumTraits<ManagerCardRarity> {
    static constexpr std::string_view name = "ManagerCardRarity";
    static constexpr std::array<std::pair<ManagerCardRarity, std::string_view>, 4> members{{{ManagerCardRarity::Common, "Common"}, {ManagerCardRarity::Rare, "Rare"}, {ManagerCardRarity::Epic, "Epic"}, {ManagerCardRarity::Legendary, "Legendary"}}};
};
