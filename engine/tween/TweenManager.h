#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace eng {

class Runtime;

// The tween service of a runtime: steps every running tween once a frame, after the
// routines. Tweens whose linked object is gone stop quietly; a callback that throws is
// logged and the other tweens go on.
class TweenManager {
public:
    // The runtime's manager, installed (with its frame hook) on first use.
    static TweenManager& Of(Runtime& runtime);
    static TweenManager& Current();

    // Starts stepping a tween from the next frame on.
    void Add(std::shared_ptr<TweenCore> tween);
    void Step(double scaledDt, double unscaledDt);
    // Kills every tween of the target, completing them first when asked; returns how many.
    int KillTarget(const void* target, bool complete = false);
    int activeCount() const;

private:
    explicit TweenManager(Runtime& runtime) : runtime_(runtime) {}
    int64_t Frame() const;

    Runtime& runtime_;
    std::vector<std::shared_ptr<TweenCore>> tweens_;
};

}  // namespace eng
