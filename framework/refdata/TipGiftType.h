/*
 * Numbers the tip gifts and gives EnumTraits their texts; the numbers are this enum's own, as
 * Diamond is 3 here but 2 in RewardType.
 */
#pragma once
#include "framework/refdata/EnumText.h"

enum class TipGiftType { None = 0, Cash = 1, GoldProduct = 2, Diamond = 3, ResearchCoin = 4 };

template <>
struct EnumTraits<TipGiftType> {
    static constexpr std::string_view name = "TipGiftType";
    static constexpr std::array<std::pair<TipGiftType, std::string_view>, 5> members{{{TipGiftType::None, "None"}, {TipGiftType::Cash, "Cash"}, {TipGiftType::GoldProduct, "GoldProduct"}, {TipGiftType::Diamond, "Diamond"}, {TipGiftType::ResearchCoin, "ResearchCoin"}}};
};
