#pragma once
#include <string>

// The uses of a rewarded video; the member name also names the use's daily counter.
enum class ADType {
    None = 0,
    Spin = 1,
    FlyCoin = 2,
    FlyAutoCollect = 3,
    FlyBoost = 4,
    Offline = 5,
    SkipBuildTime = 6,
    Prestige = 7,
    FloorCard = 8,
    TipGift = 9,
    FreeUpgrade = 10,
    MgrCardSelect = 11,
    SkipBuildFarm = 12,
    SurgeSpin = 13,
    FarmBookAD = 14,
    RandomEgg = 15,
    FreeFarmBuilding = 16,
    FarmTaskReward = 17,
    FreeResearch = 18,
    FreeMgrUpgrade = 19,
    RareChest = 20,
    SeasonPermium = 21,
    MGADAnimal = 22,
    MGSkipBuildTime = 23,
    ConveyorSkin = 24,
    CBFreeNoose = 25,
    CBADAnimal = 26,
    CBGolden = 27,
    PGCollect = 28,
    PGRetry = 29,
    ESBattle = 30,
    ESCollect = 31,
    M3GRetry = 32,
    M3GItem = 33,
    M3GCollect = 34,
    ReplaceAniaml = 35,
    GoldMachine = 36,
};

// The member's name ("Spin"); the number as text for a value outside the list.
std::string ToString(ADType type);

// The no-ads state, stored as its number.
enum class RemoveADType { None = 0, Inter = 1, Plus = 2, Limit = 3 };

std::string ToString(RemoveADType type);
