/*
 * Starts the game binary with chosen flags and judges it by what it leaves behind: exit code,
 * printed log and the rows of prefs.db. A typical test seeds a save in the fixture's own folder,
 * writes a script file if it needs timed input, runs the game to its end, and only then reads the
 * save back. The seeding has to come before the run, because a save without the agreement starts
 * with the privacy text instead of play. The script parser is also tested directly at the end,
 * without starting the game.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <ctime>
#include <iterator>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "app/Script.h"
#include "engine/store/SqlitePrefStore.h"
#include "support/GameBinary.h"
#include "support/SaveFile.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// The exit code stays -1 until a run fills it in, so a result that was never filled cannot pass
// for the codes 0, 1 or 2 the tests expect.
struct RunResult {
    int exitCode = -1;
    std::string output;
};

// RunBinary hands back the printed text and sets the exit code through its second argument. Tests
// that need a launcher in front of the command call RunBinary directly.
RunResult RunGame(const std::string& args) {
    RunResult result;
    result.output = RunBinary(args, result.exitCode);
    return result;
}


// The game time printed on the first log line containing the text; -1 when absent.
double LoggedAt(const std::string& output, const std::string& text) {
    // Finds the text first, then steps back to the start of its line, where the time stands. A
    // line such as "[I 2.00] ..." gives 2.0: one character after the bracket is skipped, then the
    // number is read. If the prefix has another shape, sscanf stores nothing and t stays -1, the
    // same answer as for absent text.
    auto pos = output.find(text);
    if (pos == std::string::npos) return -1;
    auto lineStart = output.rfind('\n', pos);
    lineStart = lineStart == std::string::npos ? 0 : lineStart + 1;
    double t = -1;
    std::sscanf(output.c_str() + lineStart, "[%*c %lf]", &t);
    return t;
}

class GameBinaryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep tests that run at the same time out of each
        // other's folders. A folder left by an earlier process with the same id is cleared before
        // use.
        dir = fs::temp_directory_path() / ("eggfactory-e2e-" + std::to_string(getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void SeedAgreement() { ASSERT_TRUE(WriteAgreedSave(dir)); }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(GameBinaryTest, HeadlessStartUpLogsInOrderAndSavesTheFreshInstallKeys) {
    SeedAgreement();
    // The start time is a whole multiple of 86,400, so the game clock begins at midnight UTC. The
    // second run below starts 3,600 seconds later, still on the same UTC day.
    auto run = RunGame("--headless --seconds 8 --now 1797465600 --save-dir " + dir.string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(LoggedAt(run.output, " TavoFrameWork Version:0.1.3"), 0.0);
    double json = LoggedAt(run.output, " Launch JsonCallback......");
    double initLogic = LoggedAt(run.output, " Launch InitLogic......");
    double complete = LoggedAt(run.output, "LoadingComplete");
    EXPECT_NEAR(json, 2.0, 0.05);
    // An absent line reads as -1, so this also fails when InitLogic was never logged; the lower
    // bound of 3.0 does the same for LoadingComplete.
    EXPECT_GT(initLogic, json);
    EXPECT_GE(complete, 3.0);
    EXPECT_GE(complete, initLogic);
    // The two basic tables at once on the first frame, the other 23 after the wait, in order.
    EXPECT_LT(LoggedAt(run.output, "LoadTable:<units> end !!! cnt:"), 0.1);
    // The world table must also come no earlier than the JSON callback, so an absent language
    // line, read as -1, fails this comparison.
    EXPECT_LT(LoggedAt(run.output, "LoadTable:<world> end"), LoggedAt(run.output, "LoadTable:<language> end"));
    // The 0.001 lets the table finish on the same frame as the callback, with the same printed
    // time.
    EXPECT_GT(LoggedAt(run.output, "LoadTable:<world> end"), json - 0.001);
    // The two phrases report a parse error and wrongly filled-in data; neither may appear for the
    // shipped tables.
    EXPECT_EQ(run.output.find("解析错误"), std::string::npos);
    EXPECT_EQ(run.output.find("数据填写错误"), std::string::npos);

    auto prefs = ReadPrefs(dir / "prefs.db");
    EXPECT_EQ(prefs["CountMinute"], "0");
    // Cutting at the first space keeps only the time of day, so the check does not depend on how
    // the date is written. A value with no space makes substr throw, which gtest reports as a
    // failure.
    EXPECT_EQ(prefs["LAST_DATE_TIME"].substr(prefs["LAST_DATE_TIME"].find(' ')), " 12:00:00 AM");
    // Indexing the map gives an empty string for a key that is not there, so this catches a
    // missing key as well as an empty value.
    EXPECT_FALSE(prefs["FirstGameDate"].empty());

    // A second run reads them back unchanged.
    auto again = RunGame("--headless --seconds 8 --now 1797469200 --save-dir " + dir.string());
    ASSERT_EQ(again.exitCode, 0) << again.output;
    auto after = ReadPrefs(dir / "prefs.db");
    for (const char* key : {"CountMinute", "FirstGameDate", "LAST_DATE_TIME"}) EXPECT_EQ(after[key], prefs[key]) << key;
}

// Flags and script lines that cannot be played stop the run before it starts, with exit code 2.
TEST_F(GameBinaryTest, BadFlagsAndScriptsExitWithCodeTwo) {
    const std::string missingFolder = (dir / "missing" / "shot.png").string();
    // The first flag lacks its value and the second is unknown; the others are well formed but out
    // of range. A step of 0.5 is refused here while 0.1 is accepted by the game clock test below,
    // so the largest allowed step lies between them.
    for (const char* flags : {"--frames", "--bogus", "--step 0", "--step 0.5 --frames 1", "--step 1e9 --frames 1"}) {
        EXPECT_EQ(RunGame("--headless " + std::string(flags)).exitCode, 2) << flags;
    }
    EXPECT_EQ(RunGame("--headless --script " + (dir / "missing.txt").string()).exitCode, 2);
    // The missing folder is noticed before play starts, hence code 2. A path that passes this
    // check but fails when written gives code 1 in the next test.
    auto shot = RunGame("--headless --frames 1 --save-dir " + dir.string() + " --screenshot " + missingFolder);
    EXPECT_EQ(shot.exitCode, 2);
    EXPECT_NE(shot.output.find("its folder is missing or read-only"), std::string::npos) << shot.output;
    struct Case {
        std::string line, error;
    };
    for (const Case& c : {Case{"at 1 dance", "unknown verb 'dance'"}, Case{"at 1 tap abc def", "'abc' is not a number"},
                          Case{"at 1 drag 1 2 3 4 soon", "'soon' is not a number"},
                          Case{"at 1 screenshot " + missingFolder, "cannot write '" + missingFolder + "'"}}) {
        std::ofstream(dir / "bad.txt") << "at 0.5 focus lost\n" << c.line << "\n";
        auto bad = RunGame("--headless --save-dir " + dir.string() + " --script " + (dir / "bad.txt").string());
        EXPECT_EQ(bad.exitCode, 2) << c.line;
        EXPECT_NE(bad.output.find("script line 2: " + c.error), std::string::npos) << bad.output;
    }
    EXPECT_EQ(RunGame("--help").exitCode, 0);
}

// A screenshot or a layout the run cannot write (here the path is a folder) fails the run: exit code 1.
TEST_F(GameBinaryTest, AScreenshotOrLayoutThatCannotBeWrittenFailsTheRun) {
    SeedAgreement();
    // A folder with the picture's name gets past the check at start, since its parent exists, and
    // fails only when the picture is written.
    fs::create_directories(dir / "taken.png");
    std::ofstream(dir / "s.txt") << "at 1 screenshot " << (dir / "taken.png").string() << "\n";
    auto scripted = RunGame("--headless --seconds 2 --save-dir " + dir.string() + " --script " + (dir / "s.txt").string());
    EXPECT_EQ(scripted.exitCode, 1) << scripted.output;
    EXPECT_NE(scripted.output.find("taken.png failed"), std::string::npos) << scripted.output;
    // The same failure through the flag instead of a script line.
    auto last = RunGame("--headless --frames 2 --save-dir " + dir.string() + " --screenshot " + (dir / "taken.png").string());
    EXPECT_EQ(last.exitCode, 1) << last.output;
    // A layout report likewise.
    std::ofstream(dir / "s.txt") << "at 1 layout " << (dir / "taken.png").string() << "\n";
    auto layout = RunGame("--headless --seconds 2 --save-dir " + dir.string() + " --script " + (dir / "s.txt").string());
    EXPECT_EQ(layout.exitCode, 1) << layout.output;
    EXPECT_NE(layout.output.find("layout " + (dir / "taken.png").string() + " failed"), std::string::npos)
        << layout.output;
}

// A session whose shipped tables did not all load (no data folder at all, or one table gone)
// plays from memory and says so; the save is as it was, for the next good start.
TEST_F(GameBinaryTest, BrokenDataLeavesTheSaveAsItWas) {
    TempFolder oneMissing;
    for (const auto& entry : fs::directory_iterator(GAME_DATA_DIR)) {
        // Everything except refdata is linked as it is. Linking refdata whole would bring
        // mission.txt along, so that folder is made for real and its tables are linked one by one.
        if (entry.path().filename() != "refdata") fs::create_symlink(entry.path(), oneMissing.path() / entry.path().filename());
    }
    fs::create_directories(oneMissing.path() / "refdata");
    for (const auto& table : fs::directory_iterator(fs::path(GAME_DATA_DIR) / "refdata")) {
        if (table.path().filename() != "mission.txt") {
            fs::create_symlink(table.path(), oneMissing.path() / "refdata" / table.path().filename());
        }
    }
    struct Case {
        fs::path data;
        // Whether the player's tip about missing data must appear in the log: absent with no data
        // at all, present with one table gone.
        bool mainScreen;
    };
    for (const Case& c : {Case{dir / "no-data", false}, Case{oneMissing.path(), true}}) {
        SCOPED_TRACE(c.data.string());
        fs::path save = dir / "save";
        // Each case gets a new save, so the first run cannot affect the second.
        fs::remove_all(save);
        ASSERT_TRUE(WriteAgreedSave(save));
        ASSERT_TRUE(ExecOnSave(save, "INSERT INTO prefs VALUES('CurWorldID','int',100);"
                                     "INSERT INTO prefs VALUES('MissionDataID_0','int',1);"));
        // Read after the extra rows are in, so the comparison after the run covers them too and
        // catches added, removed and changed keys alike.
        auto before = ReadPrefs(save / "prefs.db");
        auto run = RunGame("--headless --seconds 8 --now 1797465600 --data-dir " + c.data.string() + " --save-dir " +
                           save.string());
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_NE(run.output.find("is kept in memory only, and the save is left as it was"), std::string::npos)
            << run.output;
        EXPECT_EQ(ReadPrefs(save / "prefs.db"), before);
        bool told = run.output.find("Tip:Some of the game's data could not be loaded") != std::string::npos;
        EXPECT_EQ(told, c.mainScreen) << run.output;
    }
}

TEST_F(GameBinaryTest, ScriptedQuitAndFocusLossSaveBeforeExit) {
    SeedAgreement();
    // The quit at 9 comes well before the 60-second limit, so the script is what ends this run.
    std::ofstream(dir / "s.txt") << "# focus, then quit\nat 7 focus lost\nat 7.5 focus gained\nat 9 quit\n";
    auto run = RunGame("--headless --seconds 60 --save-dir " + dir.string() + " --script " + (dir / "s.txt").string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("LoadingComplete"), std::string::npos);
    EXPECT_TRUE(fs::exists(dir / "prefs.db"));
}

// Without --now a headless run's game clock starts at the real time and runs with the frames:
// ten simulated minutes in a fast run put the saved leave time ten minutes ahead.
TEST_F(GameBinaryTest, HeadlessGameClockFollowsTheFramesWithoutNow) {
    SeedAgreement();
    // The real time is taken on both sides of the run because its exact start inside that span is
    // unknown.
    auto before = static_cast<long long>(std::time(nullptr));
    auto run = RunGame("--headless --seconds 600 --step 0.1 --save-dir " + dir.string());
    auto after = static_cast<long long>(std::time(nullptr));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    long long left = std::stoll(ReadPrefs(dir / "prefs.db")["OfflineDate"]);
    // 600 simulated seconds with a second of slack at each end for whole-second rounding. With
    // before = 1000 and after = 1003, a leave time from 1599 to 1604 passes.
    EXPECT_GE(left, before + 599);
    EXPECT_LE(left, after + 601);
}

TEST_F(GameBinaryTest, HelpListsEveryScriptVerbWithItsForm) {
    auto help = RunGame("--help");
    ASSERT_EQ(help.exitCode, 0);
    for (const char* form : {"at SECONDS click WINDOW/PATH/TO/BUTTON", "at SECONDS tap X Y",
                             "at SECONDS drag X0 Y0 X1 Y1 SECONDS", "at SECONDS screenshot FILE.png",
                             "at SECONDS layout FILE.json", "at SECONDS focus lost|gained", "at SECONDS quit"}) {
        EXPECT_NE(help.output.find(form), std::string::npos) << form;
    }
}

// A good save in a folder the game may read but not write: the player goes on from it (no
// privacy text again), is told once that progress will not be kept, and the file is untouched.
TEST_F(GameBinaryTest, AReadOnlySaveFolderKeepsTheProgressAndSaysSoOnce) {
    SeedAgreement();
    ASSERT_TRUE(ExecOnSave(dir, "INSERT OR REPLACE INTO prefs VALUES('1_Floor_1','int',5);"
                                "INSERT OR REPLACE INTO prefs VALUES('Gold','string','5000');"));
    // Compares raw bytes rather than rows, so even a rewrite that keeps the same values would
    // show.
    auto read = [&] {
        std::ifstream in(dir / "prefs.db", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    std::string before = read();
    fs::permissions(dir / "prefs.db", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // The execute bits stay so that files inside can still be opened. Without the write bit
    // nothing can be created beside the database, which includes SQLite's journal.
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                             fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    // Root writes everywhere: the game runs as nobody then, when nobody may run it here.
    std::string launcher = geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups env HOME=/tmp " : "";
    int code = -1;
    if (!launcher.empty()) {
        // A harmless trial run: it fails if setpriv is not there or the other user cannot reach
        // the binary, and the test is then skipped instead of failed.
        RunBinary("--help", code, launcher);
        if (code != 0) {
            // The skip leaves the test at once, but TearDown still runs and needs write permission
            // to delete the folder's contents.
            fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
            GTEST_SKIP() << "the game cannot be run as another user here";
        }
    }
    std::string out = RunBinary("--headless --seconds 6 --save-dir " + dir.string(), code, launcher);
    // Restored before the first assertion, which may return early, so TearDown can always empty
    // the folder.
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
    ASSERT_EQ(code, 0) << out;
    EXPECT_NE(out.find("已经同意隐私协议"), std::string::npos) << out;
    EXPECT_EQ(out.find("显示隐私协议"), std::string::npos);
    auto count = [&](const std::string& text) {
        int n = 0;
        for (auto at = out.find(text); at != std::string::npos; at = out.find(text, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count("cannot be written ("), 1) << out;
    EXPECT_EQ(count("Tip:The save folder cannot be written: progress will not be kept"), 1) << out;
    EXPECT_EQ(read(), before);
    // Only prefs.db may remain: no journal, temporary file or second save.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

// A second copy of the game, started while another holds the save: it plays from memory, tells
// the player once that its progress will not be kept, and leaves the save as the first copy has it.
TEST_F(GameBinaryTest, ASecondCopySaysOnceThatTheSaveIsInUse) {
    SeedAgreement();
    // This store plays the first copy and stays open in the test process for the whole run of the
    // second.
    auto first = eng::SqlitePrefStore::Open(dir);
    // A store that had fallen back to memory would not be holding the save, and the run below
    // would prove nothing.
    ASSERT_TRUE(first->persistent());
    first->SetInt("1_Floor_1", 5);
    first->Commit();
    // The second copy starts from nothing: it asks for the agreement again.
    const fs::path script = dir.string() + ".script";
    std::ofstream(script) << "at 3 click FirstStartTip/Root/btnAgree\n";
    int code = -1;
    std::string out = RunBinary("--headless --seconds 8 --script " + script.string() + " --save-dir " + dir.string(), code);
    fs::remove(script);
    ASSERT_EQ(code, 0) << out;
    auto count = [&](const std::string& text) {
        int n = 0;
        for (auto at = out.find(text); at != std::string::npos; at = out.find(text, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count("is in use by another running copy of the game ("), 1) << out;
    EXPECT_EQ(count("Tip:The save is in use by another running copy of the game: progress will not be kept"), 1)
        << out;
    EXPECT_EQ(first->GetInt("1_Floor_1"), 5);
    // The store is let go before the file is read, so the value checked is the one left on disk
    // once the first copy is gone.
    first.reset();
    EXPECT_EQ(ReadPrefs(dir / "prefs.db").at("1_Floor_1"), "5");
}

TEST(ScriptTest, ParsesTimedActionsAndRejectsBadLines) {
    std::string error;
    // The lines are deliberately out of time order, with a blank line and a note between them.
    // Due(1.5) must return focus and then tap, sorted by time and including the action at exactly
    // 1.5.
    auto script = Script::Parse("at 2 quit\n\n# note\nat 1 focus lost\nat 1.5 tap 10 20\n", error);
    ASSERT_TRUE(script) << error;
    auto due = script->Due(1.5);
    ASSERT_EQ(due.size(), 2u);
    EXPECT_EQ(due[0].verb, "focus");
    EXPECT_EQ(due[1].args, (std::vector<std::string>{"10", "20"}));
    EXPECT_FALSE(script->Finished());
    // Actions already handed out do not come back: of the three, only the quit at 2 is left.
    EXPECT_EQ(script->Due(5).size(), 1u);
    EXPECT_TRUE(script->Finished());

    // Covers a missing or unreadable time, a negative time, a wrong word, too few numbers, a
    // non-number, an infinite duration and a picture path whose folder does not exist.
    for (const char* bad : {"quit", "at x quit", "at 1 focus sideways", "at 1 tap 3", "at -1 quit", "at 1 tap 3 y",
                            "at 1 drag 1 2 3 4 inf", "at 1 screenshot /proc/no-such-folder/x.png"}) {
        EXPECT_FALSE(Script::Parse(bad, error)) << bad;
    }
}

}  // namespace
