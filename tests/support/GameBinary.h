#pragma once
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

// Runs the game binary with the arguments, after the launcher words when given (as another
// user); returns its output (stdout and stderr) and sets its exit code.
inline std::string RunBinary(const std::string& args, int& exitCode, const std::string& launcher = {}) {
    std::string out;
    FILE* pipe = popen((launcher + std::string(GAME_BINARY) + " " + args + " 2>&1").c_str(), "r");
    if (!pipe) return out;
    std::array<char, 4096> buf{};
    while (size_t n = fread(buf.data(), 1, buf.size(), pipe)) out.append(buf.data(), n);
    int status = pclose(pipe);
    exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
}
