#pragma once
#include <map>

#include "match3/core/M3Types.h"

class LevelManager;

// The pauses of pausing windows (rules, booster purchase): each keeps the state the level had and
// gives it back on close, only while the level is still paused, so a level that ended meanwhile
// is never put back into play (and never won twice).
class PauseGuard {
public:
    void Pause(LevelManager& lm, const void* owner);
    void Resume(LevelManager& lm, const void* owner);
    bool Holds(const void* owner) const { return held_.count(owner) != 0; }
    void Clear() { held_.clear(); }

private:
    std::map<const void*, SSGameState> held_;
};
