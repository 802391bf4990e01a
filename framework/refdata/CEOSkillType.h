/*
 * Gives the CEO skills their numbers and table texts. EnumParse takes either form, so "Profits"
 * and "4" mean the same skill; a new skill needs an entry in members too, or its name will not
 * parse.
 */
#pragma once
#include "framework/refdata/EnumText.h"

enum class CEOSkillType { AwayTime = 0, AwayProfit = 1, UpgradePrice1 = 2, UpgradePrice2 = 3, Profits = 4, FactorTime = 5, FloorTime = 6 };

template <>
struct EnumTraits<CEOSkillType> {
    static constexpr std::string_view name = "CEOSkillType";
    static constexpr std::array<std::pair<CEOSkillType, std::string_view>, 7> members{{{CEOSkillType::AwayTime, "AwayTime"}, {CEOSkillType::AwayProfit, "AwayProfit"}, {CEOSkillType::UpgradePrice1, "UpgradePrice1"}, {CEOSkillType::UpgradePrice2, "UpgradePrice2"}, {CEOSkillType::Profits, "Profits"}, {CEOSkillType::FactorTime, "FactorTime"}, {CEOSkillType::FloorTime, "FloorTime"}}};
};
