#pragma once
#include <functional>
#include <vector>

#include "engine/routine/Routine.h"

class Item;

// The colour bomb: sweeps a colour, turns a colour into its bonus partner's kind, or clears the board.
class ItemMulticolor {
public:
    static void Check(Item& item1, Item& item2);
    static void Destroy(Item& self, Item* other);

private:
    static void DestroyColor(Item& self, int color);
    static eng::Routine DestroyColorCor(Item* self, int life, int color);
    static eng::Routine SetTypeByColor(Item* self, int life, Item* item2);
    static eng::Routine DestroyDoubleBombCor(Item* self, int life, Item* other, int otherLife);
    // Walks the pieces two at a time, 0.2 s apart; skips the ones gone meanwhile.
    static eng::Routine IterateItems(Item* self, std::vector<std::pair<Item*, int>> items,
                                     std::function<void(Item*)> each);
    static std::vector<std::pair<Item*, int>> PiecesOfColor(Item& self, int color, bool onlyPlain);
};
