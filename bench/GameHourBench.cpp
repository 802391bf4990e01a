#include <benchmark/benchmark.h>

#include "economy/BoostMgr.h"
#include "economy/FactoryMgr.h"
#include "economy/WorldMgr.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "framework/bus/Send.h"
#include "framework/core/Singleton.h"
#include "framework/startup/FirstScene.h"

// One simulated hour of the whole headless game (shipped tables, every manager, no window)
// at full build: every floor of every factory at level 25, a shop boost and the speed boost on.
static void BM_HeadlessHourAtFullBuild(benchmark::State& state) {
    const double step = 1.0 / static_cast<double>(state.range(0));
    eng::Log::SetEcho(false);
    SingletonRegistry::ResetAll();
    {
        eng::Runtime runtime;
        runtime.SetWallClock(std::make_unique<eng::FakeWallClock>(1'800'000'000.0));
        runtime.store().SetInt("agreeUserAgreement", 1);
        LoadFirstScene();
        for (int i = 0; i < 10 * 60; ++i) runtime.Frame(1.0 / 60);
        for (WorldInfo* w : WorldMgr::Instance().GetWorldList()) w->SetWorldUnlock(true);
        for (FactoryInfo* f : FactoryMgr::Instance().factoryList) f->MaxCurFactory();
        FactoryMgr::Instance().CheckSecondIncome();
        BoostMgr::Instance().AddBoost(1, true, true);
        Send::SendMsg(SendType::OpenBoost, {1e9});
        const int frames = static_cast<int>(3600 / step);
        for (auto _ : state) {
            for (int i = 0; i < frames; ++i) runtime.Frame(step);
        }
        state.counters["x_real_time"] =
            benchmark::Counter(3600.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    }
    SingletonRegistry::ResetAll();
    eng::Log::SetEcho(true);
}
// Argument: frames per second of the fixed step (60 as in play, 10 as with --step 0.1).
BENCHMARK(BM_HeadlessHourAtFullBuild)->Arg(60)->Arg(10)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
