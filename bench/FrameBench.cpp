#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "framework/core/Singleton.h"
#include "framework/startup/FirstScene.h"

// One headless frame of the whole game loop once the main state has started.
static void BM_HeadlessGameFrame(benchmark::State& state) {
    eng::Log::SetEcho(false);
    SingletonRegistry::ResetAll();
    {
        eng::Runtime runtime;
        runtime.SetWallClock(std::make_unique<eng::FakeWallClock>(1'800'000'000.0));
        LoadFirstScene();
        for (int i = 0; i < 6 * 60; ++i) runtime.Frame(1.0 / 60);
        for (auto _ : state) runtime.Frame(1.0 / 60);
    }
    SingletonRegistry::ResetAll();
    eng::Log::SetEcho(true);
}
BENCHMARK(BM_HeadlessGameFrame);
