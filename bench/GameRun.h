#pragma once
#include <filesystem>
#include <memory>

#include "app/GameApp.h"
#include "app/Options.h"

// One run of the game as the binary makes it, over a fresh copy of a save folder (by default
// the full-build save), set up and ready to play; the copy is removed with the run.
class GameRun {
public:
    explicit GameRun(Options options, const std::filesystem::path& save = {});
    ~GameRun();
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    // The command line of a run over the full-build save: headless on a fixed step at
    // 60 frames a second, its clock where the save left it, seeded.
    static Options FullBuildOptions(double seconds);

    // False when the game did not start.
    bool ready() const { return ready_; }
    GameApp& app() { return *app_; }
    // Plays to the end of the run: its wall time in seconds.
    double Play();

private:
    std::filesystem::path run_;
    std::unique_ptr<GameApp> app_;
    bool ready_ = false;
};
