/*
 * Numbers the task kinds and gives EnumTraits their texts; Nothing is 0, so it is also what a
 * value-initialised TaskType holds.
 */
#pragma once
#include "framework/refdata/EnumText.h"

enum class TaskType { Nothing = 0, SignInDay = 1, GradeNum = 2, BestScore = 3, GameTimes = 4, ReliveTimes = 5 };

template <>
struct EnumTraits<TaskType> {
    static constexpr std::string_view name = "TaskType";
    static constexpr std::array<std::pair<TaskType, std::string_view>, 6> members{{{TaskType::Nothing, "Nothing"}, {TaskType::SignInDay, "SignInDay"}, {TaskType::GradeNum, "GradeNum"}, {TaskType::BestScore, "BestScore"}, {TaskType::GameTimes, "GameTimes"}, {TaskType::ReliveTimes, "ReliveTimes"}}};
};
