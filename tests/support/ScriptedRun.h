#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/GameBinary.h"

// Runs the game headless on a save folder with its script.txt, to its end.
inline std::string RunScript(const std::filesystem::path& dir, double seconds, long long now, int seed, int& code) {
    return RunBinary("--headless --seconds " + std::to_string(seconds) + " --now " + std::to_string(now) + " --seed " +
                         std::to_string(seed) + " --save-dir " + dir.string() + " --script " +
                         (dir / "script.txt").string(),
                     code);
}

// Runs it on a clock no run reaches before the kill (a small save plays 100,000 s in under ten
// seconds) and kills it with SIGKILL after killAfter real seconds; true when killed.
inline bool RunScriptAndKill(const std::filesystem::path& dir, long long now, int seed, int killAfter) {
    std::string command = "timeout -s KILL " + std::to_string(killAfter) + " " + std::string(GAME_BINARY) +
                          " --headless --seconds 1000000000 --now " + std::to_string(now) + " --seed " +
                          std::to_string(seed) + " --save-dir " + dir.string() + " --script " +
                          (dir / "script.txt").string() + " > /dev/null 2>&1";
    return std::system(command.c_str()) != 0;
}
