#pragma once
#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/BroadPhase.h"
#include "engine/physics/Collider.h"

namespace eng {

class GameObject;
class Rigidbody;
class PhysicsRegistry;
class Runtime;

struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec3 point{0.0f};
    float distance = 0;

    GameObject* gameObject() const;
    const std::string& tag() const { return collider->tag(); }
    Rigidbody* rigidbody() const { return collider->attachedRigidbody(); }
};

// Ray and line casts against the enabled colliders of active objects, and the per-frame
// step of bodies and triggers. Colliders and bodies are kept as they come and go; a sorted
// sweep over their world bounds picks the pairs worth testing.
class Physics {
public:
    // Sets the Physics service, registers the collider and body types for templates and
    // steps every frame after the routines.
    static Physics* Install(Runtime& runtime);
    static void RegisterComponents();
    // The bits of the named layers.
    static uint32_t LayerMask(std::initializer_list<std::string> names);

    glm::vec3 gravity{0.0f, -9.81f, 0.0f};
    // Bodies move in steps of this many seconds, whatever the frame time.
    static constexpr double fixedStep = 1.0 / 50;

    // The nearest hit within maxDistance on the layers of the mask; triggers are hit too.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = 1e30f, uint32_t layerMask = ~0u) const;
    std::optional<RaycastHit> Linecast(const glm::vec3& from, const glm::vec3& to, uint32_t layerMask = ~0u) const;

    // Moves the bodies in the fixed steps that dt completes, pushes them out of solid
    // colliders, then reports new trigger entries.
    void Step(float dt);

private:
    using Pair = std::pair<const Collider*, const Collider*>;
    // A body that moves this frame: where it is, and its solid colliders, shapes_[first, first + count).
    struct Mover {
        Rigidbody* body;
        glm::vec3 position;
        glm::vec3 start;
        uint32_t first = 0, count = 0;
    };
    // A solid collider of a moving body: its bounds less the body's position (it only moves
    // with the body), and the solids that overlap reach, where the collider can go this frame.
    // The solids near stay picked while the solids stand as they were, bar those that moved
    // far from the reach, and the shape stays within it.
    struct Shape {
        size_t collider;  // index into the frame's colliders
        const Collider* owner = nullptr;
        Bounds offset;
        Bounds reach;
        std::vector<int> near;  // ascending solid indices
    };

    PhysicsRegistry& registry() const;
    // The frame's solids, their sweep and the moving bodies with their shapes.
    void Prepare(float seconds);
    // Whether the solids are those of the last frame; the boxes swept by those that moved go to moved_.
    bool KeepNear();
    bool NearMoved(const Bounds& reach) const;
    void MoveBodies(float dt);
    void Resolve(Mover& mover);
    // Picks the solids near where the shape is now.
    void Reach(Shape& shape, const Bounds& now, const glm::vec3& margin);
    // Moves the transforms to where their bodies went; the shapes' bounds follow.
    void WriteBack();
    void FindTriggers();
    // The trigger pairs that overlap now and did not last step.
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> NewEntries();

    // Trigger pairs that overlapped in the last step, sorted.
    std::vector<Pair> inside_, now_;
    // Frame time not yet stepped.
    double pending_ = 0;
    // State of a frame, kept to spare allocations. Per collider of the frame (a copy of the
    // live list: trigger handlers may switch colliders on and off): its body and bounds.
    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;
    std::vector<Bounds> bounds_;
    std::vector<size_t> triggers_;
    // Solid colliders (no body, or a kinematic one) as indices into the frame's colliders, and their bounds.
    std::vector<size_t> solids_;
    std::vector<Bounds> solidBounds_;
    std::vector<Mover> movers_;
    std::vector<Shape> shapes_;  // the first shapeCount_ are this frame's
    size_t shapeCount_ = 0;
    std::vector<std::pair<int, size_t>> owned_;  // (mover, collider) in collider order
    std::vector<int> candidates_;
    BroadPhase sweep_;
    bool sweepBuilt_ = false;  // over this frame's solids
    // The last frame's solids and their bounds, and the boxes swept since by those that moved.
    std::vector<const Collider*> lastSolids_;
    std::vector<Bounds> lastSolidBounds_, moved_;
};

}  // namespace eng
