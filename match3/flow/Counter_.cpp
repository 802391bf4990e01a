/*
 * Runs the clock of a timed level and turns level values into the text a counter shows. The
 * object's name picks the role: enabling the one named "Limit" starts a routine that calls Tick
 * every second, while UpdateText reads the current values on each call and keeps none.
 */
#include "match3/flow/Counter_.h"

#include <algorithm>
#include <cstdio>

#include "engine/scene/GameObject.h"
#include "match3/flow/LevelManager.h"
#include "match3/level/LevelData.h"

void Counter_::OnEnable() {
    if (gameObject() && gameObject()->name() == "Limit") tick_ = StartRoutine(TickRoutine(), "Tick");
}

void Counter_::OnDisable() {
    if (tick_) StopRoutine(tick_);
    tick_ = nullptr;
}

eng::Routine Counter_::TickRoutine() {
    for (;;) {
        Tick();
        co_await eng::WaitSeconds{1.f};
    }
}

void Counter_::Tick() {
    auto* lm = LevelManager::Instance();
    if (!lm || !lm->levelData || lm->gameStatus != SSGameState::Playing) return;
    if (lm->levelData->limitType != SSLIMIT::TIME) return;
    lm->levelData->limit -= 1;
    // While drags are blocked the check is left to the turn loop, which makes it when the turn
    // ends.
    if (!lm->DragBlocked()) lm->CheckWinLose();
}

std::string Counter_::UpdateText() const {
    auto* lm = LevelManager::Instance();
    const std::string& name = gameObject() ? gameObject()->name() : std::string();
    if (!lm) return {};
    if (name == "Score") return std::to_string(lm->Score);
    if (!lm->levelData) return {};
    if (name == "Limit") {
        int limit = lm->levelData->limit;
        if (lm->levelData->limitType == SSLIMIT::TIME) {
            int minutes = limit / 60;
            char buf[32];
            // A limit of 125 gives 2 minutes and 125 - 120 = 5 seconds, shown as "02:05".
            std::snprintf(buf, sizeof buf, "%02d:%02d", minutes, limit - 60 * minutes);
            return buf;
        }
        return std::to_string(std::max(limit, 0));
    }
    if (name == "TargetScore") return std::to_string(lm->levelData->star1);
    return {};
}
