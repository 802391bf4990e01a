/*
 * Keeps the count in the manager's stopFall in step with the blockers put on pieces. A blocker
 * adds one when Update first sees it in a later frame, and takes that one back when it ends.
 */
#include "match3/flow/GameBlocker.h"

#include <algorithm>

#include "engine/runtime/Runtime.h"
#include "match3/flow/LevelManager.h"
#include "match3/pieces/Item.h"

void GameBlocker::AddMissingComponent(LevelManager& lm, Item& piece) {
    auto& list = lm.blockers;
    if (std::any_of(list.begin(), list.end(), [&](const GameBlocker& b) { return b.piece == &piece && b.life == piece.lifeId; }))
        return;
    GameBlocker b;
    b.piece = &piece;
    b.life = piece.lifeId;
    b.addedFrame = eng::Runtime::Current().clock().frameCount();
    lm.blockers.push_back(b);
}

void GameBlocker::Update(LevelManager& lm) {
    auto& clock = eng::Runtime::Current().clock();
    double now = clock.time();
    std::erase_if(lm.blockers, [&](GameBlocker& b) {
        // Pieces are pooled, so the same pointer can come back as a new piece; a changed lifeId
        // shows that the old one went.
        bool gone = !b.piece->active() || b.piece->lifeId != b.life;
        bool started = b.startedAt >= 0;
        if (gone || (started && now - b.startedAt > kMaxSeconds)) {
            if (started) lm.stopFall = std::max(0, lm.stopFall - 1);
            return true;
        }
        if (!started && clock.frameCount() > b.addedFrame) {
            b.startedAt = now;
            lm.stopFall += 1;
        }
        return false;
    });
}
