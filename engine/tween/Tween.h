#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/PropertyTween.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenPath.h"

namespace eng {

class Component;
class GameObject;

// Handle on a tween. The factories start the tween on the next frame; the setters chain:
//   Tween::Scale(t, Vec3(1.1f), 0.3f).SetEase(Ease::OutQuad).SetUpdate(true).OnComplete(done);
// A default handle is empty; every call on an empty or finished handle does nothing.
//
// Other modules add their own tweens (fades, colours, fills) on To(): a getter, a setter,
// SetTarget with the tweened object for KillTarget, and SetLink with its owner.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}

    // Transform tweens: target the transform and stop once its object is destroyed.
    static Tween Move(Transform& transform, const Vec3& to, float duration);
    static Tween LocalMove(Transform& transform, const Vec3& to, float duration);
    // World-space path from the current position through the waypoints.
    static Tween Path(Transform& transform, std::vector<Vec3> waypoints, float duration,
                      PathType type = PathType::Linear, int resolution = 10);
    // World rotation to Euler angles in degrees, the shortest way round.
    static Tween Rotate(Transform& transform, const Vec3& eulerDegrees, float duration);
    static Tween Scale(Transform& transform, const Vec3& to, float duration);
    static Tween Scale(Transform& transform, float to, float duration);

    // Any value with a getter and a setter (float, Vec2, Vec3, Vec4 colours).
    template <typename T, typename Get, typename Set>
    static Tween To(Get get, Set set, T to, float duration) {
        auto core = std::make_shared<PropertyTween<T>>(std::function<T()>(std::move(get)),
                                                       std::function<void(const T&)>(std::move(set)), std::move(to));
        return Start(std::move(core), duration);
    }
    // A number from one value to another, handed to onValue at every step.
    static Tween Value(float from, float to, float duration, std::function<void(float)> onValue);

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // count -1 loops for ever.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    // Unscaled time ignores the clock's time scale.
    Tween& SetUpdate(bool unscaledTime);
    Tween& SetTarget(const void* target);
    // The tween stops quietly once the object (or component) is destroyed.
    Tween& SetLink(GameObject* object);
    Tween& SetLink(Component* component);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);

    // Stops the tween; with complete, it first jumps to its end and fires its completion.
    void Kill(bool complete = false);
    // Jumps to the end, fires the completion and stops.
    void Complete() { Kill(true); }
    // Started and neither finished nor killed.
    bool active() const;
    bool valid() const { return static_cast<bool>(core_); }
    float duration() const { return core_ ? core_->duration : 0; }
    const std::shared_ptr<TweenCore>& core() const { return core_; }

    static int KillTarget(const void* target, bool complete = false);
    static int KillTarget(Transform& transform, bool complete = false) { return KillTarget(&transform, complete); }

protected:
    static Tween Start(std::shared_ptr<TweenCore> core, float duration);
    static Tween ForTransform(Transform& transform, std::shared_ptr<TweenCore> core, float duration);

    std::shared_ptr<TweenCore> core_;
};

}  // namespace eng
