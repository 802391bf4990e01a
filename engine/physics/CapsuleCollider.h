#pragma once
#include "engine/physics/Collider.h"

namespace eng {

// A capsule around center in its object's local space: a segment along the axis of
// direction (0 x, 1 y, 2 z) of total length height, swept by a sphere of radius.
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;

    std::optional<float> Raycast(const Ray& ray, float maxDistance) const override;
    Bounds WorldBounds() const override;

    // The ends of the inner segment, in local space.
    glm::vec3 localEnd(int sign) const;
};

}  // namespace eng
