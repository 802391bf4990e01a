/*
 * Gives the animal kinds their numbers and table texts; numbering starts at 1, so a cell of "0"
 * parses to nothing.
 */
#pragma once
#include "framework/refdata/EnumText.h"

enum class AnimalType { Chicken = 1, Cow = 2, Sheep = 3, Duck = 4 };

template <>
struct EnumTraits<AnimalType> {
    static constexpr std::string_view name = "AnimalType";
    static constexpr std::array<std::pair<AnimalType, std::string_view>, 4> members{{{AnimalType::Chicken, "Chicken"}, {AnimalType::Cow, "Cow"}, {AnimalType::Sheep, "Sheep"}, {AnimalType::Duck, "Duck"}}};
};
