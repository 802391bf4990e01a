#pragma once
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "minigames/parkour/LevelView.h"

namespace ParkourGame {

// The runner's track: five pieces in play moving towards the row at constant speed, recycled
// to the far end as they pass, then the finish piece.
class LevelProxy : public eng::Component {
public:
    void Init() {}
    void StartGame(bool start);
    void Clear();
    void OnUpdate();
    void ResetLevelView(LevelView& view);
    static int GetRandomLv();
    void CompleteShow();
    void Complete();

    float levelOffsetZ = 20;
    float levelSpeed = 5;
    int maxShowLevelCount = 5;
    std::vector<std::unique_ptr<LevelView>> viewList;
    int curCount = 0;
    int maxCount = 0;
    float gameTime = 30;
    LevelView* finalLevel = nullptr;
    float completeDis = 2;
};

}  // namespace ParkourGame
