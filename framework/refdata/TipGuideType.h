/*
 * Numbers the subjects a guide tip can point to and gives EnumTraits the text of each.
 */
#pragma once
#include "framework/refdata/EnumText.h"

enum class TipGuideType { Upgrade = 0, Research = 1, Achievement = 2, Mission = 3, Farm = 4, Shop = 5, GoldItem = 6, Spin = 7 };

template <>
struct EnumTraits<TipGuideType> {
    static constexpr std::string_view name = "TipGuideType";
    /* The pairs stand in numeric order, so here an entry's index equals its value: Farm is 4 and
       sits at index 4. */
    static constexpr std::array<std::pair<TipGuideType, std::string_view>, 8> members{{{TipGuideType::Upgrade, "Upgrade"}, {TipGuideType::Research, "Research"}, {TipGuideType::Achievement, "Achievement"}, {TipGuideType::Mission, "Mission"}, {TipGuideType::Farm, "Farm"}, {TipGuideType::Shop, "Shop"}, {TipGuideType::GoldItem, "GoldItem"}, {TipGuideType::Spin, "Spin"}}};
};
