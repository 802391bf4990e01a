#pragma once
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/SameBits.h"
#include "engine/render3d/Camera.h"
#include "engine/scene/Component.h"

namespace eng {

class PhysicsRegistry;
class Rigidbody;

// A box in world space, axis-aligned.
struct Bounds {
    glm::vec3 min{0.0f}, max{0.0f};
    // Inlined everywhere: a call would have the step store a box it holds in registers only to
    // read it back.
    [[gnu::always_inline]] bool Overlaps(const Bounds& o) const {
        return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y && min.z <= o.max.z &&
               max.z >= o.min.z;
    }
};

// A shape for ray casts, triggers and resting bodies. Switch it off and on with SetEnabled.
// A trigger reports what enters it: its onTriggerEnter, and OnTriggerEnter of every
// TriggerListener on its object (the entering collider's object hears of the trigger too).
// Triggers only see pairs where one side has a Rigidbody.
class Collider : public Component {
public:
    bool isTrigger = false;
    glm::vec3 center{0.0f};
    std::function<void(Collider& other)> onTriggerEnter;

    const std::string& tag() const;
    // The body on its object or the nearest ancestor; nullptr when none. Looked up again after
    // a body came or went, or (for one not on its own object) after its world matrix changed,
    // as it does when the object or an ancestor is re-parented.
    Rigidbody* attachedRigidbody() const;

    // Distance along the ray to where it enters the shape, within maxDistance; a ray that
    // starts inside does not hit.
    virtual std::optional<float> Raycast(const Ray& ray, float maxDistance) const = 0;
    virtual Bounds WorldBounds() const = 0;
    virtual bool Overlaps(const Collider& other) const { return WorldBounds().Overlaps(other.WorldBounds()); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Bounds made for the transform's world stamp and the shape values in key; false when stale.
    using ShapeKey = std::array<float, 6>;
    bool CachedBounds(uint64_t stamp, const ShapeKey& key, Bounds& out) const {
        const Bounds* kept = KeptShape(key) ? KeptBounds(stamp) : nullptr;
        if (kept) out = *kept;
        return kept != nullptr;
    }
    // Whether the bounds last kept were made for the very bits of the shape values in key.
    bool KeptShape(const ShapeKey& key) const { return SameBits(key, boundsKey_); }
    // The same for a key of two vectors, read in place.
    bool KeptShape(const glm::vec3& first, const glm::vec3& second) const {
        static_assert(sizeof(ShapeKey) == 2 * sizeof(glm::vec3));
        return std::memcmp(&first, &boundsKey_[0], sizeof first) == 0 &&
               std::memcmp(&second, &boundsKey_[3], sizeof second) == 0;
    }
    void KeepBounds(uint64_t stamp, const ShapeKey& key, const Bounds& bounds) const {
        boundsKey_ = key;
        KeepBounds(stamp, bounds);
    }
    // The same for the shape values kept.
    void KeepBounds(uint64_t stamp, const Bounds& bounds) const {
        bounds_ = bounds;
        boundsStamp_ = stamp;
    }
    // The bounds kept for the shape values kept, if made for that stamp.
    const Bounds* KeptBounds(uint64_t stamp) const { return stamp == boundsStamp_ ? &bounds_ : nullptr; }

private:
    friend class Physics;
    bool BodyCurrent() const;
    // Its place among the physics step's solids or moving bodies' solid colliders (-1: neither),
    // as of step `step_`.
    void MarkStep(uint64_t step, int solid, int shape) {
        step_ = step;
        solid_ = solid;
        shape_ = shape;
    }

    int slot_ = -1;
    PhysicsRegistry* registry_ = nullptr;  // while in its lists
    mutable Rigidbody* body_ = nullptr;
    mutable uint64_t bodyVersion_ = ~uint64_t{0};
    mutable uint64_t bodyStamp_ = 0;  // the world stamp of the lookup, for a body not on this object
    mutable Bounds bounds_;
    mutable ShapeKey boundsKey_{};
    mutable uint64_t boundsStamp_ = 0;
    uint64_t step_ = 0;
    int solid_ = -1, shape_ = -1;
};

// A component that hears of trigger entries on its object.
class TriggerListener {
public:
    virtual ~TriggerListener() = default;
    virtual void OnTriggerEnter(Collider& other) = 0;
};

}  // namespace eng
