/*
 * Numbers the ways to unlock something and gives EnumTraits their texts; None is 0, the value of a
 * value-initialised UnLockType.
 */
#pragma once
#include "framework/refdata/EnumText.h"

enum class UnLockType { None = 0, Gold = 1, Task = 2, Diamond = 3 };

template <>
struct EnumTraits<UnLockType> {
    static constexpr std::string_view name = "UnLockType";
    static constexpr std::array<std::pair<UnLockType, std::string_view>, 4> members{{{UnLockType::None, "None"}, {UnLockType::Gold, "Gold"}, {UnLockType::Task, "Task"}, {UnLockType::Diamond, "Diamond"}}};
};
