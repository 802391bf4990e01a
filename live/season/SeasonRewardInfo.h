#pragma once
#include <functional>

#include "framework/refdata/AnimalType.h"
#include "framework/refdata/RefSeasonReward.h"

enum class SeasonRewardState { Idle = 0, GetReward = 1, GetExtarReward = 2, AllCollected = 3 };

// One row of the season reward track: which of its free and premium sides were taken.
class SeasonRewardInfo {
public:
    explicit SeasonRewardInfo(const RefSeasonReward* row);

    SeasonRewardState State() const { return m_state; }
    void SetState(SeasonRewardState value);

    // Level reached and the side not yet taken; the premium flag is the caller's test.
    bool CanGet(bool isExtra) const;
    bool IsCollected(bool isExtra) const;
    // Takes one side and grants it; action runs afterwards.
    void Collect(bool isExtra, const std::function<void()>& action);
    static void GetReward(RewardType type, int rewardValue);
    static void UnlockSkin(AnimalType type, int animalID);

    const RefSeasonReward* refReward;

private:
    SeasonRewardState m_state = SeasonRewardState::Idle;
};
