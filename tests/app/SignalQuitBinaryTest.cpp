#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "support/SaveFile.h"
#include "support/TempFolder.h"

namespace {

constexpr long long kNow = 1'800'000'000;

// Starts a headless run far longer than the test on the save folder, its output to the log; its pid.
pid_t StartLongRun(const std::filesystem::path& dir, const std::filesystem::path& log) {
    std::string now = std::to_string(kNow);
    std::string saveDir = dir.string();
    pid_t pid = fork();
    if (pid != 0) return pid;
    if (!freopen(log.c_str(), "w", stdout) || dup2(fileno(stdout), STDERR_FILENO) < 0) _exit(127);
    execl(GAME_BINARY, GAME_BINARY, "--headless", "--seconds", "10000000", "--now", now.c_str(), "--seed", "3",
          "--save-dir", saveDir.c_str(), static_cast<char*>(nullptr));
    _exit(127);
}

// Waits up to the limit for the text in the log.
bool WaitForLog(const std::filesystem::path& log, const std::string& text, std::chrono::seconds limit) {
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
int WaitFor(pid_t pid, std::chrono::seconds limit) {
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

// A terminal's Ctrl+C or a service manager's stop ends a headless run through the normal quit:
// exit code 0 and the leave time of the focus-loss save, past the one written at start-up.
TEST(SignalQuitBinaryTest, TermAndIntQuitAHeadlessRunWithItsSave) {
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(strsignal(signal));
        TempFolder dir;
        ASSERT_TRUE(WriteAgreedSave(dir.path()));
        auto log = dir.path() / "log.txt";
        pid_t pid = StartLongRun(dir.path(), log);
        ASSERT_GT(pid, 0);
        bool loaded = WaitForLog(log, "LoadingComplete", std::chrono::seconds(60));
        if (loaded) std::this_thread::sleep_for(std::chrono::seconds(3));
        kill(pid, signal);
        int status = WaitFor(pid, std::chrono::seconds(5));
        ASSERT_TRUE(loaded) << "no LoadingComplete";
        ASSERT_NE(status, -1) << "still running 5 s after the signal";
        ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
        EXPECT_EQ(WEXITSTATUS(status), 0);
        auto prefs = ReadPrefs(dir.path() / "prefs.db");
        ASSERT_TRUE(prefs.count("OfflineDate"));
        // Start-up writes about kNow + 3; three wall seconds run far more game time even in a
        // sanitizer build.
        EXPECT_GT(std::stoll(prefs["OfflineDate"]), kNow + 10);
    }
}

}  // namespace
