#pragma once
#include <functional>
#include <vector>

#include "minigames/cowboy/CowboyTypes.h"

// The cowboy event's numbers: rewards, the levels that run on the lanes, the kind of a new
// cow and the catch window.
namespace CowboyRules {

// 10 x 2^(L-1) cow coins (single precision), twice that for a Double cow.
double CatchReward(int lv, bool isDouble);
// Icons flown for a catch or a sale of level L: clamp(2L, 1, 20).
int IconCount(int lv);

struct LevelWeight {
    int lv;
    int weight;
};
// Levels with weights 10, 20, 30, 40, skipping levels below 1; level 1 alone up to A = 4.
std::vector<LevelWeight> LevelWeights(int highestLv);
// The level whose running total first reaches r (1..sum of the weights).
int PickLevel(const std::vector<LevelWeight>& weights, int r);

// The kind of a new Normal cow from two draws in 1..100 (the second made only when needed).
CowboyAnimalType RollKind(const std::function<int()>& draw, bool canGetGold);

// The head crosses the lane's centre within half a second of the rope's arrival.
bool InCatchRange(bool hasCow, float catchOffset, float curTime, float maxTime);
// Seconds the head runs ahead of the root point (3.2 units a second) plus the rope's travel to the lane.
float CatchOffset(float eyesX, float laneZ);

}  // namespace CowboyRules
