/*
 * Answers ray, bounds and overlap queries for a sphere placed by its object's transform. Rays are
 * tested in local space, bounds and overlaps in world space. World bounds are looked up by the
 * transform's stamp and the shape's fields before they are worked out.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"

namespace eng {

glm::vec3 SphereCollider::worldCenter() const { return transform().TransformPoint(center); }

float SphereCollider::worldRadius() const {
    glm::vec3 s = glm::abs(transform().lossyScale());
    return radius * std::max({s.x, s.y, s.z});
}

std::optional<float> SphereCollider::Raycast(const Ray& ray, float maxDistance) const {
    glm::mat4 toLocal = transform().WorldToLocal();
    glm::vec3 o = glm::vec3(toLocal * glm::vec4(ray.origin, 1.0f)) - center;
    // The direction is not normalised here, so t still counts in lengths of the ray's own
    // direction and compares with maxDistance as it is.
    glm::vec3 d(glm::mat3(toLocal) * ray.direction);
    float a = glm::dot(d, d), b = glm::dot(o, d), c = glm::dot(o, o) - radius * radius;
    if (c <= 0 || a <= 0) return std::nullopt;  // starts inside, or no direction
    float disc = b * b - a * c;
    if (disc < 0) return std::nullopt;
    // The smaller root is where the ray enters. With radius 0.5, o = (0, 0, -2) and d = (0, 0, 1):
    // a = 1, b = -2, c = 3.75, disc = 0.25, so t = 1.5.
    float t = (-b - std::sqrt(disc)) / a;
    if (t < 0 || t > maxDistance) return std::nullopt;
    return t;
}

Bounds SphereCollider::WorldBounds() const {
    Bounds b;
    const ShapeKey key{center.x, center.y, center.z, radius, 0.0f, 0.0f};
    const Transform::World world = transform().world();
    if (CachedBounds(world.stamp, key, b)) return b;
    glm::vec3 c(world.matrix * glm::vec4(center, 1.0f));
    float r = worldRadius();
    b = {c - glm::vec3(r), c + glm::vec3(r)};
    KeepBounds(world.stamp, key, b);
    return b;
}

bool SphereCollider::Overlaps(const Collider& other) const {
    if (const auto* s = dynamic_cast<const SphereCollider*>(&other)) {
        float r = worldRadius() + s->worldRadius();
        glm::vec3 d = worldCenter() - s->worldCenter();
        return glm::dot(d, d) <= r * r;
    }
    // Against a box: the closest point of its bounds.
    Bounds b = other.WorldBounds();
    glm::vec3 c = worldCenter();
    glm::vec3 closest = glm::clamp(c, b.min, b.max);
    float r = worldRadius();
    return glm::dot(c - closest, c - closest) <= r * r;
}

}  // namespace eng
