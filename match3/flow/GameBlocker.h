#pragma once
#include <cstdint>
#include <vector>

class Item;
class LevelManager;

// Holds every fall while its piece stays: it joins the level manager's fall stop the frame after it
// is put on, and leaves it when the piece goes.
class GameBlocker {
public:
    // Puts a blocker on the piece unless it has one.
    static void AddMissingComponent(LevelManager& lm, Item& piece);
    // Once a frame: starts the blockers put on before this frame and ends those whose piece went.
    static void Update(LevelManager& lm);

    Item* piece = nullptr;
    int life = 0;  // the piece's life it was put on
    int64_t addedFrame = 0;
    double startedAt = -1;  // game time it joined the fall stop; < 0 not yet

    // A blocker whose piece outlives this many seconds lets go, so a combination that keeps its
    // piece cannot hold the board for ever.
    static constexpr double kMaxSeconds = 3.0;
};
