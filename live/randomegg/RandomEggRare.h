/*
 * Defines the four rarities in rising order and the table of their names.
 */
#pragma once
#include "framework/refdata/EnumText.h"

enum class RandomEggRare { Common = 1, Rare = 2, Epic = 3, Legendary = 4 };

/* A new rarity needs an entry here and a larger array size. */
template <>
struct EnumTraits<RandomEggRare> {
    static constexpr std::string_view name = "RandomEggRare";
    static constexpr std::array<std::pair<RandomEggRare, std::string_view>, 4> members{
        {{RandomEggRare::Common, "Common"},
         {RandomEggRare::Rare, "Rare"},
         {RandomEggRare::Epic, "Epic"},
         {RandomEggRare::Legendary, "Legendary"}}};
};
