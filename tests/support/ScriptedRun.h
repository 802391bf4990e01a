#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/GameBinary.h"
#include "support/LongRun.h"

// Runs the game headless on a save folder with its script.txt, to its end.
inline std::string RunScript(const std::filesystem::path& dir, double seconds, long long now, int seed, int& code) {
    return RunBinary("--headless --seconds " + std::to_string(seconds) + " --now " + std::to_string(now) + " --seed " +
                         std::to_string(seed) + " --save-dir " + dir.string() + " --script " +
                         (dir / "script.txt").string(),
                     code);
}
