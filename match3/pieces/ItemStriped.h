#pragma once
#include <vector>

#include "engine/routine/Routine.h"

class Item;
class Square;

// The striped piece: clears its row or column; with another striped piece a cross, with a package three of each.
class ItemStriped {
public:
    static void Destroy(Item& self, Item* other);
    static void Check(Item& item1, Item& item2);
    // The squares of the row (horizontal) or column through `s`.
    static std::vector<Square*> GetSquaresInRow(const Square& s, bool horizontal);

private:
    static void CheckStripes(Item& item1, Item& item2);
    static eng::Routine CheckStripePackage(Item* item1, int life1, Item* item2, int life2);
};
