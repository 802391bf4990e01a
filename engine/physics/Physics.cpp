#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render3d/TemplateProps.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"

namespace eng {

namespace {

using json = nlohmann::json;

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

std::vector<Collider*> Physics::LiveColliders() {
    std::vector<Collider*> all, live;
    for (auto& root : Runtime::Current().scene().roots()) root->GetComponentsInChildren<Collider>(all);
    for (Collider* c : all) {
        if (c->enabled()) live.push_back(c);
    }
    return live;
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, uint32_t layerMask) const {
    std::optional<RaycastHit> best;
    for (Collider* c : LiveColliders()) {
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
    std::vector<Collider*> colliders = LiveColliders();
    if (dt > 0) MoveBodies(dt, colliders);
    FindTriggers(colliders);
}

void Physics::MoveBodies(float dt, const std::vector<Collider*>& colliders) {
    std::vector<Rigidbody*> bodies;
    for (auto& root : Runtime::Current().scene().roots()) root->GetComponentsInChildren<Rigidbody>(bodies);
    for (Rigidbody* body : bodies) {
        if (body->isKinematic || !body->enabled()) continue;
        if (body->useGravity) body->velocity += gravity * dt;
        body->MovePosition(body->position() + body->velocity * dt);
        Resolve(*body, colliders);
    }
}

void Physics::Resolve(Rigidbody& body, const std::vector<Collider*>& colliders) {
    for (Collider* own : colliders) {
        if (own->isTrigger || own->attachedRigidbody() != &body) continue;
        for (Collider* solid : colliders) {
            if (solid->isTrigger || solid == own) continue;
            Rigidbody* other = solid->attachedRigidbody();
            if (other == &body || (other && !other->isKinematic)) continue;
            Bounds a = own->WorldBounds(), b = solid->WorldBounds();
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
        }
    }
}

void Physics::FindTriggers(const std::vector<Collider*>& colliders) {
    struct Entry {
        Collider* collider;
        Rigidbody* body;
    };
    std::vector<Entry> triggers, all;
    for (Collider* c : colliders) {
        all.push_back({c, c->attachedRigidbody()});
        if (c->isTrigger) triggers.push_back(all.back());
    }
    std::set<Pair> now;
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> entered;
    for (const Entry& t : triggers) {
        for (const Entry& o : all) {
            if (o.collider == t.collider || (!t.body && !o.body) || (t.body && t.body == o.body)) continue;
            // Two triggers meet once, from the first in the list.
            if (o.collider->isTrigger && o.collider < t.collider) continue;
            if (!Overlap(*t.collider, *o.collider)) continue;
            Pair key{t.collider, o.collider};
            now.insert(key);
            if (!inside_.count(key)) entered.push_back({t.collider, o.collider});
        }
    }
    inside_ = std::move(now);
    for (auto& [a, b] : entered) {
        // An earlier handler may have switched either side off.
        if (!a || !b || !a->isActiveAndEnabled() || !b->isActiveAndEnabled()) continue;
        Tell(*a.get(), *b.get());
        if (a && b) Tell(*b.get(), *a.get());
    }
}

}  // namespace eng
