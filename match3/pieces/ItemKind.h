#pragma once
#include <vector>

class Item;
class Square;

// Dispatch of the pieces' kind behaviours: the swap combination and the own destruction.
class ItemKind {
public:
    // The destroy routine's end: the kind's effect; every path ends in the piece's removal.
    static void Destroy(Item& item, Item* other);
    // The combination of a standing swap; item1 is the piece whose kind decides.
    static void Check(Item& item1, Item& item2);

    // Used up by a combination: destroying, and the board leaves it to the kind's routine.
    static void MarkUsed(Item& item);
    // Still the same piece (not gone back to the pool and reused).
    static bool Alive(const Item* item, int life);
    // Hits every square of the list that holds no piece.
    static void HitEmpty(const std::vector<Square*>& squares);
    // The level target receives the squares when `jellyOn` stands on a jelly cell.
    static void CountJelly(const Square* jellyOn, const std::vector<Square*>& squares);
};
