/*
 * Gives the item kinds their numbers and table texts, so "Boost", "boost" and "1" all parse to
 * Boost.
 */
#pragma once
#include "framework/refdata/EnumText.h"

enum class ItemType { TimeWarp = 0, Boost = 1, ResearchCoin = 2 };

template <>
struct EnumTraits<ItemType> {
    static constexpr std::string_view name = "ItemType";
    static constexpr std::array<std::pair<ItemType, std::string_view>, 3> members{{{ItemType::TimeWarp, "TimeWarp"}, {ItemType::Boost, "Boost"}, {ItemType::ResearchCoin, "ResearchCoin"}}};
};
