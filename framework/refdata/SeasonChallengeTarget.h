#pragma once

enum class SeasonChallengeTarget {
    GetProduct = 0,
    GetGoldProduct = 1,
    ClickRandomEgg = 2,
    ClickSpecialProduct = 3,
    EnterFarm = 4,
    PlayTime = 5,
    WatchAD = 6,
};
