#pragma once
#include "framework/refdata/RewardType.h"

class RefSpin;

// One slice of the lucky wheel: its table row and the prize it pays.
class SpinInfo {
public:
    explicit SpinInfo(const RefSpin* row);

    // Coins are seconds of the present income, scaled by the ad reward factor.
    double GetRewardValue() const;
    // Pays the prize; only coins and diamonds pay.
    void GetReward() const;

    const RefSpin* refSpin;
    RewardType rewardType;
};
