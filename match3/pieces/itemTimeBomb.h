#pragma once
#include <vector>

class Item;
class FieldBoard;

// The time bomb: counts down one per turn on the board in play; at 0 the level is lost.
class itemTimeBomb {
public:
    static void Destroy(Item& bomb);
    // End of a turn: every bomb of the board counts one down (never below 0).
    static void OnTurnEnd(FieldBoard& board);
    static std::vector<Item*> Bombs(const FieldBoard& board);
    static bool AnyExploded(const FieldBoard& board);
    // The red pulse of a bomb about to go off.
    static void Warning(Item& bomb);
};
