#pragma once
#include <vector>

#include "economy/FlyRewardType.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

namespace eng {
class Button;
class GameObject;
}  // namespace eng

// The flying bonus: enters the screen, swings from side to side on a wavy path and opens
// its offer (cash, a production boost or auto-collect) when tapped or 5 s after it appeared.
class FlyRewardProxy : public eng::Component {
public:
    static constexpr float ANIM_TIME = 4.0f;
    static constexpr float WAIT_TIME = 3.0f;
    static constexpr float REWARD_OPEN_TIME = 5.0f;
    // Interface units per world unit of the positions.
    static constexpr float kUnit = 100;

    void Init();
    void Show();
    void Recycle();
    void OnRewardClick();
    void Update() override;
    void OnDestroy() override;

    int dir = 1;
    float startTime = 0;
    eng::Button* btnReward = nullptr;
    eng::Vec3 spawnPos{4 * kUnit, 0, 0};
    eng::Vec3 repePos{2 * kUnit, 3 * kUnit, 0};
    eng::Vec3 offsetPos{0, -1 * kUnit, 0};
    eng::Tween moveTW;
    eng::Tween repeTW;
    bool isRecycle = false;
    std::vector<eng::Vec3> posList{{2 * kUnit, 3 * kUnit, 0}, {0, 0, 0}, {2 * kUnit, -2 * kUnit, 0}};
    eng::RoutineHandle coDelay;
    double reward = 0;
    FlyRewardType curRewardType = FlyRewardType::Coin;
    std::vector<eng::GameObject*> rewardModelList;
    bool inFly = false;

private:
    void Reset();
    void RepeMove();
    void StopMoves();
    eng::Vec3 RandomPos() const;
    std::vector<eng::Vec3> GetMovePath(const eng::Vec3& start, const eng::Vec3& end, int n) const;
    eng::Routine NextWave();
};
