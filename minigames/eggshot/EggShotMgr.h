#pragma once
#include <vector>

#include "framework/core/Singleton.h"

// Placeholder until its feature lands: the operations the start-up spine and the level rows call.
class EggShotMgr : public Singleton<EggShotMgr> {
public:
    void Init() {}
    // Levels repeat their difficulty every levelOffset levels.
    float levelOffset = 4;
    std::vector<int> GetEnemyTeam(int /*level*/, int& maxLv) {
        maxLv = 0;
        return {};
    }
};
