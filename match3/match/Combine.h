/*
 * Holds one group of pieces with its width and height counts, which decide whether it is a match.
 */
#pragma once
#include <memory>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "match3/core/M3Types.h"

class Item;

// One found group of equal pieces.
class Combine {
public:
    Item* addingItem = nullptr;
    std::vector<Item*> items;
    int vCount = 0;
    int hCount = 0;
    glm::vec2 latestItemPositionH{-1, -1};
    glm::vec2 latestItemPositionV{-1, -1};
    int color = 0;
    // Bonus kind the group earns, filled in by CombineManager; NONE while undecided or when no
    // bonus is due.
    SSItemsTypes nextType = SSItemsTypes::NONE;

    bool IsMatch() const { return hCount >= 3 || vCount >= 3; }
    // Back to an empty group, keeping the pieces list's storage.
    void Reset() {
        // Moved out first, because assigning a new Combine would replace the list and lose its
        // capacity.
        std::vector<Item*> storage = std::move(items);
        storage.clear();
        *this = Combine();
        items = std::move(storage);
    }
    void AddingItem(Item* piece);
    Combine& ConvertToCombine(const std::vector<Item*>& list);
    void CorrectCombine();
    bool Contains(const Item* piece) const;
};

using CombinePtr = std::shared_ptr<Combine>;
