/*
 * Numbers the three challenge periods from 0 and pairs each with its text for EnumTraits; the enum
 * and table must change together.
 */
#pragma once
#include "framework/refdata/EnumText.h"

enum class SeasonChallengeType { Daily = 0, Weekly = 1, Season = 2 };

template <>
struct EnumTraits<SeasonChallengeType> {
    static constexpr std::string_view name = "SeasonChallengeType";
    static constexpr std::array<std::pair<SeasonChallengeType, std::string_view>, 3> members{{{SeasonChallengeType::Daily, "Daily"}, {SeasonChallengeType::Weekly, "Weekly"}, {SeasonChallengeType::Season, "Season"}}};
};
