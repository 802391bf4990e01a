#include <benchmark/benchmark.h>

#include <chrono>
#include <SDL.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>

#include "app/GameApp.h"
#include "economy/BoostMgr.h"
#include "economy/FactoryMgr.h"
#include "economy/WorldMgr.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/store/SqlitePrefStore.h"
#include "framework/bus/Send.h"
#include "framework/core/Singleton.h"
#include "framework/refdata/RefDataMgr.h"
#include "framework/startup/BattleMgr.h"
#include "framework/startup/CoDelegator.h"
#include "framework/startup/FirstScene.h"
#include "framework/startup/Launch.h"

// The managers alone and the game's own frame loop, one simulated hour each at full build
// (every floor of every factory at level 25 in both worlds, a shop boost and the speed boost on).
// Arguments: seconds simulated, frames per second of the fixed step.

namespace {

namespace fs = std::filesystem;
constexpr double kNow = 1'800'000'000.0;

void BuildFully() {
    for (WorldInfo* w : WorldMgr::Instance().GetWorldList()) w->SetWorldUnlock(true);
    for (FactoryInfo* f : FactoryMgr::Instance().factoryList) f->MaxCurFactory();
    FactoryMgr::Instance().CheckSecondIncome();
    BoostMgr::Instance().AddBoost(1, true, true);
    Send::SendMsg(SendType::OpenBoost, {1e9});
}

// A save folder at full build: the game played in to its main screen, built fully and saved
// as on a quit, its wall clock at kNow + 10 s. Removed at exit.
struct FullBuildSave {
    FullBuildSave() {
        fs::remove_all(dir);
        SingletonRegistry::ResetAll();
        {
            eng::Runtime runtime;
            runtime.SetWallClock(std::make_unique<eng::FakeWallClock>(kNow));
            runtime.SetStore(eng::SqlitePrefStore::Open(dir));
            runtime.store().SetInt("agreeUserAgreement", 1);
            LoadFirstScene();
            for (int i = 0; i < 10 * 60; ++i) runtime.Frame(1.0 / 60);
            BuildFully();
            runtime.Frame(1.0 / 60);
            runtime.SetFocus(false);
        }
        SingletonRegistry::ResetAll();
    }
    ~FullBuildSave() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    const fs::path dir = fs::temp_directory_path() / ("eggfactory-fullbuild-" + std::to_string(::getpid()));
};

const fs::path& FullBuildSaveDir() {
    static const FullBuildSave save;
    return save.dir;
}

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
        runtime.SetWallClock(std::make_unique<eng::FakeWallClock>(kNow));
        RefDataMgr::Instance().InitBasic();
        CoDelegator::StartRoutine(RefDataMgr::Instance().Init());
        while (RefDataMgr::Instance().loadedTables < RefDataMgr::kInitTableCount) runtime.Frame(1.0 / 60);
        for (const auto& s : Launch::InitOrder()) s.init();
        BattleMgr::Instance().state = BattleState::Game;
        BuildFully();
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

Options GameOptions(const fs::path& saveDir, double seconds, double step) {
    Options options;
    options.headless = true;
    options.seconds = seconds;
    options.step = step;
    options.now = kNow + 10;
    options.seed = 1;
    options.saveDir = saveDir.string();
    return options;
}

// Times the frame loop of one run of the game over a fresh copy of the full-build save.
bool TimeOneRun(benchmark::State& state, Options options) {
    const fs::path save = FullBuildSaveDir(), run = save.string() + "-run";
    fs::remove_all(run);
    fs::copy(save, run);
    options.saveDir = run.string();
    SingletonRegistry::ResetAll();
    bool ok = true;
    {
        GameApp app(options);
        if (app.Setup()) {
            auto t0 = std::chrono::steady_clock::now();
            app.Play();
            state.SetIterationTime(Seconds(std::chrono::steady_clock::now() - t0));
        } else {
            state.SkipWithError("the game did not start");
            ok = false;
        }
    }
    SingletonRegistry::ResetAll();
    fs::remove_all(run);
    return ok;
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The frames of `game --headless` over the full-build save: the runtime, physics, interface,
// input, tweens, audio and views exactly as the binary installs them; set-up untimed.
void BM_GameLoopAtFullBuild(benchmark::State& state) {
    const double seconds = static_cast<double>(state.range(0)), step = 1.0 / static_cast<double>(state.range(1));
    eng::Log::SetEcho(false);
    for (auto _ : state) {
        if (!TimeOneRun(state, GameOptions({}, seconds, step))) break;
    }
    Report(state, seconds);
    eng::Log::SetEcho(true);
}

// The same frames drawn every one, as the window draws them: the factory scene and the main
// screen at 750x1334 through SDL's software renderer. Compare with BM_SoftwareClearPresent.
// Argument: seconds played at 1/60 s.
void BM_DrawnGameFrameAtFullBuild(benchmark::State& state) {
    const double seconds = static_cast<double>(state.range(0));
    eng::Log::SetEcho(false);
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Options options = GameOptions({}, seconds, 1.0 / 60);
    options.drawEveryFrame = true;
    for (auto _ : state) {
        if (!TimeOneRun(state, options)) break;
    }
    const double frames = seconds * 60 * static_cast<double>(state.iterations());
    state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    state.counters["peak_rss_MB"] = PeakMegabytes();
    eng::Log::SetEcho(true);
}

}  // namespace

BENCHMARK(BM_ManagersAtFullBuild)->Args({3600, 60})->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_DrawnGameFrameAtFullBuild)->Arg(10)->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_GameLoopAtFullBuild)->Args({3600, 60})->Args({300, 60})->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();
