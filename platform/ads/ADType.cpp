/*
 * Turns the ad enums into text by using a value's number as the index into a table of names.
 */
#include "platform/ads/ADType.h"

#include <array>

namespace {
// The order must follow the enum, 0 to 36, and the spelling its members, odd ones included. With
// fewer than 37 names the rest would be null pointers, from which no string can be built.
constexpr std::array<const char*, 37> kAdTypeNames = {
    "None",          "Spin",         "FlyCoin",        "FlyAutoCollect",   "FlyBoost",      "Offline",
    "SkipBuildTime", "Prestige",     "FloorCard",      "TipGift",          "FreeUpgrade",   "MgrCardSelect",
    "SkipBuildFarm", "SurgeSpin",    "FarmBookAD",     "RandomEgg",        "FreeFarmBuilding", "FarmTaskReward",
    "FreeResearch",  "FreeMgrUpgrade", "RareChest",    "SeasonPermium",    "MGADAnimal",    "MGSkipBuildTime",
    "ConveyorSkin",  "CBFreeNoose",  "CBADAnimal",     "CBGolden",         "PGCollect",     "PGRetry",
    "ESBattle",      "ESCollect",    "M3GRetry",       "M3GItem",          "M3GCollect",    "ReplaceAniaml",
    "GoldMachine",
};
constexpr std::array<const char*, 4> kRemoveNames = {"None", "Inter", "Plus", "Limit"};
}  // namespace

std::string ToString(ADType type) {
    // A negative value becomes a huge size_t, so the one upper bound catches it too: -1 gives
    // "-1".
    auto index = static_cast<size_t>(type);
    return index < kAdTypeNames.size() ? kAdTypeNames[index] : std::to_string(static_cast<int>(type));
}

std::string ToString(RemoveADType type) {
    auto index = static_cast<size_t>(type);
    return index < kRemoveNames.size() ? kRemoveNames[index] : std::to_string(static_cast<int>(type));
}
