/*
 * Places reusable dots along a projectile's path for a given start and launch velocity. The dots
 * are made on first use, moved on each update and hidden rather than destroyed.
 */
#include "minigames/eggshot/TrajectoryProxy.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "framework/pool/ObjectPool.h"

void TrajectoryProxy::Init() {
    if (!trajectoryPoints.empty()) return;
    for (int i = 0; i < maxDot; ++i) {
        eng::GameObject* dot = ObjectPool::Instance().Get("EggShot", "TrajectoryDot", gameObject());
        if (!dot) return;
        dot->SetActive(false);
        trajectoryPoints.push_back(dot);
    }
}

void TrajectoryProxy::UpdateTrajectory(glm::vec3 start, glm::vec3 f, float g2, float g3) {
    Init();
    float v = glm::length(glm::vec2(f.x, f.y));
    float a = std::atan2(f.y, f.x);
    for (int i = 0; i < static_cast<int>(trajectoryPoints.size()); ++i) {
        eng::GameObject* dot = trajectoryPoints[i];
        // ReduceDot can lower maxDot after the dots exist: with 8 made and maxDot at 6, indices 6
        // and 7 are hidden.
        if (i >= maxDot) {
            dot->SetActive(false);
            continue;
        }
        // Using i + 1 keeps the first dot off the start point: 8 dots sample times 0.1 to 0.8.
        float t = 0.1f * (i + 1);
        dot->transform().SetLocalPosition({start.x + v * std::cos(a) * t,
                                          start.y + v * std::sin(a) * t - 0.5f * g2 * t * t, -1});
        dot->transform().SetLocalEulerAngles({0, 0, glm::degrees(std::atan2(f.y - g3 * t, f.x))});
        dot->SetActive(true);
    }
}

void TrajectoryProxy::ClearDots() {
    for (eng::GameObject* dot : trajectoryPoints) dot->SetActive(false);
}

void TrajectoryProxy::ReduceDot() {
    // Shortening stops at 3 dots, so some guide remains.
    if (maxDot > 3) --maxDot;
}
