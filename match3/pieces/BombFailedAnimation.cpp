/*
 * Plays the failure of time bombs as one routine per bomb, changing only the fields that affect
 * its look. Play starts the routines, and BombFailed goes through growth, shake and burst over
 * many frames. After every wait it asks Running whether to go on, since the piece or the game
 * status may have changed meanwhile.
 */
#include "match3/pieces/BombFailedAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Runtime.h"
#include "match3/board/FieldBoard.h"
#include "match3/flow/LevelManager.h"
#include "match3/pieces/Item.h"
#include "match3/pieces/ItemKind.h"
#include "match3/pieces/itemTimeBomb.h"

bool BombFailedAnimation::Running(Item* bomb, int life) {
    // A piece that is no longer in the given life is left untouched, without a Reset.
    if (!ItemKind::Alive(bomb, life)) return false;
    // A retry puts the level back in play: the bomb looks as it did.
    auto* lm = LevelManager::Instance();
    if (lm && lm->gameStatus == SSGameState::BombFailed) return true;
    Reset(*bomb);
    return false;
}

void BombFailedAnimation::Play(LevelManager& lm, const FieldBoard& board) {
    for (Item* bomb : itemTimeBomb::Bombs(board))
        if (bomb->timer <= 0 && !bomb->destroying)
            lm.StartRoutine(BombFailed(bomb, bomb->lifeId, board.BoardCentre(), kSpeed), "BombFailed");
}

// Also needed for a retry after the routine has ended: the bomb then stays hidden and enlarged,
// and Running is no longer called.
void BombFailedAnimation::Reset(Item& bomb) {
    bomb.failScale = 1;
    bomb.failShake = {0, 0};
    bomb.failAngle = 0;
    bomb.hidden = false;
}

eng::Routine BombFailedAnimation::BombFailed(Item* bomb, int life, glm::vec2 endPos, float speed) {
    auto& rt = eng::Runtime::Current();
    auto* lm = LevelManager::Instance();
    glm::vec2 d = bomb->position - endPos;
    float distance = std::sqrt(d.x * d.x + d.y * d.y);
    double start = rt.clock().time();
    // Growth: the distance to the end only sets how long it takes.
    if (distance > 0.5f) {
        for (float frac = 0; frac < 1;) {
            co_await eng::NextFrame{};
            if (!Running(bomb, life)) co_return;
            // Speed is distance per second, so a bomb 5 units away grows for 0.5 s at speed 10.
            // The last frame may overshoot 1; the clamp ends the growth at exactly kGrowth.
            frac = static_cast<float>(rt.clock().time() - start) * speed / distance;
            bomb->failScale = 1 + (kGrowth - 1) * std::clamp(frac, 0.f, 1.f);
        }
    }
    // Shake: a jitter that fades out and, as written, swings back past zero.
    start = rt.clock().time();
    float intensity = 0.03f;
    const float decay = 0.002f;
    auto& random = rt.random();
    while (rt.clock().time() - start < kShakeSeconds) {
        // The square root spreads the offsets evenly over the disc instead of crowding them at its
        // middle.
        float angle = random.Range(0.f, 6.2831853f), reach = std::sqrt(random.Value());
        bomb->failShake = glm::vec2(std::cos(angle), std::sin(angle)) * reach * intensity;
        bomb->failAngle = random.Range(-1.f, 1.f) * 0.2f * intensity * 57.29578f;
        // Taken once per frame, not per second: 0.03 reaches about 0 after 15 frames.
        intensity -= decay;
        co_await eng::NextFrame{};
        if (!Running(bomb, life)) co_return;
    }
    // Burst and shock wave; the bomb's picture goes.
    lm->ShowEffect("FireworkSplash", bomb->position, 0.5f, -1);
    lm->ShowEffect("wave", endPos, kWaveSeconds, -1);
    bomb->failShake = {0, 0};
    bomb->failAngle = 0;
    bomb->hidden = true;
}
