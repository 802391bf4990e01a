#pragma once

// Features in opening order; the value is the mark at which a feature opens.
enum class FeaturesType {
    None = 0,
    Collect = 1,
    FloorUpgrade = 2,
    Farm = 3,
    FlyReward = 4,
    Mission = 5,
    Spin = 6,
    Shop = 7,
    Upgrade = 8,
    Achievenment = 9,
    Tip = 10,
    Map = 11,
    AdvancedManager = 12,
    MysteryManager = 13,
};
