/*
 * Each frame Step advances the angle by speed degrees per second and places the hand on the
 * current circle; OnEnable restarts the path at the centre.
 */
#include "framework/views/FingerGuideProxy.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/util/Util.h"

void FingerGuideProxy::Awake() { teachRT = Util::GetChildControl<eng::RectTransform>(gameObject(), "hand"); }

void FingerGuideProxy::OnEnable() {
    handPos = glm::vec2(0.0f);
    if (teachRT) teachRT->SetAnchoredPosition(handPos);
    curAngle = 0;
    dir = -1;
    circleCenter = glm::vec2(-radius, 0.0f);
}

void FingerGuideProxy::Update() { Step(eng::Runtime::Current().clock().deltaTime()); }

void FingerGuideProxy::Step(float dt) {
    // Circles are swapped where they touch: -360 on the left one and -180 on the right one are
    // both the origin, so the hand does not jump.
    if (dir < 0 && curAngle <= -360) {
        curAngle = -180;
        circleCenter.x = -circleCenter.x;
        dir = 1;
    } else if (dir > 0 && curAngle >= 180) {
        curAngle = 0;
        circleCenter.x = -circleCenter.x;
        dir = -1;
    }
    curAngle += speed * dir * dt;
    float a = glm::radians(curAngle);
    handPos = circleCenter + radius * glm::vec2(std::cos(a), std::sin(a));
    if (teachRT) teachRT->SetAnchoredPosition(handPos);
}
