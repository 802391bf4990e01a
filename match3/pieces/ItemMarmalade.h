#pragma once
#include <vector>

#include "engine/routine/Routine.h"
#include "match3/core/M3Types.h"

class Item;
class Square;
struct MarmaladeFly;

// The marmalade: launches its flies, which seek a target each and destroy it or turn it into their kind.
class ItemMarmalade {
public:
    static constexpr int kFlies = 3;
    static constexpr float kAnimationTime = 1.5f;

    static void Check(Item& item1, Item& item2);
    static void Destroy(Item& self, Item* other);

private:
    static void CreateMarmalade(Item& self, SSItemsTypes kind);
    static eng::Routine Fly(MarmaladeFly* fly, unsigned seed);
    static eng::Routine WaitForReachTarget(Item* self, int life);
    static void FindTarget(MarmaladeFly& fly);
    static void ReachItem(MarmaladeFly& fly);
    static bool ArgItem(const Item* p);
    static bool Free(const MarmaladeFly& fly, const Item* p);
};
