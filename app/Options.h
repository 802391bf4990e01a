#pragma once
#include <cstdint>
#include <optional>
#include <string>

// The longest frame the game runs: the windowed loop caps its frame time to it, and a
// headless --step may be no longer.
constexpr double kMaxFrameSeconds = 0.1;

// The game's command line.
struct Options {
    bool headless = false;
    std::optional<int64_t> frames;
    std::optional<double> seconds;
    double step = 1.0 / 60;
    std::optional<double> now;
    std::string saveDir;
    std::string dataDir;
    std::optional<uint64_t> seed;
    std::string scriptFile;
    std::string screenshot;
    std::string iapType;
    // Headless: draw every frame as a window does (a test compares such a run with a plain one).
    bool drawEveryFrame = false;
    // The address the network probe asks; empty: the default when windowed, no probe headless.
    std::string probeUrl;
    bool help = false;
};

// Parses argv; on a bad flag returns nullopt and sets the error text.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& error);
std::string UsageText();
// $XDG_DATA_HOME/eggfactory, else ~/.local/share/eggfactory.
std::string DefaultSaveDir();
