#pragma once
#include <cstdint>

namespace eng {

// Frame time: scaled (game) and unscaled, advanced once per frame by the runtime.
class Clock {
public:
    void Advance(double unscaledSeconds);

    float deltaTime() const { return deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    int64_t frameCount() const { return frameCount_; }

    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }

private:
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    double time_ = 0;
    double unscaledTime_ = 0;
    int64_t frameCount_ = 0;
    float timeScale_ = 1;
};

}  // namespace eng
