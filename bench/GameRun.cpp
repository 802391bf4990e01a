/*
 * Plays the game on a throwaway copy of a save: the constructor copies the folder and sets the app
 * up on it, Play times the run, and the destructor tears both down.
 */
#include "bench/GameRun.h"

#include <chrono>

#include "bench/FullBuildSave.h"
#include "framework/core/Singleton.h"

namespace fs = std::filesystem;

GameRun::GameRun(Options options, const fs::path& save) {
    const fs::path& from = save.empty() ? FullBuildSave::Shared() : save;
    run_ = from.string() + "-run";
    // A copy left by an earlier run has to go first, since fs::copy with default options fails on
    // files that already exist.
    fs::remove_all(run_);
    fs::copy(from, run_);
    options.saveDir = run_.string();
    SingletonRegistry::ResetAll();
    app_ = std::make_unique<GameApp>(std::move(options));
    ready_ = app_->Setup();
}

GameRun::~GameRun() {
    app_.reset();
    SingletonRegistry::ResetAll();
    // With an error_code a failed removal does not throw out of the destructor.
    std::error_code ec;
    fs::remove_all(run_, ec);
}

Options GameRun::FullBuildOptions(double seconds) {
    Options options;
    options.headless = true;
    options.seconds = seconds;
    options.step = 1.0 / 60;
    options.now = FullBuildSave::kNow + 10;
    options.seed = 1;
    return options;
}

double GameRun::Play() {
    auto t0 = std::chrono::steady_clock::now();
    app_->Play();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}
