#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/tween/Ease.h"

namespace eng {

class Component;
class GameObject;

enum class LoopType { Restart, Yoyo };

// Float frame steps (0.1 + 0.1 + 0.1) land a hair short of round times.
inline constexpr double kTweenTimeEpsilon = 1e-6;

// The running state of one tween or sequence. Timing is in seconds since the tween was
// started, its delay included; each loop runs forward, or backward on odd yoyo loops.
// Handles (Tween, Sequence) share it with the tween manager.
class TweenCore {
public:
    virtual ~TweenCore() = default;

    float duration = 0;  // one loop
    float delay = 0;
    int loops = 1;  // -1: endless
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    bool unscaled = false;
    const void* target = nullptr;  // for killing by target
    std::function<void()> onComplete;
    std::function<void()> onUpdate;

    bool killed = false;
    bool completed = false;
    bool nested = false;  // owned by a sequence, not stepped on its own
    int64_t createdFrame = -1;

    // Ties the tween to an object (or a component and its object): once that is destroyed
    // the tween is no longer alive. Unlinked, it always is.
    void Link(GameObject& object);
    void Link(Component& component);
    virtual bool Alive() const;
    bool Endless() const { return loops < 0 && duration > 0 && !nested; }
    // Delay and every loop; one loop when endless.
    double Span() const;

    // Standalone stepping: moves on by dt seconds.
    void Advance(double dt);
    // Puts the tween at a time since its start, firing its completion once at the end.
    void Goto(double time);
    // Jumps to the end and completes (the end of the current loop when endless).
    void Complete();
    // Back to before its first loop, so a restarting sequence can play it again.
    virtual void Rewind();

protected:
    // Reads start values the first time the tween shows.
    virtual void Capture() {}
    // Shows the state at a time within one loop (0..duration); forward is false on yoyo returns.
    virtual void Render(double local, bool forward) = 0;
    // A new loop begins.
    virtual void OnLoopStart() {}
    // Eased fraction of one loop at a local time.
    float Fraction(double local) const {
        if (duration <= 0) return 1;
        return Evaluate(ease, static_cast<float>(local / duration));
    }

private:
    int LoopCount() const { return loops < 1 ? 1 : loops; }
    void RenderLoop(int loop, double local);
    void Finish();

    // The link: owners of the linked object or component, and the component when it is one.
    std::weak_ptr<const void> link_;
    const GameObject* linkObject_ = nullptr;
    const Component* linkComponent_ = nullptr;
    bool linked_ = false;

    double position_ = 0;
    int lastLoop_ = -1;
    bool captured_ = false;
};

}  // namespace eng
