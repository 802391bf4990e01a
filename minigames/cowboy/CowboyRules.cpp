/*
 * Pure arithmetic for the cowboy event, with no state kept between calls: rewards, icon counts,
 * the level and kind of a new cow, and catch timing. LevelWeights builds the table that PickLevel
 * walks with a roll.
 */
#include "minigames/cowboy/CowboyRules.h"

#include <algorithm>
#include <cmath>

namespace CowboyRules {

double CatchReward(int lv, bool isDouble) {
    double base = static_cast<double>(10.0f * std::pow(2.0f, static_cast<float>(lv - 1)));
    return isDouble ? base * 2 : base;
}

int IconCount(int lv) { return std::clamp(2 * lv, 1, 20); }

std::vector<LevelWeight> LevelWeights(int highestLv) {
    if (highestLv <= 4) return {{1, 1}};
    std::vector<LevelWeight> weights;
    int sum = 0;
    const int steps[] = {10, 20, 30, 40};
    for (int i = 0; i < 4 && sum < 100; ++i) {
        int lv = highestLv - 3 - i;
        // For highest level 5 this leaves {2, 10} and {1, 20}, a sum of 30, so the roll's upper
        // bound must come from the table and not be fixed at 100.
        if (lv < 1) continue;
        weights.push_back({lv, steps[i]});
        sum += steps[i];
    }
    return weights;
}

int PickLevel(const std::vector<LevelWeight>& weights, int r) {
    int total = 0;
    for (const LevelWeight& w : weights) {
        total += w.weight;
        if (r <= total) return w.lv;
    }
    // A roll past the sum takes the last entry.
    return weights.empty() ? 1 : weights.back().lv;
}

CowboyAnimalType RollKind(const std::function<int()>& draw, bool canGetGold) {
    if (draw() <= 10) return CowboyAnimalType::Double;
    if (canGetGold && draw() <= 10) return CowboyAnimalType::Gold;
    return CowboyAnimalType::Normal;
}

bool InCatchRange(bool hasCow, float catchOffset, float curTime, float maxTime) {
    return hasCow && std::abs(catchOffset + curTime - maxTime / 2) <= 0.5f;
}

float CatchOffset(float eyesX, float laneZ) { return std::abs(eyesX) / (16.0f / 5.0f) + laneZ / 15.0f; }

}  // namespace CowboyRules
