#include "match3/flow/PauseGuard.h"

#include "match3/flow/LevelManager.h"

void PauseGuard::Pause(LevelManager& lm, const void* owner) {
    if (held_.count(owner)) return;
    held_[owner] = lm.gameStatus;
    if (lm.gameStatus != SSGameState::Pause) lm.SetGameStatus(SSGameState::Pause);
}

void PauseGuard::Resume(LevelManager& lm, const void* owner) {
    auto it = held_.find(owner);
    if (it == held_.end()) return;
    SSGameState before = it->second;
    held_.erase(it);
    // The first pause holds the state from before; later ones only saw the pause.
    if (before == SSGameState::Pause && !held_.empty()) return;
    if (lm.gameStatus != SSGameState::Pause || !held_.empty()) return;
    lm.SetGameStatus(before == SSGameState::Pause ? SSGameState::Playing : before);
}
