#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <optional>

#include "bench/GameRun.h"
#include "bench/SteadyFrames.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"

// The game drawn every frame as `game --headless --draw-every-frame` draws it: the full-build
// save through SDL's software renderer at 750x1334, beside a bare clear-and-present on the same
// renderer in the same run. Frames count once the game clock passes kSteadyAfter, when belts
// and crates have filled.

namespace {

constexpr double kSteadyAfter = 30;
constexpr int kClears = 600;

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void ReportRatio(benchmark::State& state, double frameMs, double clearMs) {
    state.counters["frame_ms"] = frameMs;
    state.counters["fps"] = frameMs > 0 ? 1000.0 / frameMs : 0.0;
    state.counters["clear_present_ms"] = clearMs;
    state.counters["ratio_to_clear_present"] = clearMs > 0 ? frameMs / clearMs : 0.0;
}

Options DrawnOptions(double seconds) {
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Options options = GameRun::FullBuildOptions(seconds);
    options.drawEveryFrame = true;
    return options;
}

// The whole run; the clear-and-present is timed right before and after it. The manual time is
// the run's frames, the first seconds included, as timing the binary sees them (fps_whole_run).
// Argument: seconds of game time.
void BM_DrawnGameFrameAtFullBuild(benchmark::State& state) {
    const double seconds = static_cast<double>(state.range(0));
    eng::Log::SetEcho(false);
    for (auto _ : state) {
        GameRun run(DrawnOptions(seconds));
        if (!run.ready()) {
            state.SkipWithError("the game did not start");
            break;
        }
        eng::Renderer& screen = run.app().screen();
        double clearMs = SteadyFrames::ClearPresentMs(screen, kClears);
        SteadyFrames steady(eng::Runtime::Current(), kSteadyAfter);
        double played = run.Play();
        state.SetIterationTime(played);
        clearMs = (clearMs + SteadyFrames::ClearPresentMs(screen, kClears)) / 2;
        ReportRatio(state, steady.MeanMs(), clearMs);
        state.counters["fps_whole_run"] = seconds * 60 / played;
    }
    state.counters["peak_rss_MB"] = PeakMegabytes();
    eng::Log::SetEcho(true);
}
BENCHMARK(BM_DrawnGameFrameAtFullBuild)->Arg(60)->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();

// Frames of the game's factory scene under its interface at full build, past kSteadyAfter;
// every second of frames is followed by a second's worth of clear-and-present on the same
// renderer, timed apart, so the ratio is taken in alternation. The manual time is the frames'.
// Argument: frames timed.
void BM_SoftwareFactorySceneWithHud(benchmark::State& state) {
    using clock = std::chrono::steady_clock;
    constexpr int kBlock = 60;
    const int64_t frames = state.range(0);
    eng::Log::SetEcho(false);
    for (auto _ : state) {
        GameRun run(DrawnOptions(kSteadyAfter + static_cast<double>(frames) / 60 + 10));
        if (!run.ready()) {
            state.SkipWithError("the game did not start");
            break;
        }
        eng::Runtime& runtime = eng::Runtime::Current();
        eng::Renderer& screen = run.app().screen();
        double clearMs = 0, frameSeconds = 0;
        int64_t timed = 0;
        std::optional<clock::time_point> last;
        runtime.AddFrameHook(eng::Runtime::Phase::EndOfFrame, [&] {
            if (runtime.clock().unscaledTime() < kSteadyAfter || timed >= frames) return;
            auto now = clock::now();
            if (last) {
                frameSeconds += std::chrono::duration<double>(now - *last).count();
                if (++timed == frames) runtime.RequestQuit();
                if (timed % kBlock == 0) clearMs += SteadyFrames::ClearPresentMs(screen, kBlock);
            }
            last = clock::now();
        });
        run.Play();
        if (timed < frames) {
            state.SkipWithError("the run ended before its frames were timed");
            break;
        }
        state.SetIterationTime(frameSeconds);
        ReportRatio(state, 1000.0 * frameSeconds / static_cast<double>(frames),
                    clearMs / static_cast<double>(std::max<int64_t>(1, frames / kBlock)));
    }
    eng::Log::SetEcho(true);
}
BENCHMARK(BM_SoftwareFactorySceneWithHud)->Arg(1200)->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
