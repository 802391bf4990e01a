#pragma once
#include <span>
#include <string>
#include <vector>

#include "match3/targets/TargetRecords.h"

class Item;
class Square;
class LevelData;

// The level's target kind object; forwards destroyed pieces and hit squares to the counters.
class Target {
public:
    explicit Target(std::string kindName = {}) : kind(std::move(kindName)) {}

    std::string kind;  // "CollectItems", "Ingredients", "SugarSquare", "JellyBlock", "SolidBlock", "Stars"
    int amount = 0;
    int destAmount = 0;
    std::vector<SubTargetContainer> subTargetContainers;
    std::string description;
    std::vector<int> fulledCountPerLevel;

    static bool IsKnownKind(const std::string& name);
    void InitTarget(LevelData& level);
    void CheckItems(std::span<Item* const> items);
    void CheckSquares(const std::vector<Square*>& squares);
    void CheckSquare(const std::vector<Square*>& squares) { CheckSquares(squares); }
};
