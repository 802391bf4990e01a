#pragma once
#include <glm/vec2.hpp>

#include "engine/routine/Routine.h"

class FieldBoard;
class Item;
class LevelManager;

// A time bomb at 0 goes off: it grows, shakes, bursts and sends a shock wave. Only its look changes:
// the bomb keeps its square, so a retry plays on with it.
class BombFailedAnimation {
public:
    static constexpr float kSpeed = 10.f;
    static constexpr float kGrowth = 1.3f;
    static constexpr float kShakeSeconds = 1.f;
    static constexpr float kWaveSeconds = 1.f;

    // Every bomb at 0 on the board goes off towards the board's centre.
    static void Play(LevelManager& lm, const FieldBoard& board);
    // The bomb looks as before its failure.
    static void Reset(Item& bomb);

private:
    // The bomb is still there and its level still lost.
    static bool Running(Item* bomb, int life);
    static eng::Routine BombFailed(Item* bomb, int life, glm::vec2 endPos, float speed);
};
