#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenPath.h"

namespace eng {
class GameObject;
}
class EggShotFightChickenPointView;

// One egg of one chicken, reused volley after volley: flies a path and, past half-way,
// casts a short ray along its flight for the other side's chickens.
class EggShotFightEggView {
public:
    explicit EggShotFightEggView(EggShotFightChickenPointView* shooter) : point(shooter) {}

    void Fire(const std::vector<glm::vec3>& path, float t);
    // One frame of the flight: facing and the hit test.
    void OnUpdate();
    void Recycle();
    bool flying() const { return tweenerEgg.active(); }

    EggShotFightChickenPointView* point = nullptr;
    eng::GameObject* eggGo = nullptr;
    eng::GameObject* eggModelGo = nullptr;
    eng::Tween tweenerEgg;
    float rayDis = 1.0f;

private:
    void Hit(glm::vec3 hitPoint, eng::GameObject* hitObject);

    eng::TweenPath flightPath;
    float progress = 0;
};
