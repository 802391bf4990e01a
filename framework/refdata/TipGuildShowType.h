/*
 * Numbers the two show modes and pairs each with a text that repeats its enumerator letter for
 * letter.
 */
#pragma once
#include "framework/refdata/EnumText.h"

enum class TipGuildShowType { Sigle = 0, Random = 1 };

template <>
struct EnumTraits<TipGuildShowType> {
    static constexpr std::string_view name = "TipGuildShowType";
    static constexpr std::array<std::pair<TipGuildShowType, std::string_view>, 2> members{{{TipGuildShowType::Sigle, "Sigle"}, {TipGuildShowType::Random, "Random"}}};
};
