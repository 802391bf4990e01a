/*
 * Casts rays against a capsule and bounds it in the world. Raycast works in local space, where the
 * shape is unscaled: it rejects rays that start inside, tries the side, then the two end spheres.
 * Both it and WorldBounds take the inner segment from localEnd.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"

namespace eng {

namespace {

float SegmentDistance2(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b) {
    glm::vec3 ab = b - a;
    float len2 = glm::dot(ab, ab);
    float t = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    glm::vec3 d = p - (a + ab * t);
    return glm::dot(d, d);
}

// Entry of o + t d into the sphere of radius r around c.
std::optional<float> SphereEntry(const glm::vec3& o, const glm::vec3& d, const glm::vec3& c, float r) {
    glm::vec3 oc = o - c;
    float a = glm::dot(d, d), b = glm::dot(oc, d), k = glm::dot(oc, oc) - r * r;
    float disc = b * b - a * k;
    if (disc < 0) return std::nullopt;
    return (-b - std::sqrt(disc)) / a;
}

}  // namespace

glm::vec3 CapsuleCollider::localEnd(int sign) const {
    glm::vec3 axis(0.0f);
    axis[std::clamp(direction, 0, 2)] = 1.0f;
    // Height 2 and radius 0.5 put the ends 0.5 either side of center. A height below twice the
    // radius gives 0, so the ends meet and the shape is a sphere.
    float half = std::max(0.0f, height * 0.5f - radius);
    return center + axis * (half * static_cast<float>(sign));
}

std::optional<float> CapsuleCollider::Raycast(const Ray& ray, float maxDistance) const {
    glm::mat4 toLocal = transform().WorldToLocal();
    glm::vec3 o(toLocal * glm::vec4(ray.origin, 1.0f));
    // Left unnormalized, so t means the same along the local ray as along the world one and
    // compares directly with maxDistance.
    glm::vec3 d(glm::mat3(toLocal) * ray.direction);
    glm::vec3 a = localEnd(-1), b = localEnd(1);
    if (glm::dot(d, d) <= 0 || SegmentDistance2(o, a, b) <= radius * radius) return std::nullopt;
    // The side, hit between the ends; else the nearer end sphere.
    glm::vec3 ba = b - a, oa = o - a;
    float baba = glm::dot(ba, ba), bard = glm::dot(ba, d), baoa = glm::dot(ba, oa);
    float qa = baba * glm::dot(d, d) - bard * bard;
    float qb = baba * glm::dot(d, oa) - baoa * bard;
    float qc = baba * glm::dot(oa, oa) - baoa * baoa - radius * radius * baba;
    std::optional<float> t;
    float h = qb * qb - qa * qc;
    // qa is near 0 when the ray runs along the axis or the ends coincide; the spheres then decide
    // alone.
    if (qa > 1e-12f && h >= 0) {
        float side = (-qb - std::sqrt(h)) / qa;
        float y = baoa + side * bard;
        if (y > 0 && y < baba) t = side;
    }
    if (!t) {
        auto ta = SphereEntry(o, d, a, radius), tb = SphereEntry(o, d, b, radius);
        if (ta && tb) t = std::min(*ta, *tb);
        else t = ta ? ta : tb;
    }
    if (!t || *t < 0 || *t > maxDistance) return std::nullopt;
    return t;
}

Bounds CapsuleCollider::WorldBounds() const {
    glm::vec3 s = glm::abs(transform().lossyScale());
    // The largest scale pads all axes: scale (1, 3, 1) with radius 0.5 gives 1.5 on each, so the
    // box can be roomier than the shape.
    float r = radius * std::max({s.x, s.y, s.z});
    glm::vec3 a = transform().TransformPoint(localEnd(-1)), b = transform().TransformPoint(localEnd(1));
    return {glm::min(a, b) - glm::vec3(r), glm::max(a, b) + glm::vec3(r)};
}

}  // namespace eng
