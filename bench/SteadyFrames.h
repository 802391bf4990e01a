#pragma once
#include <chrono>
#include <memory>

namespace eng {
class Renderer;
class Runtime;
}  // namespace eng

// The wall time of a run's frames once its game clock has passed a mark: the end of every
// frame is stamped from a hook, so a frame counts all the loop does between two ends.
class SteadyFrames {
public:
    SteadyFrames(eng::Runtime& runtime, double afterSeconds);

    // Frames ended after the first stamp, and the wall time they took.
    int frames() const { return stamps_->frames; }
    double seconds() const;
    double MeanMs() const { return frames() > 0 ? 1000.0 * seconds() / frames() : 0.0; }

    // A bare clear and present on the renderer, n times: the mean in ms.
    static double ClearPresentMs(eng::Renderer& renderer, int n);

private:
    struct Stamps {
        double after = 0;
        int frames = -1;
        std::chrono::steady_clock::time_point first, last;
    };
    std::shared_ptr<Stamps> stamps_ = std::make_shared<Stamps>();
};
