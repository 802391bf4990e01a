/*
 * Lists the farm's scenery kinds and gives each a text name, so code can walk them all without a
 * hand-kept list.
 */
#pragma once
#include "framework/refdata/EnumText.h"

enum class FarmDecorationType { Road = 0, House_1 = 1, Pumpkin = 2, Haystack = 3, Flower = 4 };

template <>
struct EnumTraits<FarmDecorationType> {
    static constexpr std::string_view name = "FarmDecorationType";
    /* FarmInfo builds its decorations from this table, so a kind left out would get none. */
    static constexpr std::array<std::pair<FarmDecorationType, std::string_view>, 5> members{
        {{FarmDecorationType::Road, "Road"},
         {FarmDecorationType::House_1, "House_1"},
         {FarmDecorationType::Pumpkin, "Pumpkin"},
         {FarmDecorationType::Haystack, "Haystack"},
         {FarmDecorationType::Flower, "Flower"}}};
};
