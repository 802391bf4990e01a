#pragma once
#include <glm/vec2.hpp>

class FieldBoard;
class Item;
class LevelData;

namespace eng {
class Random;
}

// Picks a swap for the board in play the way a keen player would: moves that make bonus pieces,
// fire bonus pieces or work on the level's targets come first; the hint search's move is the fallback.
class LevelBot {
public:
    struct Move {
        Item* piece = nullptr;
        glm::vec2 direction{0, 0};  // world direction the piece moves in (y up)
        float score = 0;
        bool found() const { return piece != nullptr; }
    };

    static Move Choose(FieldBoard& board, const LevelData& level, eng::Random& random);
    // The hint search's move, or none.
    static Move Hint(FieldBoard& board, const LevelData& level);
};
