/*
 * Gives the mission kinds their numbers and table texts. The numbers have gaps: "100" parses to
 * PlayTime but "4" to nothing, so a value cannot serve as a position in members.
 */
#pragma once
#include "framework/refdata/EnumText.h"

enum class MissionType { Null = 0, UnlockFactory = 1, ReachFloor = 2, ReachFloorAny = 3, PlayTime = 100, Earn = 200, Spend = 300 };

template <>
struct EnumTraits<MissionType> {
    static constexpr std::string_view name = "MissionType";
    static constexpr std::array<std::pair<MissionType, std::string_view>, 7> members{{{MissionType::Null, "Null"}, {MissionType::UnlockFactory, "UnlockFactory"}, {MissionType::ReachFloor, "ReachFloor"}, {MissionType::ReachFloorAny, "ReachFloorAny"}, {MissionType::PlayTime, "PlayTime"}, {MissionType::Earn, "Earn"}, {MissionType::Spend, "Spend"}}};
};
