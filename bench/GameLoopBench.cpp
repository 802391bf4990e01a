#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/FullBuildSave.h"
#include "bench/GameRun.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "framework/core/Singleton.h"
#include "framework/refdata/RefDataMgr.h"
#include "framework/startup/BattleMgr.h"
#include "framework/startup/CoDelegator.h"
#include "framework/startup/Launch.h"

// The managers alone and the game's own frame loop, one simulated hour each at full build
// (every floor of every factory at level 25 in both worlds, a shop boost and the speed boost on).
// Arguments: seconds simulated, frames per second of the fixed step.

namespace {

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

void Report(benchmark::State& state, double simulated) {
    state.counters["x_real_time"] =
        benchmark::Counter(simulated * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// The managers as the battle controller ticks them, over the shipped tables, with no scene
// views: no products on belts, no interface.
void BM_ManagersAtFullBuild(benchmark::State& state) {
    const double seconds = static_cast<double>(state.range(0)), step = 1.0 / static_cast<double>(state.range(1));
    eng::Log::SetEcho(false);
    SingletonRegistry::ResetAll();
    {
        eng::Runtime runtime;
        runtime.SetWallClock(std::make_unique<eng::FakeWallClock>(FullBuildSave::kNow));
        RefDataMgr::Instance().InitBasic();
        CoDelegator::StartRoutine(RefDataMgr::Instance().Init());
        while (RefDataMgr::Instance().loadedTables < RefDataMgr::kInitTableCount) runtime.Frame(1.0 / 60);
        for (const auto& s : Launch::InitOrder()) s.init();
        BattleMgr::Instance().state = BattleState::Game;
        FullBuildSave::BuildFully();
        const int frames = static_cast<int>(seconds / step);
        for (auto _ : state) {
            auto t0 = std::chrono::steady_clock::now();
            for (int i = 0; i < frames; ++i) runtime.Frame(step);
            state.SetIterationTime(Seconds(std::chrono::steady_clock::now() - t0));
        }
        Report(state, seconds);
    }
    SingletonRegistry::ResetAll();
    eng::Log::SetEcho(true);
}

// The frames of `game --headless` over the full-build save: the runtime, physics, interface,
// input, tweens, audio and views exactly as the binary installs them; set-up untimed.
void BM_GameLoopAtFullBuild(benchmark::State& state) {
    const double seconds = static_cast<double>(state.range(0));
    Options options = GameRun::FullBuildOptions(seconds);
    options.step = 1.0 / static_cast<double>(state.range(1));
    eng::Log::SetEcho(false);
    for (auto _ : state) {
        GameRun run(options);
        if (!run.ready()) {
            state.SkipWithError("the game did not start");
            break;
        }
        state.SetIterationTime(run.Play());
    }
    Report(state, seconds);
    eng::Log::SetEcho(true);
}

}  // namespace

BENCHMARK(BM_ManagersAtFullBuild)->Args({3600, 60})->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_GameLoopAtFullBuild)->Args({3600, 60})->Args({300, 60})->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();
