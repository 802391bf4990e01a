/*
 * Turns time since the start into a loop index and a time within that loop, then has the subclass
 * show it. Standalone tweens come in through Advance, sequence children directly through Goto.
 */
#include "engine/tween/TweenCore.h"

#include <cmath>

#include "engine/scene/GameObject.h"

namespace eng {

void TweenCore::Link(GameObject& object) {
    link_ = object.shared_from_this();
    linkObject_ = &object;
    linkComponent_ = nullptr;
    linked_ = true;
}

void TweenCore::Link(Component& component) {
    link_ = component.shared_from_this();
    linkObject_ = nullptr;
    linkComponent_ = &component;
    linked_ = true;
}

bool TweenCore::Alive() const {
    if (!linked_) return true;
    // Must come first: the raw pointers below may be used only while the owner still exists.
    if (link_.expired()) return false;
    if (!linkComponent_) return !linkObject_->destroyed();
    const GameObject* owner = linkComponent_->gameObject();
    return !linkComponent_->destroyed() && owner && !owner->destroyed();
}

// With delay 0.5, duration 2 and 3 loops this is 6.5.
double TweenCore::Span() const { return delay + static_cast<double>(duration) * LoopCount(); }

void TweenCore::Advance(double dt) {
    position_ += dt;
    Goto(position_);
}

void TweenCore::Goto(double time) {
    if (killed || time < delay) return;
    double t = time - delay;
    int loop;
    double local;
    // A zero duration always lands here, so the division below never sees 0.
    if (!Endless() && t >= static_cast<double>(duration) * LoopCount() - kTweenTimeEpsilon) {
        loop = LoopCount() - 1;
        local = duration;
    } else {
        // With delay 0.5 and duration 2, time 5 gives t = 4.5, loop 2 and local 0.5.
        loop = static_cast<int>(std::floor(t / duration));
        local = t - static_cast<double>(loop) * duration;
    }
    if (lastLoop_ >= 0 && loop > lastLoop_) {
        // Lets a sequence fire its remaining callbacks before OnLoopStart clears their fired
        // flags.
        RenderLoop(lastLoop_, duration);  // close the loop we leave
        OnLoopStart();
    } else if (lastLoop_ > loop) {
        OnLoopStart();
    }
    lastLoop_ = loop;
    RenderLoop(loop, local);
    if (!Endless() && local >= duration && loop == LoopCount() - 1) Finish();
}

void TweenCore::RenderLoop(int loop, double local) {
    if (!captured_) {
        Capture();
        captured_ = true;
    }
    bool forward = !(loopType == LoopType::Yoyo && loop % 2 == 1);
    // On an odd yoyo loop of 2 s, local 0.5 shows time 1.5.
    Render(forward ? local : duration - local, forward);
    if (onUpdate) onUpdate();
}

void TweenCore::Finish() {
    if (completed) return;
    // Set before the callback, so a Complete called from inside it returns at once.
    completed = true;
    if (onComplete) onComplete();
}

void TweenCore::Complete() {
    if (killed || completed) return;
    if (Endless()) {
        // Span counts one loop here, so it can't locate the current one.
        RenderLoop(lastLoop_ < 0 ? 0 : lastLoop_, duration);
        Finish();
        return;
    }
    position_ = Span();
    Goto(position_);
}

void TweenCore::Rewind() {
    // The captured start value stays, so a replay begins from the same place.
    completed = false;
    lastLoop_ = -1;
    position_ = 0;
}

}  // namespace eng
