/*
 * Closed-form projectile arithmetic in the y-z plane, without state. GetForce turns a drag into a
 * landing point and an arc height and hands them to GetTargetForce; GetForcePath goes the other
 * way, from a velocity to path points.
 */
#include "minigames/eggshot/EggShotAim.h"

#include <algorithm>
#include <cmath>

glm::vec3 EggShotAim::GetTargetForce(glm::vec3 start, glm::vec3 end, float h, float g) {
    float t1 = std::sqrt(std::fabs(2 * h / g));
    float t2 = std::sqrt(std::fabs(2 * (start.y + h - end.y) / g));
    // With g = -10, h = 5 and equal end heights, t1 and t2 are 1 second each and vy is 5 + 5 = 10.
    float vy = h / t1 - 0.5f * g * t1;
    float s = end.z >= start.z ? 1.0f : -1.0f;
    float vz = s * glm::length(start - end) / (t1 + t2);
    return {0, vy, vz};
}

glm::vec3 EggShotAim::GetForce(glm::vec2 drag, glm::vec3 firePoint, glm::vec3 target, float g) {
    float low = target.z - limitZ;
    float high = target.z + 2 * limitZ;
    // A drag of -400 in x adds 10 to low, landing at target.z + 2.
    float endZ = std::clamp(low - drag.x * forceMul, low, high);
    float height = std::clamp(1 - drag.y * forceMul, 1.0f, limitHeight);
    return GetTargetForce(firePoint, {target.x, target.y, endZ}, height, g);
}

std::vector<glm::vec3> EggShotAim::GetForcePath(glm::vec3 s, glm::vec3 f, float g, float& t) {
    float tu = f.y / std::fabs(g);
    float h = f.y * tu + 0.5f * g * tu * tu;
    float td = std::sqrt(std::fabs(2 * (s.y + h) / g));
    float endZ = s.z + f.z * (tu + td);
    // Eggs fly a quarter faster than the arc's real time.
    t = f.z == 0 ? 0 : std::fabs(endZ - s.z) / std::fabs(f.z) * 0.75f;
    return {s,
            {s.x, s.y + h, s.z + f.z * tu},
            {s.x, s.y, s.z + f.z * (tu + std::sqrt(std::fabs(2 * h / g)))},
            {s.x, 0, endZ}};
}

std::vector<glm::vec3> EggShotAim::GetBreakPath(glm::vec3 s, glm::vec3 e, float m) {
    glm::vec3 diff = s - e;
    float len = glm::length(diff);
    glm::vec2 d{0, 0};
    // An explosion at the same point leaves d zero, so the hop goes straight up and down.
    if (len > 0.00001f) d = glm::vec2(diff.x, diff.z) / len * m;
    return {s,
            {s.x + d.x, s.y + 1, s.z + d.y},
            {s.x + 2 * d.x, 0, s.z + 2 * d.y},
            {s.x + 2.5f * d.x, 0.5f, s.z + 2.5f * d.y},
            {s.x + 3 * d.x, 0, s.z + 3 * d.y}};
}
