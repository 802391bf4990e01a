/*
 * Stamps the wall clock at the end of each frame once the game clock has passed a mark, and
 * separately times bare clear and present calls for comparison.
 */
#include "bench/SteadyFrames.h"

#include "engine/render/Renderer.h"
#include "engine/runtime/Runtime.h"

SteadyFrames::SteadyFrames(eng::Runtime& runtime, double afterSeconds) {
    stamps_->after = afterSeconds;
    // The hook holds the stamps, so it may outlive this object with the runtime.
    runtime.AddFrameHook(eng::Runtime::Phase::EndOfFrame, [stamps = stamps_, &runtime] {
        if (runtime.clock().unscaledTime() < stamps->after) return;
        auto now = std::chrono::steady_clock::now();
        // The count starts at -1, so the first stamp only opens the interval: three stamped frames
        // give frames = 2, the two intervals between them.
        if (++stamps->frames == 0) stamps->first = now;
        stamps->last = now;
    });
}

double SteadyFrames::seconds() const {
    return frames() > 0 ? std::chrono::duration<double>(stamps_->last - stamps_->first).count() : 0.0;
}

double SteadyFrames::ClearPresentMs(eng::Renderer& renderer, int n) {
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < n; ++i) {
        renderer.BeginFrame(eng::Color::Black());
        renderer.Present();
    }
    return 1000.0 * std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / n;
}
