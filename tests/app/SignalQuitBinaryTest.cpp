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

#include "support/LongRun.h"
#include "support/SaveFile.h"
#include "support/TempFolder.h"

namespace {

constexpr long long kNow = 1'800'000'000;

// A terminal's Ctrl+C or a service manager's stop ends a headless run through the normal quit:
// exit code 0 and the leave time of the focus-loss save, past the one written at start-up.
TEST(SignalQuitBinaryTest, TermAndIntQuitAHeadlessRunWithItsSave) {
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(strsignal(signal));
        TempFolder dir;
        ASSERT_TRUE(WriteAgreedSave(dir.path()));
        auto log = dir.path() / "log.txt";
        // The screenshot marks 14 s of game time, well past the start-up's save, however slow the machine.
        auto script = dir.path() / "script.txt";
        std::ofstream(script) << "at 14 screenshot " << (dir.path() / "mark.png").string() << "\n";
        pid_t pid = StartLongRun(dir.path(), script, log, kNow, 3);
        ASSERT_GT(pid, 0);
        bool played = WaitForLog(log, "mark.png", std::chrono::seconds(120));
        kill(pid, signal);
        int status = WaitFor(pid, std::chrono::seconds(30));
        ASSERT_TRUE(played) << "no screenshot at 14 s of game time";
        ASSERT_NE(status, -1) << "still running 30 s after the signal";
        ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
        EXPECT_EQ(WEXITSTATUS(status), 0);
        auto prefs = ReadPrefs(dir.path() / "prefs.db");
        ASSERT_TRUE(prefs.count("OfflineDate"));
        // Start-up writes about kNow + 3; the quit comes after kNow + 14.
        EXPECT_GT(std::stoll(prefs["OfflineDate"]), kNow + 10);
    }
}

}  // namespace
