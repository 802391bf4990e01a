#pragma once
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "minigames/eggshot/EggShotFightChickenPointView.h"
#include "minigames/eggshot/EggShotFightStageBreakView.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

// One side of a fight: a building with chicken places and loose pieces. Places a team,
// shares its hit points by level, takes hits and breaks apart when its team is down.
class EggShotFightStageView : public eng::Component {
public:
    // Finds the building and the places once, and builds the volley lanes.
    void Init();
    void StartFight(std::vector<int> ids, int maxLv, double hp, double power, bool boss);
    double GetCurHP() const;
    // A random place that still has a chicken model, or none.
    EggShotFightChickenPointView* GetTargetPoint() const;
    // The living chicken in the middle of the row by z, or none (with a warning line).
    eng::Transform* GetCenterChicken() const;
    void HitChicken(eng::GameObject* hit, int eggLv, double damage);
    void HitRange(glm::vec3 point, float radius, int eggLv, double damage);
    void Hurt(EggShotFightChickenPointView& place, int eggLv, double damage);
    void Recycle();
    // The volley: six eggs from every living chicken along path, each flying t seconds.
    eng::Routine Fire(std::vector<glm::vec3> path, float t);
    // Turns every chicken toward a launch velocity.
    void RefreshForward(glm::vec3 velocity);
    // Steps the eggs of a volley in the air.
    void Update() override;

    eng::GameObject* modelTr = nullptr;
    EggShotFightChickenPointView* bossPoint = nullptr;
    std::vector<std::unique_ptr<EggShotFightChickenPointView>> chickenPointList;
    std::vector<std::unique_ptr<EggShotFightStageBreakView>> breakList;
    bool inFire = false;
    double maxHP = 0;
    double curPower = 0;
    std::vector<float> offsetXList;
    int curTotalLv = 0;
    eng::Tween tweenerBuilding;
    eng::RoutineHandle coDelayBreak;

private:
    void CheckBreak();
    eng::Routine DelayBreak();
};
