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
    // The most steps one frame takes: a tenth of a second, the longest frame the game's loop
    // runs. A longer frame drops the rest of its time.
    static constexpr int maxStepsPerFrame = 5;

    // The nearest hit within maxDistance on the layers of the mask; triggers are hit too.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = 1e30f, uint32_t layerMask = ~0u) const;
    std::optional<RaycastHit> Linecast(const glm::vec3& from, const glm::vec3& to, uint32_t layerMask = ~0u) const;

    // Moves the bodies in the fixed steps that dt completes (at most maxStepsPerFrame), pushes them out of solid
    // colliders, then reports new trigger entries.
    void Step(float dt);

private:
    using Pair = std::pair<const Collider*, const Collider*>;
    // A body that moves this frame: where it is, and its solid colliders, shapes_[first, first + count).
    struct Mover {
        Rigidbody* body = nullptr;
        glm::vec3 position;
        glm::vec3 start;
        uint32_t first = 0, count = 0;
    };
    // A solid collider of a moving body: its bounds less the body's position (it only moves
    // with the body), and the solids near reach, where the collider can go this frame: every
    // solid that overlaps reach, and maybe some that moved off since. A shape keeps its reach
    // from step to step while it stays within it; its near list follows the solids that come,
    // go or move.
    struct Shape {
        size_t collider;  // index into the frame's colliders
        Bounds offset;
        Bounds reach;
        std::vector<int> near;  // ascending solid indices
    };

    PhysicsRegistry& registry() const;
    // The frame's colliders, listed again only when the registry changed.
    void ListColliders(PhysicsRegistry& registry);
    // The body of collider i, looked up again unless it is on the collider's own object.
    Rigidbody* BodyOf(size_t i);
    // The frame's bounds and triggers; when stepping, its solids, moving bodies and their shapes.
    void Prepare(PhysicsRegistry& registry, float seconds);
    void SortColliders(PhysicsRegistry& registry, bool stepping);
    // Maps the last step's solids to this step's, and lists those new or moved near some shape.
    void TrackSolids();
    void KeepShapes(float seconds);
    // Brings a kept shape's near list up to this step's solids.
    void Follow(Shape& shape) const;
    void MoveBodies(float dt);
    void Resolve(Mover& mover);
    // Gives the shape of the body room around where it is now, and picks the solids near.
    void Reach(Shape& shape, const Bounds& now, const Rigidbody& body, float seconds);
    // Moves the transforms to where their bodies went; the shapes' bounds follow.
    void WriteBack();
    void FindTriggers();
    // The trigger pairs that overlap now and did not last step.
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> NewEntries();

    // Trigger pairs that overlapped in the last step, sorted.
    std::vector<Pair> inside_, now_;
    // Frame time not yet stepped.
    double pending_ = 0;
    // The registry's colliders as last listed (a copy: trigger handlers may switch colliders
    // on and off), each with its body; a body on the collider's own object stays its body
    // until the registry changes or the body is destroyed.
    uint64_t listed_ = ~uint64_t{0};
    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;
    std::vector<char> ownBody_;
    // State of a frame, kept to spare allocations: per collider its bounds.
    std::vector<Bounds> bounds_;
    std::vector<size_t> triggers_;
    // Solid colliders (no body, or a kinematic one) as indices into the frame's colliders,
    // their bounds and their index in the last step (-1: not a solid then).
    std::vector<size_t> solids_;
    std::vector<Bounds> solidBounds_;
    std::vector<int> solidWas_;
    std::vector<Mover> movers_;
    std::vector<Shape> shapes_;  // the first shapeCount_ are this step's
    size_t shapeCount_ = 0;
    // The solid colliders of moving bodies in collider order: each one's mover, its index in the
    // frame's colliders and in the last step's list (-1: not in it); colliders mark their index
    // here. Per entry of this step's and the last step's list, its shape.
    struct Owned {
        int mover;
        size_t collider;
        int was;
    };
    std::vector<Owned> owned_;
    std::vector<uint32_t> shapeOf_, lastShapeOf_;
    std::vector<int> candidates_;
    BroadPhase sweep_;
    bool sweepBuilt_ = false;  // over this frame's solids
    int reaches_ = 0;          // rooms given this step
    // Steps prepared so far; colliders are marked with the step they were last sorted in.
    uint64_t step_ = 0;
    // The last step's shapes and solid bounds; per last-step solid its index now (-1: gone),
    // whether the indices changed and kept their order, and the solids new or moved near a shape.
    std::vector<Shape> lastShapes_;
    std::vector<Bounds> lastSolidBounds_;
    std::vector<int> remap_;
    bool renumbered_ = false, ordered_ = true;
    // Solid indices with their least bound along arrivalAxis_, ascending by it.
    struct Arrival {
        float start;
        int solid;
    };
    std::vector<Arrival> arrivals_;
    int arrivalAxis_ = 0;
    float arrivalLongest_ = 0;  // the longest extent of an arrival along the axis
    Bounds arrived_;  // around the arrivals
};

}  // namespace eng
