#pragma once
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

// Starts a headless run far longer than any test on the save folder, playing the script, its
// output to the log; its pid.
inline pid_t StartLongRun(const std::filesystem::path& dir, const std::filesystem::path& script,
                          const std::filesystem::path& log, long long now, int seed) {
    std::string nowText = std::to_string(now);
    std::string seedText = std::to_string(seed);
    std::string saveDir = dir.string();
    pid_t pid = fork();
    if (pid != 0) return pid;
    if (!freopen(log.c_str(), "w", stdout) || dup2(fileno(stdout), STDERR_FILENO) < 0) _exit(127);
    execl(GAME_BINARY, GAME_BINARY, "--headless", "--seconds", "10000000", "--now", nowText.c_str(), "--seed",
          seedText.c_str(), "--save-dir", saveDir.c_str(), "--script", script.c_str(), static_cast<char*>(nullptr));
    _exit(127);
}

// Waits up to the limit for the text in the log.
inline bool WaitForLog(const std::filesystem::path& log, const std::string& text, std::chrono::seconds limit) {
    auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        std::ifstream in(log);
        std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (all.find(text) != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

// Waits up to the limit for the process; its wait status, or -1 when it was still running
// (it is then killed).
inline int WaitFor(pid_t pid, std::chrono::seconds limit) {
    auto end = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (std::chrono::steady_clock::now() < end) {
        if (waitpid(pid, &status, WNOHANG) == pid) return status;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return -1;
}

// Plays the folder's script.txt in a long run and kills it with SIGKILL once a screenshot the
// script takes at markAt seconds of game time is logged, however slow the machine; true when
// the mark was reached and the kill ended the run.
inline bool RunScriptAndKill(const std::filesystem::path& dir, long long now, int seed, double markAt) {
    auto script = dir / "script.txt";
    auto mark = dir / "mark.png";
    std::ofstream(script, std::ios::app) << "at " << markAt << " screenshot " << mark.string() << "\n";
    pid_t pid = StartLongRun(dir, script, dir / "log.txt", now, seed);
    if (pid <= 0) return false;
    bool played = WaitForLog(dir / "log.txt", mark.filename().string(), std::chrono::seconds(180));
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    return played && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}
