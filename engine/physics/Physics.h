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
    PhysicsRegistry& registry() const;
    void MoveBodies(float dt, const std::vector<Collider*>& colliders);
    void Resolve(Rigidbody& body, const std::vector<Collider*>& own);
    void FindTriggers(const std::vector<Collider*>& colliders);
    // The trigger pairs that overlap now and did not last step.
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> NewEntries(const std::vector<Collider*>& colliders);

    std::set<Pair> inside_;
    // Frame time not yet stepped.
    double pending_ = 0;
    // Scratch of a step, kept to spare allocations.
    std::vector<Collider*> solids_;
    std::vector<Bounds> bounds_;
    std::vector<int> candidates_;
    std::vector<std::pair<Rigidbody*, Collider*>> owned_;  // each moving body's colliders
    std::vector<Collider*> own_;
    BroadPhase sweep_;
};

}  // namespace eng
