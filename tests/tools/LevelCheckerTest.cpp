/*
 * Runs LevelChecker on small levels the tests write themselves and compares its reports. SetUp
 * builds a temporary data folder and points LoadingManager at it; Write then fills in level 1 and
 * its target file, and Check plays that level twice. A test must call Write before Check, and a
 * later Write replaces the earlier level.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "match3/flow/Match3Scene.h"
#include "match3/level/LoadingManager.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"
#include "tools/levelcheck/LevelChecker.h"

namespace {

class LevelCheckerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene = Match3Scene::Create();
        // The shipped target kinds and bonus patterns; the levels are the test's own.
        std::filesystem::create_directories(dir.path() / "Levels" / "Targets");
        std::filesystem::copy_file(std::string(GAME_DATA_DIR) + "/Levels/TargetEditorScriptable.json",
                                   dir.path() / "Levels" / "TargetEditorScriptable.json");
        // Without a recursive option this copies the files directly in Items, not the contents of
        // folders below it.
        std::filesystem::copy(std::string(GAME_DATA_DIR) + "/Items", dir.path() / "Items");
        LoadingManager::SetDataDir(dir.path().string());
    }
    void TearDown() override {
        // The data directory is a static setting that would outlast this test, so it is pointed
        // back at the game's own data.
        LoadingManager::SetDataDir(GAME_DATA_DIR);
        EngineFixture::TearDown();
    }

    // Level 1 of the temporary data: a rows x cols board of plain cells, entries on top, one collect target.
    void Write(int rows, int cols, int moves, int collect, const char* target = "CollectItems") {
        std::string cells;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) {
                if (!cells.empty()) cells += ",";
                // Position is column first, then row. The cell at row 0, column 1 gets [1,0], and
                // only row 0 has enterSquare set.
                cells += R"({"blocks":[{"squareType":"EmptySquare"}],"block":"EmptySquare","position":[)" +
                         std::to_string(c) + "," + std::to_string(r) + R"(],"enterSquare":)" + (r == 0 ? "true" : "false") + "}";
            }
        std::ofstream(dir.path() / "Levels" / "Level_1.json")
            << R"({"levelNum":1,"target":")" << target << R"(","limitType":"MOVES","limit":)" << moves
            << R"(,"colorLimit":4,"star1":10,"star2":20,"star3":30,"subTargetsContainers":[{"targetTemplate":"Item","count":1,"extraObject":"item_0"}],"fields":[{"maxRows":)"
            << rows << R"(,"maxCols":)" << cols << R"(,"levelSquares":[)" << cells << "]}]}";
        // The number to collect goes here; the count inside the level file stays at 1 whatever
        // collect is.
        std::ofstream(dir.path() / "Levels" / "Targets" / "TargetLevel1.json")
            << R"({"targets":[{"targetType":0,"sprites":[{"icon":"item_0","uiSprite":true}],"count":)" << collect << "}]}";
    }

    LevelChecker::Report Check() {
        // The checker is new on each call, but the runtime and level manager carry over between
        // calls in the same test.
        LevelChecker checker(*runtime, *scene.levelManager);
        return checker.Check(1, {1, 2});
    }

    TempFolder dir;
    Match3Scene scene;
};

// A level the game would skip or cannot start is an error, not a loss.
TEST_F(LevelCheckerTest, UnplayableLevelsAreErrors) {
    struct Case {
        const char* what;
        int rows, cols;
        const char* target;
        const char* error;
    } cases[] = {
        {"board over 9 x 9", 10, 9, "CollectItems", "not usable"},
        {"skipped target kind", 7, 7, "JellyBlock", "not usable"},
        {"no swap makes a match", 1, 2, "CollectItems", "no first move"},
    };
    for (const Case& c : cases) {
        Write(c.rows, c.cols, 10, 5, c.target);
        // Only the start of the error is compared, so details may follow it. The second Check runs
        // only on failure, when gtest builds the message.
        EXPECT_EQ(Check().error.rfind(c.error, 0), 0u) << c.what << ": " << Check().error;
    }
    // With the level file gone, the error must differ from that of a level that is present but
    // unusable.
    std::filesystem::remove(dir.path() / "Levels" / "Level_1.json");
    EXPECT_EQ(Check().error.rfind("not loaded", 0), 0u);
}

// Wins and losses come from the engine's own end of the level, within its limit.
TEST_F(LevelCheckerTest, WinsWithinTheLimitOnly) {
    Write(7, 7, 25, 6);
    LevelChecker::Report easy = Check();
    EXPECT_EQ(easy.error, "");
    EXPECT_EQ(easy.wins, 2);
    ASSERT_EQ(easy.left.size(), 2u);
    // Strictly between 0 and 25: each win used at least one move and finished with some to spare.
    for (int left : easy.left) {
        EXPECT_GT(left, 0);
        EXPECT_LT(left, 25);
    }
    EXPECT_TRUE(easy.hit.count("T:collect"));

    // 200 items in 2 moves on a board of 49 cells is out of reach. Both runs must still finish
    // without an error, since losing is a valid result.
    Write(7, 7, 2, 200);
    LevelChecker::Report hard = Check();
    EXPECT_EQ(hard.error, "");
    EXPECT_EQ(hard.runs, 2);
    EXPECT_EQ(hard.wins, 0);
}

}  // namespace
