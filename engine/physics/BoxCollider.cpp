#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"

namespace eng {

std::optional<float> BoxCollider::Raycast(const Ray& ray, float maxDistance) const {
    // In local space the box is axis-aligned; the ray parameter stays the world distance.
    glm::mat4 toLocal = transform().WorldToLocal();
    glm::vec3 o(toLocal * glm::vec4(ray.origin, 1.0f));
    glm::vec3 d(glm::mat3(toLocal) * ray.direction);
    glm::vec3 lo = center - size * 0.5f, hi = center + size * 0.5f;
    float tNear = -1e30f, tFar = 1e30f;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(d[i]) < 1e-9f) {
            if (o[i] < lo[i] || o[i] > hi[i]) return std::nullopt;
            continue;
        }
        float t1 = (lo[i] - o[i]) / d[i], t2 = (hi[i] - o[i]) / d[i];
        tNear = std::max(tNear, std::min(t1, t2));
        tFar = std::min(tFar, std::max(t1, t2));
    }
    if (tNear > tFar || tNear < 0 || tNear > maxDistance) return std::nullopt;
    return tNear;
}

Bounds BoxCollider::WorldBounds() const {
    Bounds b{glm::vec3(1e30f), glm::vec3(-1e30f)};
    const ShapeKey key{center.x, center.y, center.z, size.x, size.y, size.z};
    if (CachedBounds(key, b)) return b;
    const glm::mat4& toWorld = transform().LocalToWorld();
    for (int i = 0; i < 8; ++i) {
        glm::vec3 corner = center + size * 0.5f * glm::vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
        glm::vec3 w(toWorld * glm::vec4(corner, 1.0f));
        b.min = glm::min(b.min, w);
        b.max = glm::max(b.max, w);
    }
    KeepBounds(key, b);
    return b;
}

}  // namespace eng
