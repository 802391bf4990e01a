#pragma once
#include <glm/glm.hpp>

#include "engine/tween/Tween.h"

namespace eng {
class GameObject;
}

// A loose piece of a stage building: hidden until the stage breaks, then flung away.
class EggShotFightStageBreakView {
public:
    explicit EggShotFightStageBreakView(eng::GameObject* item);
    void Break(glm::vec3 explode);
    // Back to its template pose, hidden.
    void Reset();

    eng::GameObject* ItemGO = nullptr;
    glm::vec3 defaultPos{0};
    glm::vec3 defaultEuler{0};
    eng::Tween tweener;
    eng::Tween tweenerRotate;
};
