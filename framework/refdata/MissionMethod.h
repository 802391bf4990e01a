/*
 * Gives the two mission methods their numbers and table texts; "single" and "1" both parse to
 * Single.
 */
#pragma once
#include "framework/refdata/EnumText.h"

enum class MissionMethod { Global = 0, Single = 1 };

template <>
struct EnumTraits<MissionMethod> {
    static constexpr std::string_view name = "MissionMethod";
    static constexpr std::array<std::pair<MissionMethod, std::string_view>, 2> members{{{MissionMethod::Global, "Global"}, {MissionMethod::Single, "Single"}}};
};
