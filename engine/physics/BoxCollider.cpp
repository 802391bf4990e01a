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
    const Transform::World world = transform().world();
    if (CachedBounds(world.stamp, key, b)) return b;
    const glm::mat4& toWorld = world.matrix;
    // The eight corners through the matrix, from its columns scaled once per side and summed
    // in the order a matrix-vector product sums them, so each corner comes out the same.
    const glm::vec3 half = size * 0.5f;
    glm::vec4 xy[4], zw[2];
    for (int k = 0; k < 2; ++k) {
        const float side = k ? 1.0f : -1.0f;
        zw[k] = toWorld[2] * (center.z + half.z * side) + toWorld[3];
    }
    for (int k = 0; k < 4; ++k) {
        const float sx = k & 1 ? 1.0f : -1.0f, sy = k & 2 ? 1.0f : -1.0f;
        xy[k] = toWorld[0] * (center.x + half.x * sx) + toWorld[1] * (center.y + half.y * sy);
    }
    for (int i = 0; i < 8; ++i) {
        glm::vec3 w(xy[i & 3] + zw[i >> 2]);
        b.min = glm::min(b.min, w);
        b.max = glm::max(b.max, w);
    }
    KeepBounds(world.stamp, key, b);
    return b;
}

}  // namespace eng
