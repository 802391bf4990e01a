/*
 * Gives the profit kinds their numbers and table texts. Names are tried before numbers, so
 * "Revenue" and "3" lead to the same member. Since cells may hold the number, inserting a kind in
 * the middle would change what existing numbers mean.
 */
#pragma once
#include "framework/refdata/EnumText.h"

enum class ProfitType { ConveyorSpeed = 0, ProductPrice = 1, Efficiency = 2, Revenue = 3, AutoCollectTime = 4, BoostTime = 5, ResearchCost = 6, GoldProduct = 7, FreeCash = 8, UpgradeCost = 9 };

template <>
struct EnumTraits<ProfitType> {
    static constexpr std::string_view name = "ProfitType";
    static constexpr std::array<std::pair<ProfitType, std::string_view>, 10> members{{{ProfitType::ConveyorSpeed, "ConveyorSpeed"}, {ProfitType::ProductPrice, "ProductPrice"}, {ProfitType::Efficiency, "Efficiency"}, {ProfitType::Revenue, "Revenue"}, {ProfitType::AutoCollectTime, "AutoCollectTime"}, {ProfitType::BoostTime, "BoostTime"}, {ProfitType::ResearchCost, "ResearchCost"}, {ProfitType::GoldProduct, "GoldProduct"}, {ProfitType::FreeCash, "FreeCash"}, {ProfitType::UpgradeCost, "UpgradeCost"}}};
};
