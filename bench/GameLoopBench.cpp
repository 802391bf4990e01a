#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/FullBuildSave.h"
#include "bench/GameRun.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "framework/core/Singleton.h"
#include "framework/refdata/RefDataMgr.h"
#include "framework/startup/BattleMgr.h"
#include "framework/startup/CoDelegator.h"
#include "framework/startup/Launch.h"

// The managers alone, the game's own frame loop and the game binary itself, over simulated time at
// full build (every floor of every factory at level 25 in both worlds, a shop boost and the speed
// boost on). Arguments: seconds simulated[, frames per second of the fixed step].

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

// The command line of `game --headless` over the save folder, as GameRun's options say.
std::vector<std::string> BinaryArgs(double seconds, const std::filesystem::path& save) {
    Options options = GameRun::FullBuildOptions(seconds);
    return {GAME_BINARY,
            "--headless",
            "--seconds",
            std::to_string(*options.seconds),
            "--save-dir",
            save.string(),
            "--now",
            std::to_string(static_cast<long long>(*options.now)),
            "--seed",
            std::to_string(*options.seed)};
}

// Runs the binary to its exit, its output dropped; false when it did not start or failed.
bool RunBinary(const std::vector<std::string>& args, rusage& usage) {
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = 0;
    int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return false;
    int status = 0;
    if (wait4(pid, &status, 0, &usage) != pid) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double CpuSeconds(const rusage& usage) {
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The real `game --headless --seconds N` on a fresh copy of the full-build save, process start
// to exit on the wall clock: the figure a player timing the binary sees. cpu_s: the child's CPU time.
void BM_GameBinaryHeadless(benchmark::State& state) {
    const double seconds = static_cast<double>(state.range(0));
    const std::filesystem::path run = FullBuildSave::Shared().string() + "-binary";
    double cpu = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(run);
        std::filesystem::copy(FullBuildSave::Shared(), run);
        rusage usage{};
        auto t0 = std::chrono::steady_clock::now();
        bool ok = RunBinary(BinaryArgs(seconds, run), usage);
        state.SetIterationTime(Seconds(std::chrono::steady_clock::now() - t0));
        if (!ok) {
            state.SkipWithError("the game binary failed");
            break;
        }
        cpu += CpuSeconds(usage);
    }
    std::filesystem::remove_all(run);
    Report(state, seconds);
    state.counters["cpu_s"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
}

}  // namespace

BENCHMARK(BM_ManagersAtFullBuild)->Args({3600, 60})->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_GameLoopAtFullBuild)->Args({3600, 60})->Args({300, 60})->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_GameBinaryHeadless)->Arg(300)->Arg(3600)->Iterations(3)->Unit(benchmark::kMillisecond)->UseManualTime();
