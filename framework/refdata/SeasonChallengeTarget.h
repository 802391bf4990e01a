/*
 * Numbers the goals a season challenge can have and pairs each with its text in an EnumTraits
 * table built at compile time.
 */
#pragma once
#include "framework/refdata/EnumText.h"

enum class SeasonChallengeTarget {
    GetProduct = 0,
    GetGoldProduct = 1,
    ClickRandomEgg = 2,
    ClickSpecialProduct = 3,
    EnterFarm = 4,
    PlayTime = 5,
    WatchAD = 6,
};

template <>
struct EnumTraits<SeasonChallengeTarget> {
    static constexpr std::string_view name = "SeasonChallengeTarget";
    /* Adding a goal means raising the 7 too; raised without a new pair, it leaves a last entry of
       GetProduct with empty text. */
    static constexpr std::array<std::pair<SeasonChallengeTarget, std::string_view>, 7> members{{{SeasonChallengeTarget::GetProduct, "GetProduct"}, {SeasonChallengeTarget::GetGoldProduct, "GetGoldProduct"}, {SeasonChallengeTarget::ClickRandomEgg, "ClickRandomEgg"}, {SeasonChallengeTarget::ClickSpecialProduct, "ClickSpecialProduct"}, {SeasonChallengeTarget::EnterFarm, "EnterFarm"}, {SeasonChallengeTarget::PlayTime, "PlayTime"}, {SeasonChallengeTarget::WatchAD, "WatchAD"}}};
};
