#pragma once
#include <glm/vec2.hpp>

#include "engine/scene/Component.h"

namespace eng {
class RectTransform;
}

// A tutorial hand tracing a figure eight: clockwise round the left circle, then
// counter-clockwise round the right one, both touching at the centre.
class FingerGuideProxy : public eng::Component {
public:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    // Advances the hand by dt seconds.
    void Step(float dt);

    float speed = 7.5f;
    eng::RectTransform* teachRT = nullptr;
    float radius = 50;
    float curAngle = 0;
    glm::vec2 circleCenter{-180, 0};
    int dir = -1;
    glm::vec2 handPos{0.0f};
};
