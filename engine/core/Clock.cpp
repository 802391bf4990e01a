/*
 * Advances both times by one frame; a negative step counts as zero, and scale 0 freezes only the
 * scaled time.
 */
#include "engine/core/Clock.h"

namespace eng {

void Clock::Advance(double unscaledSeconds) {
    if (unscaledSeconds < 0) unscaledSeconds = 0;
    unscaledDeltaTime_ = static_cast<float>(unscaledSeconds);
    deltaTime_ = static_cast<float>(unscaledSeconds * timeScale_);
    unscaledTime_ += unscaledSeconds;
    time_ += unscaledSeconds * timeScale_;
    ++frameCount_;
}

}  // namespace eng
