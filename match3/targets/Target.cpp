/*
 * Prepares a level's target amounts from its board data, then during play passes destroyed items
 * and hit squares to each counter in the current level's TargetCounters. Without a LevelManager or
 * level data, the forwarding calls do nothing.
 */
#include "match3/targets/Target.h"

#include "match3/flow/LevelManager.h"
#include "match3/level/LevelData.h"

bool Target::IsKnownKind(const std::string& name) {
    return name == "CollectItems" || name == "Ingredients" || name == "SugarSquare" || name == "JellyBlock" ||
           name == "SolidBlock" || name == "Stars";
}

// The sum is added to amount without clearing it first, so this is meant to run once per object.
// The block kinds write to the first sub-target, which must already exist.
void Target::InitTarget(LevelData& level) {
    auto countBlocks = [&](auto pred) {
        int n = 0;
        for (auto& f : level.fields)
            for (auto& cell : f.levelSquares)
                if (pred(cell)) ++n;
        return n;
    };
    if (kind == "CollectItems" || kind == "Ingredients") {
        for (auto& s : subTargetContainers) amount += s.count;
        if (kind == "Ingredients") {
            destAmount = amount;
            // One zeroed entry per field of the level.
            fulledCountPerLevel.assign(level.fields.size(), 0);
        }
    } else if (kind == "JellyBlock") {
        description = "Spread the jelly everywhere";
        subTargetContainers[0].count = countBlocks([](auto& c) { return c.block == SSSquareTypes::JellyBlock; });
    } else if (kind == "SolidBlock") {
        // A cell with SolidBlock as both block and obstacle counts once.
        subTargetContainers[0].count = countBlocks(
            [](auto& c) { return c.block == SSSquareTypes::SolidBlock || c.obstacle == SSSquareTypes::SolidBlock; });
    } else if (kind == "SugarSquare") {
        subTargetContainers[0].count = countBlocks([](auto& c) { return c.block == SSSquareTypes::SugarSquare; });
    }
}

void Target::CheckItems(std::span<Item* const> items) {
    auto* lm = LevelManager::Instance();
    if (!lm || !lm->levelData) return;
    for (auto& c : lm->levelData->TargetCounters) c->CheckTarget(items);
}

void Target::CheckSquares(const std::vector<Square*>& squares) {
    auto* lm = LevelManager::Instance();
    if (!lm || !lm->levelData) return;
    // The true marks the call as coming after destruction, which makes Clear counters ignore it.
    for (auto& c : lm->levelData->TargetCounters) c->CheckTarget(squares, true);
}
