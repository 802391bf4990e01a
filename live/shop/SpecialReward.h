#pragma once
#include <string>

#include <glm/vec3.hpp>

#include "framework/refdata/RewardType.h"

// One reward of a combined offer: its kind, amount and sprite, and its grant through the
// manager that owns that kind.
class SpecialReward {
public:
    SpecialReward() = default;
    SpecialReward(RewardType type, int value) { SetReward(type, value); }

    // A kind without an icon keeps the previous sprite.
    void SetReward(RewardType type, int value);
    // startPos is not used; callers pass the normal canvas position.
    void Collect(glm::vec3 startPos) const;
    // The cell text: "+1" for a chest, whole minutes for timed kinds, else "+value".
    std::string RewardText() const;

    // The world position of the normal window canvas (the origin without one).
    static glm::vec3 NormalCanvasPosition();

    RewardType rewardType = RewardType::Coin;
    int value = 0;
    std::string iconStr;
};
