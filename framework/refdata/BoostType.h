/*
 * Ties the boost kind to its table text, so "boost_x2" and "0" both parse to Boost_x2.
 */
#pragma once
#include "framework/refdata/EnumText.h"

enum class BoostType { Boost_x2 = 0 };

template <>
struct EnumTraits<BoostType> {
    static constexpr std::string_view name = "BoostType";
    static constexpr std::array<std::pair<BoostType, std::string_view>, 1> members{{{BoostType::Boost_x2, "Boost_x2"}}};
};
