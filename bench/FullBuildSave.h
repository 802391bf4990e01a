#pragma once
#include <filesystem>

// A save folder at full build: the game played in to its main screen, every world open, every
// floor of every factory at its top level, a shop boost and the speed boost on, saved as on a
// quit with its wall clock at kNow + 10 s.
class FullBuildSave {
public:
    static constexpr double kNow = 1'800'000'000.0;

    // Writes the save into dir (replacing what is there); the folder is kept.
    static void Write(const std::filesystem::path& dir);
    // The managers brought to full build in a running game.
    static void BuildFully();
    // One save for the process, written on first use into the temp folder and removed at exit.
    static const std::filesystem::path& Shared();
};
