#pragma once
#include "engine/physics/Collider.h"

namespace eng {

// A box of size around center, in its object's local space.
class BoxCollider : public Collider {
public:
    glm::vec3 size{1.0f};

    std::optional<float> Raycast(const Ray& ray, float maxDistance) const override;
    Bounds WorldBounds() const override;

    // The bounds less the world translation: per axis the least and the greatest of the x and
    // y column terms summed, and of the z column terms. They stand while the box only moves.
    // Four wide and aligned, as the columns are, so that adding a translation takes whole vector
    // loads and sums; the fourth values are unused.
    struct alignas(16) Sides {
        glm::vec4 lowXY, lowZ, highXY, highZ;
    };

private:
    mutable Sides sides_{};
    mutable uint64_t sidesColumns_ = 0;  // the columns stamp they were made for; 0: none
};

}  // namespace eng
