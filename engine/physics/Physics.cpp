#include "engine/physics/Physics.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include "engine/core/SameBits.h"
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
// The first this many rooms of a step take their solids from a straight pass over them; a
// sweep is built for more. Building one costs about as much as this many straight passes.
constexpr int kStraightReaches = 24;

// A box to test stored boxes against, four lanes at a time: a stored box is read as two
// overlapping quads, (min.x, min.y, min.z, max.x) and (min.z, max.x, max.y, max.z), the first
// held under the box's max and the second over its min. The lanes a quad carries beyond its
// three pass against an infinity, unless they are not numbers, when Overlaps fails as well.
class Probe {
public:
    explicit Probe(const Bounds& box)
        : max_{box.max.x, box.max.y, box.max.z, kInfinity}, min_{-kInfinity, box.min.x, box.min.y, box.min.z} {}

    // The same answer as Bounds::Overlaps.
    bool Overlaps(const Bounds& stored) const {
        static_assert(sizeof(Bounds) == 6 * sizeof(float));
        Quad low, high;
        const char* at = reinterpret_cast<const char*>(&stored);
        std::memcpy(&low, at, sizeof low);
        std::memcpy(&high, at + 2 * sizeof(float), sizeof high);
        const Lanes in = (low <= max_) & (high >= min_);
        return (in[0] & in[1] & in[2] & in[3]) != 0;
    }

private:
    using Quad = float __attribute__((vector_size(16)));
    using Lanes = int __attribute__((vector_size(16)));
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    Quad max_, min_;
};

// Indices of the boxes that overlap box, ascending, into out (cleared first).
void Overlapping(const std::vector<Bounds>& boxes, const Bounds& box, std::vector<int>& out) {
    out.clear();
    const Probe probe(box);
    // Held apart from the vectors, so that a push does not make the loop read them again.
    const Bounds* const stored = boxes.data();
    const size_t count = boxes.size();
    for (size_t i = 0; i < count; ++i) {
        if (probe.Overlaps(stored[i])) out.push_back(static_cast<int>(i));
    }
}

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
    int steps = 0;
    if (dt > 0) {
        pending_ += dt;
        // Frame times come as floats: a hair short of a step still completes it.
        constexpr double slack = 1e-6;
        for (; pending_ >= fixedStep - slack && steps < maxStepsPerFrame; pending_ -= fixedStep) ++steps;
        if (pending_ >= fixedStep) pending_ = 0;
    }
    Prepare(registry(), static_cast<float>(steps * fixedStep));
    for (int i = 0; i < steps; ++i) MoveBodies(static_cast<float>(fixedStep));
    WriteBack();
    FindTriggers();
}

namespace {

bool Within(const Bounds& inner, const Bounds& outer) {
    return (inner.min.x >= outer.min.x) & (inner.min.y >= outer.min.y) & (inner.min.z >= outer.min.z) &
           (inner.max.x <= outer.max.x) & (inner.max.y <= outer.max.y) & (inner.max.z <= outer.max.z);
}

}  // namespace

void Physics::Prepare(PhysicsRegistry& registry, float seconds) {
    ListColliders(registry);
    const bool stepping = seconds > 0;
    SortColliders(registry, stepping);
    // With no step to take, the bodies' solids are left for the next frame that steps.
    if (!stepping) return;
    TrackSolids();
    KeepShapes(seconds);
    lastSolidBounds_ = solidBounds_;
}

void Physics::ListColliders(PhysicsRegistry& registry) {
    if (registry.version() == listed_) return;
    listed_ = registry.version();
    colliders_ = registry.colliders();
    bodies_.assign(colliders_.size(), nullptr);
    ownBody_.assign(colliders_.size(), false);
}

Rigidbody* Physics::BodyOf(size_t i) {
    if (ownBody_[i] && !bodies_[i]->destroyed()) return bodies_[i];
    const Collider* c = colliders_[i];
    bodies_[i] = c->attachedRigidbody();
    ownBody_[i] = bodies_[i] && bodies_[i]->gameObject() == c->gameObject();
    return bodies_[i];
}

namespace {

// Asks for an object's lines a few items ahead of their use: the step reads components and
// transforms scattered over the heap, so each first read would wait on memory in turn.
constexpr size_t kAhead = 4;

// The lines of bytes [from, to) of an object.
template <typename T>
void Fetch(const T& object, size_t from = 0, size_t to = sizeof(T)) {
    const char* at = reinterpret_cast<const char*>(&object);
    for (size_t line = from; line < to; line += 64) __builtin_prefetch(at + line);
}

// The step reads a transform's world matrix and the state after it, not its inverse; of a body,
// the fields past its first line (the table and the routine host).
void Fetch(const Transform& transform) { Fetch(transform, 0, 128); }
void Fetch(const Rigidbody& body) { Fetch(body, 64); }

// For the item at i of count: the component two strides ahead, and the transform of the one a
// stride ahead.
template <typename T>
void FetchAhead(T* const* items, size_t count, size_t i) {
    if (i + 2 * kAhead < count) Fetch(*items[i + 2 * kAhead]);
    if (i + kAhead < count) Fetch(items[i + kAhead]->transform());
}

}  // namespace

void Physics::SortColliders(PhysicsRegistry& registry, bool stepping) {
    const size_t n = colliders_.size();
    bounds_.resize(n);
    triggers_.clear();
    solids_.clear();
    solidBounds_.clear();
    solidWas_.clear();
    movers_.clear();
    owned_.clear();
    if (stepping) {
        ++step_;
        const std::vector<Rigidbody*>& list = registry.bodies();
        Rigidbody* const* bodies = list.data();
        const size_t count = list.size();
        for (size_t k = 0; k < count; ++k) {
            FetchAhead(bodies, count, k);
            Rigidbody* body = bodies[k];
            if (body->isKinematic) continue;
            body->mover_ = static_cast<int>(movers_.size());
            Mover& m = movers_.emplace_back();
            m.body = body;
            m.position = m.start = body->position();
        }
    }
    for (size_t i = 0; i < n; ++i) {
        FetchAhead(colliders_.data(), n, i);
        Collider* c = colliders_[i];
        Rigidbody* body = BodyOf(i);
        bounds_[i] = c->WorldBounds();
        if (c->isTrigger) {
            triggers_.push_back(i);
        } else if (!stepping) {
            continue;
        } else if (!body || body->isKinematic) {
            // What bodies rest on. None of them moves in the step, so one sweep serves every body.
            const int index = static_cast<int>(solids_.size());
            solidWas_.push_back(c->step_ == step_ - 1 ? c->solid_ : -1);
            c->MarkStep(step_, index, -1);
            solids_.push_back(i);
            solidBounds_.push_back(bounds_[i]);
        } else if (body->mover_ >= 0) {
            const int was = c->step_ == step_ - 1 ? c->shape_ : -1;
            c->MarkStep(step_, -1, static_cast<int>(owned_.size()));
            owned_.push_back({body->mover_, i, was});
            ++movers_[static_cast<size_t>(body->mover_)].count;
        }
    }
}

void Physics::TrackSolids() {
    const size_t was = lastSolidBounds_.size(), now = solids_.size();
    remap_.assign(was, -1);
    renumbered_ = was != now;
    for (size_t j = 0; j < now; ++j) {
        const int old = solidWas_[j];
        if (old >= 0) remap_[static_cast<size_t>(old)] = static_cast<int>(j);
        renumbered_ = renumbered_ || old != static_cast<int>(j);
    }
    ordered_ = true;
    for (int last = -1; int j : remap_) {
        if (j < 0) continue;
        ordered_ = ordered_ && j > last;
        last = j;
    }
    // Only solids that can reach some shape matter to the shapes.
    Bounds all{glm::vec3(1e30f), glm::vec3(-1e30f)};
    for (size_t s = 0; s < shapeCount_; ++s) {  // the last step's
        all.min = glm::min(all.min, shapes_[s].reach.min);
        all.max = glm::max(all.max, shapes_[s].reach.max);
    }
    arrivals_.clear();
    arrived_ = {glm::vec3(1e30f), glm::vec3(-1e30f)};
    for (size_t j = 0; j < now; ++j) {
        const int old = solidWas_[j];
        const Bounds& b = solidBounds_[j];
        if (old >= 0 && SameBits(lastSolidBounds_[static_cast<size_t>(old)], b)) continue;
        if (!b.Overlaps(all)) continue;
        arrivals_.push_back({0.0f, static_cast<int>(j)});
        arrived_.min = glm::min(arrived_.min, b.min);
        arrived_.max = glm::max(arrived_.max, b.max);
    }
    // In order along the axis they spread the most, so a shape stops at the first one past its
    // reach. (Each overlaps `all`: no bound is a NaN.)
    const glm::vec3 spread = arrived_.max - arrived_.min;
    arrivalAxis_ = spread.x >= spread.y && spread.x >= spread.z ? 0 : (spread.y >= spread.z ? 1 : 2);
    arrivalLongest_ = 0;
    for (Arrival& a : arrivals_) {
        const Bounds& b = solidBounds_[static_cast<size_t>(a.solid)];
        a.start = b.min[arrivalAxis_];
        arrivalLongest_ = std::max(arrivalLongest_, b.max[arrivalAxis_] - a.start);
    }
    std::sort(arrivals_.begin(), arrivals_.end(), [](const Arrival& a, const Arrival& b) { return a.start < b.start; });
}

void Physics::KeepShapes(float seconds) {
    // Each body's shapes together, in collider order.
    uint32_t first = 0;
    for (Mover& m : movers_) {
        m.first = first;
        first += m.count;
        m.count = 0;
    }
    // Last step's shapes go over to their colliders' new places.
    std::swap(shapes_, lastShapes_);
    shapeCount_ = owned_.size();
    if (shapes_.size() < shapeCount_) shapes_.resize(shapeCount_);
    sweepBuilt_ = false;  // built when some shape first picks its solids past the straight ones
    reaches_ = 0;
    std::swap(shapeOf_, lastShapeOf_);
    shapeOf_.resize(shapeCount_);
    for (size_t k = 0; k < shapeCount_; ++k) {
        const auto [moverIndex, collider, was] = owned_[k];
        Mover& m = movers_[static_cast<size_t>(moverIndex)];
        const uint32_t index = m.first + m.count++;
        shapeOf_[k] = index;
        const int old = was >= 0 ? static_cast<int>(lastShapeOf_[static_cast<size_t>(was)]) : -1;
        Shape& shape = shapes_[index];
        if (old >= 0) {
            Shape& was = lastShapes_[static_cast<size_t>(old)];
            shape.reach = was.reach;
            std::swap(shape.near, was.near);
        }
        shape.collider = collider;
        const Bounds& b = bounds_[collider];
        shape.offset = {b.min - m.position, b.max - m.position};
        if (old >= 0 && Within(b, shape.reach)) {
            if (renumbered_ || arrived_.Overlaps(shape.reach)) Follow(shape);
            continue;
        }
        Reach(shape, b, *m.body, seconds);
    }
}

void Physics::Follow(Shape& shape) const {
    std::vector<int>& near = shape.near;
    if (renumbered_) {
        size_t kept = 0;
        for (int old : near) {
            if (const int j = remap_[static_cast<size_t>(old)]; j >= 0) near[kept++] = j;
        }
        near.resize(kept);
        if (!ordered_) std::sort(near.begin(), near.end());
    }
    if (!arrived_.Overlaps(shape.reach)) return;
    // Arrivals that start more than the longest one's length before the reach end before it.
    const float from = shape.reach.min[arrivalAxis_] - (arrivalLongest_ * 1.001f + 1e-5f);
    const float end = shape.reach.max[arrivalAxis_];
    auto first = std::lower_bound(arrivals_.begin(), arrivals_.end(), from,
                                  [](const Arrival& a, float v) { return a.start < v; });
    for (auto it = first; it != arrivals_.end(); ++it) {
        const auto [start, j] = *it;
        if (start > end) break;
        if (!solidBounds_[static_cast<size_t>(j)].Overlaps(shape.reach)) continue;
        auto at = std::lower_bound(near.begin(), near.end(), j);
        if (at == near.end() || *at != j) near.insert(at, j);
    }
}

void Physics::Reach(Shape& shape, const Bounds& now, const Rigidbody& body, float seconds) {
    // Room for a stretch of motion, or for the seconds ahead: where the velocity carries it
    // either way and gravity pulls it on its own side, and some.
    constexpr float ahead = 0.3f;
    const float t = std::max(seconds, ahead);
    const glm::vec3 room = glm::abs(body.velocity) * t + glm::vec3(0.05f);
    const glm::vec3 fall = body.useGravity ? gravity * (0.5f * t * t) : glm::vec3(0.0f);
    shape.reach = {now.min - room + glm::min(fall, 0.0f), now.max + room + glm::max(fall, 0.0f)};
    if (reaches_++ < kStraightReaches) {
        Overlapping(solidBounds_, shape.reach, shape.near);
        return;
    }
    if (!sweepBuilt_) sweep_.Build(solidBounds_);
    sweepBuilt_ = true;
    sweep_.Query(shape.reach, shape.near);
}

void Physics::MoveBodies(float dt) {
    for (Mover& m : movers_) {
        Rigidbody& body = *m.body;
        if (body.useGravity) body.velocity += gravity * dt;
        m.position = m.position + body.velocity * dt;
        Resolve(m);
    }
}

void Physics::Resolve(Mover& m) {
    Rigidbody& body = *m.body;
    for (uint32_t s = m.first; s < m.first + m.count; ++s) {
        Shape& shape = shapes_[s];
        auto bounds = [&] { return Bounds{shape.offset.min + m.position, shape.offset.max + m.position}; };
        // Carried out of the room it was given: the solids are picked again around it.
        if (!Within(bounds(), shape.reach)) Reach(shape, bounds(), body, 0);
        for (size_t k = 0; k < shape.near.size(); ++k) {
            const int index = shape.near[k];
            const Bounds a = bounds(), &b = solidBounds_[static_cast<size_t>(index)];
            if (!a.Overlaps(b)) continue;
            // Out along the axis of least sinking (the first of equals); the velocity into the
            // solid stops.
            const glm::vec3 up = b.max - a.min, down = a.max - b.min;
            glm::vec3 push(0.0f);
            float least = 1e30f;
            if (up.x < least) least = up.x, push = {up.x, 0, 0};
            if (down.x < least) least = down.x, push = {-down.x, 0, 0};
            if (up.y < least) least = up.y, push = {0, up.y, 0};
            if (down.y < least) least = down.y, push = {0, -down.y, 0};
            if (up.z < least) least = up.z, push = {0, 0, up.z};
            if (down.z < least) push = {0, 0, -down.z};
            m.position = m.position + push;
            for (int i = 0; i < 3; ++i) {
                if (push[i] != 0 && body.velocity[i] * push[i] < 0) body.velocity[i] = 0;
            }
            // Moved: the solids after this one are tested from where the body is now.
            if (Within(bounds(), shape.reach)) continue;
            Reach(shape, bounds(), body, 0);
            k = static_cast<size_t>(std::upper_bound(shape.near.begin(), shape.near.end(), index) - shape.near.begin()) - 1;
        }
    }
}

void Physics::WriteBack() {
    const size_t count = movers_.size();
    for (size_t k = 0; k < count; ++k) {
        if (k + kAhead < count) Fetch(movers_[k + kAhead].body->transform());
        Mover& m = movers_[k];
        m.body->mover_ = -1;
        if (m.position == m.start) continue;
        m.body->MovePosition(m.position);
        // Triggers test the shapes' bounds where the body went; the last rounding of the
        // exact bounds is left to the narrow test.
        for (uint32_t s = m.first; s < m.first + m.count; ++s) {
            const Shape& shape = shapes_[s];
            constexpr float slack = 1e-4f;
            bounds_[shape.collider] = {shape.offset.min + m.position - slack, shape.offset.max + m.position + slack};
        }
    }
}

void Physics::FindTriggers() {
    const std::vector<std::pair<Ref<Collider>, Ref<Collider>>> entered = NewEntries();
    for (auto& [a, b] : entered) {
        // An earlier handler may have switched either side off.
        if (!a || !b || !a->isActiveAndEnabled() || !b->isActiveAndEnabled()) continue;
        Tell(*a.get(), *b.get());
        if (a && b) Tell(*b.get(), *a.get());
    }
}

std::vector<std::pair<Ref<Collider>, Ref<Collider>>> Physics::NewEntries() {
    const std::vector<Collider*>& colliders = colliders_;
    // A trigger on a moving body went with it.
    for (size_t t : triggers_) {
        if (Rigidbody* body = bodies_[t]; body && !body->isKinematic) bounds_[t] = colliders[t]->WorldBounds();
    }
    now_.clear();
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> entered;
    // A few triggers test every box straight; a sweep pays off only for many.
    const bool sweep = triggers_.size() > kStraightTriggers;
    if (sweep) sweep_.Build(bounds_);
    sweepBuilt_ = false;
    for (size_t t : triggers_) {
        Collider* trigger = colliders[t];
        Rigidbody* body = bodies_[t];
        if (sweep) {
            sweep_.Query(bounds_[t], candidates_);
        } else {
            Overlapping(bounds_, bounds_[t], candidates_);
        }
        for (int index : candidates_) {
            Collider* other = colliders[static_cast<size_t>(index)];
            Rigidbody* otherBody = bodies_[static_cast<size_t>(index)];
            if (other == trigger || (!body && !otherBody) || (body && body == otherBody)) continue;
            // Two triggers meet once, from the first in the list.
            if (other->isTrigger && other < trigger) continue;
            if (!Overlap(*trigger, *other)) continue;
            Pair key{trigger, other};
            now_.push_back(key);
            if (!std::binary_search(inside_.begin(), inside_.end(), key)) entered.push_back({trigger, other});
        }
    }
    std::sort(now_.begin(), now_.end());
    std::swap(inside_, now_);
    return entered;
}

}  // namespace eng
