/*
 * Ties the single achievement kind to its table text, so EnumParse reads "product" or "0" as
 * Product.
 */
#pragma once
#include "framework/refdata/EnumText.h"

enum class AchievementType { Product = 0 };

template <>
struct EnumTraits<AchievementType> {
    static constexpr std::string_view name = "AchievementType";
    static constexpr std::array<std::pair<AchievementType, std::string_view>, 1> members{{{AchievementType::Product, "Product"}}};
};
