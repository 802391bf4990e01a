#pragma once
#include "engine/physics/Collider.h"

namespace eng {

// A sphere of radius around center, in its object's local space.
class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    std::optional<float> Raycast(const Ray& ray, float maxDistance) const override;
    Bounds WorldBounds() const override;
    bool Overlaps(const Collider& other) const override;

    glm::vec3 worldCenter() const;
    // The radius scaled by the largest axis of the object's scale.
    float worldRadius() const;
};

}  // namespace eng
