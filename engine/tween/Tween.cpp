/*
 * Implements the handle: factories build a core, register it with the current manager and return a
 * handle that shares it. Setters write straight into that core, and chained ones still take effect
 * before the first step because the manager skips a tween in the frame it was added.
 */
#include "engine/tween/Tween.h"

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/TweenManager.h"

namespace eng {

namespace {
// Wraps two lambdas in the std::function types PropertyTween stores. T is named by the caller, as
// in Property<Vec3>.
template <typename T, typename Get, typename Set>
std::shared_ptr<TweenCore> Property(Get get, Set set, const T& to) {
    return std::make_shared<PropertyTween<T>>(std::function<T()>(std::move(get)),
                                              std::function<void(const T&)>(std::move(set)), to);
}
}  // namespace

Tween Tween::Start(std::shared_ptr<TweenCore> core, float duration) {
    // A negative duration becomes 0, and such a tween shows its end value on its first step after
    // the delay.
    core->duration = duration < 0 ? 0 : duration;
    TweenManager::Current().Add(core);
    return Tween(std::move(core));
}

Tween Tween::ForTransform(Transform& transform, std::shared_ptr<TweenCore> core, float duration) {
    Tween tween = Start(std::move(core), duration);
    // The address serves as the key for KillTarget, while the link ends the tween with the game
    // object.
    tween.SetTarget(&transform).SetLink(transform.gameObject());
    return tween;
}

Tween Tween::Move(Transform& transform, const Vec3& to, float duration) {
    // The lambdas hold a plain pointer, which doesn't keep the transform alive. The link set in
    // ForTransform is what stops the stepping once the object is destroyed.
    Transform* t = &transform;
    auto core = Property<Vec3>([t] { return t->position(); }, [t](const Vec3& v) { t->SetPosition(v); }, to);
    return ForTransform(transform, std::move(core), duration);
}

Tween Tween::LocalMove(Transform& transform, const Vec3& to, float duration) {
    Transform* t = &transform;
    auto core = Property<Vec3>([t] { return t->localPosition(); }, [t](const Vec3& v) { t->SetLocalPosition(v); }, to);
    return ForTransform(transform, std::move(core), duration);
}

Tween Tween::Path(Transform& transform, std::vector<Vec3> waypoints, float duration, PathType type, int resolution) {
    return ForTransform(transform, std::make_shared<PathTween>(transform, std::move(waypoints), type, resolution),
                        duration);
}

Tween Tween::Rotate(Transform& transform, const Vec3& eulerDegrees, float duration) {
    Transform* t = &transform;
    // glm builds the quaternion from radians, hence the conversion. Since the end is a quaternion,
    // full turns are lost: 360 degrees ends where 0 does.
    Quat to = Quat(glm::radians(eulerDegrees));
    auto core = Property<Quat>([t] { return t->rotation(); }, [t](const Quat& q) { t->SetRotation(q); }, to);
    return ForTransform(transform, std::move(core), duration);
}

Tween Tween::Scale(Transform& transform, const Vec3& to, float duration) {
    Transform* t = &transform;
    auto core = Property<Vec3>([t] { return t->localScale(); }, [t](const Vec3& v) { t->SetLocalScale(v); }, to);
    return ForTransform(transform, std::move(core), duration);
}

Tween Tween::Scale(Transform& transform, float to, float duration) { return Scale(transform, Vec3(to), duration); }

Tween Tween::Value(float from, float to, float duration, std::function<void(float)> onValue) {
    // The getter is a placeholder, as SetFrom below makes Capture skip it. No target or link is
    // set, so KillTarget can't find this tween unless the caller adds a target.
    auto core = std::make_shared<PropertyTween<float>>([from] { return from; },
                                                       [fn = std::move(onValue)](const float& v) {
                                                           // Calling an empty std::function would throw.
                                                           if (fn) fn(v);
                                                       },
                                                       to);
    core->SetFrom(from);
    return Start(std::move(core), duration);
}

Tween& Tween::SetEase(Ease ease) {
    if (core_) core_->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (core_) core_->delay = seconds < 0 ? 0 : seconds;
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (core_) {
        // Any negative count is stored as -1. A count of 0 is kept, but plays as one loop.
        core_->loops = count < 0 ? -1 : count;
        core_->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
    if (core_) core_->unscaled = unscaledTime;
    return *this;
}

Tween& Tween::SetTarget(const void* target) {
    if (core_) core_->target = target;
    return *this;
}

Tween& Tween::SetLink(GameObject* object) {
    // A null object leaves an earlier link in place.
    if (core_ && object) core_->Link(*object);
    return *this;
}

Tween& Tween::SetLink(Component* component) {
    if (core_ && component) core_->Link(*component);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    // Replaces the earlier callback; they don't add up.
    if (core_) core_->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (core_) core_->onUpdate = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    if (!core_ || core_->killed) return;
    // Completion comes before the killed flag, because TweenCore::Complete does nothing on a
    // killed core. A tween whose linked object is gone is killed without completing, so its setter
    // isn't run.
    if (complete && core_->Alive()) core_->Complete();
    // Only marks the core; the manager removes it at the end of a later step.
    core_->killed = true;
}

bool Tween::active() const { return core_ && !core_->killed && !core_->completed; }

int Tween::KillTarget(const void* target, bool complete) {
    return TweenManager::Current().KillTarget(target, complete);
}

}  // namespace eng
