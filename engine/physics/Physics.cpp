#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render3d/TemplateProps.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"

namespace eng {

namespace {

using json = nlohmann::json;

// Up to this many triggers are tested against every box without a sweep.
constexpr size_t kStraightTriggers = 4;

void ReadCollider(const TemplateProps& p, Collider& c) {
    p.Get("isTrigger", c.isTrigger);
    p.Get("center", c.center);
    bool enabled = true;
    p.Get("enabled", enabled);
    c.SetEnabled(enabled);
}

void AddBox(GameObject& object, const json& props) {
    TemplateProps p(object, props, "BoxCollider");
    auto* c = object.AddComponent<BoxCollider>();
    ReadCollider(p, *c);
    p.Get("size", c->size);
}

void AddSphere(GameObject& object, const json& props) {
    TemplateProps p(object, props, "SphereCollider");
    auto* c = object.AddComponent<SphereCollider>();
    ReadCollider(p, *c);
    p.Get("radius", c->radius);
}

void AddCapsule(GameObject& object, const json& props) {
    TemplateProps p(object, props, "CapsuleCollider");
    auto* c = object.AddComponent<CapsuleCollider>();
    ReadCollider(p, *c);
    p.Get("radius", c->radius);
    p.Get("height", c->height);
    p.Get("direction", c->direction);
}

void AddBody(GameObject& object, const json& props) {
    TemplateProps p(object, props, "Rigidbody");
    auto* b = object.AddComponent<Rigidbody>();
    p.Get("isKinematic", b->isKinematic);
    p.Get("useGravity", b->useGravity);
}

bool Overlap(const Collider& a, const Collider& b) {
    return dynamic_cast<const SphereCollider*>(&b) ? b.Overlaps(a) : a.Overlaps(b);
}

void Tell(Collider& at, Collider& other) {
    if (at.destroyed() || !at.isActiveAndEnabled()) return;
    if (at.onTriggerEnter) at.onTriggerEnter(other);
    for (const auto& c : at.gameObject()->components()) {
        if (c->destroyed() || !c->isActiveAndEnabled()) continue;
        if (auto* listener = dynamic_cast<TriggerListener*>(c.get())) listener->OnTriggerEnter(other);
    }
}

}  // namespace

GameObject* RaycastHit::gameObject() const { return collider->gameObject(); }

Physics* Physics::Install(Runtime& runtime) {
    RegisterComponents();
    Physics* physics = runtime.Set(std::make_shared<Physics>());
    runtime.AddFrameHook(Runtime::Phase::AfterRoutines,
                         [physics, &runtime] { physics->Step(runtime.clock().deltaTime()); });
    return physics;
}

void Physics::RegisterComponents() {
    Prefab::RegisterComponent("BoxCollider", AddBox);
    Prefab::RegisterComponent("SphereCollider", AddSphere);
    Prefab::RegisterComponent("CapsuleCollider", AddCapsule);
    Prefab::RegisterComponent("Rigidbody", AddBody);
}

uint32_t Physics::LayerMask(std::initializer_list<std::string> names) {
    uint32_t mask = 0;
    for (const std::string& name : names) {
        int layer = Prefab::LayerFromName(name);
        if (layer >= 0 && layer < 32) mask |= 1u << layer;
    }
    return mask;
}

PhysicsRegistry& Physics::registry() const { return PhysicsRegistry::Of(Runtime::Current()); }

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, uint32_t layerMask) const {
    std::optional<RaycastHit> best;
    for (Collider* c : registry().colliders()) {
        int layer = c->gameObject()->layer;
        if (layer < 0 || layer >= 32 || !((layerMask >> layer) & 1u)) continue;
        auto t = c->Raycast(ray, maxDistance);
        if (t && (!best || *t < best->distance)) best = RaycastHit{c, ray.GetPoint(*t), *t};
    }
    return best;
}

std::optional<RaycastHit> Physics::Linecast(const glm::vec3& from, const glm::vec3& to, uint32_t layerMask) const {
    float length = glm::length(to - from);
    if (length <= 0) return std::nullopt;
    return Raycast({from, (to - from) / length}, length, layerMask);
}

void Physics::Step(float dt) {
    // A copy: trigger handlers may switch colliders on and off.
    std::vector<Collider*> colliders = registry().colliders();
    if (dt > 0) {
        Scene::TrustedTransforms trust(Runtime::Current().scene());  // only bodies move here
        pending_ += dt;
        // Frame times come as floats: a hair short of a step still completes it.
        constexpr double slack = 1e-6;
        while (pending_ >= fixedStep - slack) {
            MoveBodies(static_cast<float>(fixedStep), colliders);
            pending_ -= fixedStep;
        }
    }
    FindTriggers(colliders);
}

void Physics::MoveBodies(float dt, const std::vector<Collider*>& colliders) {
    // What bodies rest on: solid colliders with no body or a kinematic one. None of them
    // moves in this step, so one sweep over their bounds serves every body.
    solids_.clear();
    bounds_.clear();
    std::vector<std::pair<Rigidbody*, Collider*>>& owned = owned_;
    owned.clear();
    for (Collider* c : colliders) {
        if (c->isTrigger) continue;
        Rigidbody* body = c->attachedRigidbody();
        if (!body || body->isKinematic) {
            solids_.push_back(c);
            bounds_.push_back(c->WorldBounds());
        } else {
            owned.emplace_back(body, c);
        }
    }
    sweep_.Build(bounds_);
    // Each body's colliders together, in collider order.
    std::stable_sort(owned.begin(), owned.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Nothing here switches a body on or off, so the live list is walked as it stands.
    const std::vector<Rigidbody*>& bodies = registry().bodies();
    std::vector<Collider*>& own = own_;
    for (Rigidbody* body : bodies) {
        if (body->isKinematic || !body->enabled()) continue;
        if (body->useGravity) body->velocity += gravity * dt;
        body->MovePosition(body->position() + body->velocity * dt);
        own.clear();
        auto it = std::lower_bound(owned.begin(), owned.end(), body,
                                   [](const auto& entry, Rigidbody* b) { return entry.first < b; });
        for (; it != owned.end() && it->first == body; ++it) own.push_back(it->second);
        Resolve(*body, own);
    }
}

void Physics::Resolve(Rigidbody& body, const std::vector<Collider*>& own) {
    for (Collider* mine : own) {
        sweep_.Query(mine->WorldBounds(), candidates_);
        for (size_t k = 0; k < candidates_.size(); ++k) {
            const int index = candidates_[static_cast<size_t>(k)];
            Bounds a = mine->WorldBounds(), b = bounds_[static_cast<size_t>(index)];
            if (!a.Overlaps(b)) continue;
            // Out along the axis of least sinking; the velocity into the solid stops.
            glm::vec3 push(0.0f);
            float least = 1e30f;
            for (int i = 0; i < 3; ++i) {
                float up = b.max[i] - a.min[i], down = a.max[i] - b.min[i];
                if (up < least) least = up, push = glm::vec3(0.0f), push[i] = up;
                if (down < least) least = down, push = glm::vec3(0.0f), push[i] = -down;
            }
            body.MovePosition(body.position() + push);
            for (int i = 0; i < 3; ++i) {
                if (push[i] != 0 && body.velocity[i] * push[i] < 0) body.velocity[i] = 0;
            }
            // Moved: the solids after this one are picked again from where the body is now.
            sweep_.Query(mine->WorldBounds(), candidates_, index);
            k = static_cast<size_t>(-1);
        }
    }
}

void Physics::FindTriggers(const std::vector<Collider*>& colliders) {
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> entered;
    {
        Scene::TrustedTransforms trust(Runtime::Current().scene());  // nothing moves until the handlers
        entered = NewEntries(colliders);
    }
    for (auto& [a, b] : entered) {
        // An earlier handler may have switched either side off.
        if (!a || !b || !a->isActiveAndEnabled() || !b->isActiveAndEnabled()) continue;
        Tell(*a.get(), *b.get());
        if (a && b) Tell(*b.get(), *a.get());
    }
}

std::vector<std::pair<Ref<Collider>, Ref<Collider>>> Physics::NewEntries(const std::vector<Collider*>& colliders) {
    std::vector<Rigidbody*> bodies;
    std::vector<size_t> triggers;
    bounds_.clear();
    for (size_t i = 0; i < colliders.size(); ++i) {
        bodies.push_back(colliders[i]->attachedRigidbody());
        bounds_.push_back(colliders[i]->WorldBounds());
        if (colliders[i]->isTrigger) triggers.push_back(i);
    }
    std::set<Pair> now;
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> entered;
    // A few triggers test every box straight; a sweep pays off only for many.
    const bool sweep = triggers.size() > kStraightTriggers;
    if (sweep) sweep_.Build(bounds_);
    for (size_t t : triggers) {
        Collider* trigger = colliders[t];
        Rigidbody* body = bodies[t];
        if (sweep) {
            sweep_.Query(bounds_[t], candidates_);
        } else {
            candidates_.clear();
            for (size_t i = 0; i < bounds_.size(); ++i) {
                if (bounds_[i].Overlaps(bounds_[t])) candidates_.push_back(static_cast<int>(i));
            }
        }
        for (int index : candidates_) {
            Collider* other = colliders[static_cast<size_t>(index)];
            Rigidbody* otherBody = bodies[static_cast<size_t>(index)];
            if (other == trigger || (!body && !otherBody) || (body && body == otherBody)) continue;
            // Two triggers meet once, from the first in the list.
            if (other->isTrigger && other < trigger) continue;
            if (!Overlap(*trigger, *other)) continue;
            Pair key{trigger, other};
            now.insert(key);
            if (!inside_.count(key)) entered.push_back({trigger, other});
        }
    }
    inside_ = std::move(now);
    return entered;
}

}  // namespace eng
