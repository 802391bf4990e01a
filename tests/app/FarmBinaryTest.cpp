/*
 * Drives the game binary headless through the farm and judges each run by its printed output, the
 * prefs it saved and, in places, its screenshots. A test fills its own temporary folder with a
 * save and a timed script, runs the binary on both, and reads the results only after the process
 * has ended. The shared save starts with 60 diamonds, so a farm task that pays two must leave 62.
 * Script times are seconds of game time and depend on one another: a step placed too early meets a
 * window or an animal that has not arrived yet.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/GameBinary.h"
#include "support/SaveFile.h"
#include "support/ScreenshotCheck.h"
#include "support/TempFolder.h"

namespace {

// An agreed save with two chicken lines built, the farm open and diamonds to spend.
bool WriteFarmSave(const std::filesystem::path& dir) {
    // The agreed save has to exist before the SQL runs on it, and a failed first step skips the
    // second. Tests may add more rows afterwards, since INSERT OR REPLACE lets a later value win.
    return WriteAgreedSave(dir) && ExecOnSave(dir,
                                              "INSERT OR REPLACE INTO prefs VALUES('1_Floor_1','int',5);"
                                              "INSERT OR REPLACE INTO prefs VALUES('1_Floor_2','int',2);"
                                              "INSERT OR REPLACE INTO prefs VALUES('FeaturesOpenID','int',8);"
                                              "INSERT OR REPLACE INTO prefs VALUES('Diamond','string','60');");
}

// Opens the database anew on each call, so it shows what the finished run left behind. A missing
// key gives an empty string, which makes a comparison fail with a readable message.
std::string Saved(const std::filesystem::path& dir, const std::string& key) {
    auto prefs = ReadPrefs(dir / "prefs.db");
    auto it = prefs.find(key);
    return it == prefs.end() ? "" : it->second;
}

TEST(FarmBinaryTest, ANewcomerBuildsTheRoadAPenAndHiresAWorkerWhoSells) {
    TempFolder dir;
    ASSERT_TRUE(WriteFarmSave(dir.path()));
    auto shot = (dir.path() / "farm.png").string();
    // Clicked three times a second apart, once per road stage, which is where the 3 expected in
    // Farm_1_Decoration_Road comes from. The pen is clicked only after that.
    const std::string lock = "FactoryScene/FarmLock_1/panel/Canvas/btnUpgrade";
    // The stream is a temporary, so the script is flushed and closed at the end of this statement,
    // before the binary opens it.
    std::ofstream(dir.path() / "script.txt")
        << "at 3.9 click WorldTipWindow/Root/NewWorld/BG/btnOK\n"
           "at 4 click MainWindow/Root/Top/Left/btnFarmBuild\n"
           "at 6 click " + lock + "\nat 7 click " + lock + "\nat 8 click " + lock + "\n"
           "at 10 click FactoryScene/FarmPen_Chicken/panel/unlockUI_farmBuild_animal/Canvas/Btns/btnUpgrade\n"
           "at 11 click FarmUpgradeWindow/Root/BG/btnHire\n"
           "at 12 click FarmWindow/Root/btnFarmer\n"
           "at 13 click FarmerUpgradeWindow/Root/BG/managerBG/managers/layout/farmerUpgrade_1/BG/Btns/btnUpgrade\n"
           "at 110 screenshot " + shot + "\n"
           "at 111 quit\n";
    int code = -1;
    std::string out = RunBinary("--headless --seconds 120 --save-dir " + dir.path().string() + " --script " +
                                    (dir.path() / "script.txt").string(),
                                code);
    ASSERT_EQ(code, 0) << out;
    EXPECT_EQ(out.find("click "), std::string::npos) << out;  // every click resolved
    EXPECT_EQ(Saved(dir.path(), "Farm_1_Decoration_Road"), "3");
    EXPECT_EQ(Saved(dir.path(), "1_FarmAnimal_1_Lv"), "1");
    EXPECT_EQ(Saved(dir.path(), "Farm_1_AI_1_Lv"), "1");
    std::string cash = Saved(dir.path(), "Farm_1_Reward_Cash");
    // std::stod throws on an empty string, so a missing key has to stop the test here.
    ASSERT_FALSE(cash.empty());
    EXPECT_GT(std::stod(cash), 0);  // a job was paid into the pile at the sale point
    // The farm's grass fills the lower half of the picture.
    Surface s = LoadRgba(shot.c_str());
    ASSERT_TRUE(s);
    EXPECT_GT(Share(s.get(), {200, 1150, 350, 120}, {0x9F, 0xE0, 0x5F, 255}, 50), 0.5);
}

// The farm task after five minutes of play: the egg game swiped to its thirty eggs, the
// reward collected and the farm shown again.
TEST(FarmBinaryTest, TheEggTaskIsPlayedBySwipesAndPaysTwoDiamonds) {
    TempFolder dir;
    // Writes the finished road and the first pen straight into the save, so the script can skip
    // building and go directly to the task.
    ASSERT_TRUE(WriteFarmSave(dir.path()) &&
                ExecOnSave(dir.path(), "INSERT OR REPLACE INTO prefs VALUES('Farm_1_Decoration_Road','int',3);"
                                       "INSERT OR REPLACE INTO prefs VALUES('1_FarmAnimal_1_Lv','int',1);"));
    // The farm is entered at 4 and the task button pressed at 304, which gives the five minutes.
    // The swipes start every 0.7 s and last 0.5 s, so they never overlap. They alternate direction
    // and step down 60 pixels a row; every other pass is shifted by 30, so its rows fall between
    // those of the pass before. The last one ends at 330, ahead of the reward click at 333.
    std::ofstream(dir.path() / "script.txt")
        << "at 4 click MainWindow/Root/Top/Left/btnFarmBuild\n"
           "at 304 click FarmWindow/Root/btnTip\n"
           "at 306 click FarmTaskWindow/Root/BG/btnStart\n"
           "at 308.50 drag 60 330 690 330 0.5\n"
           "at 309.20 drag 690 390 60 390 0.5\n"
           "at 309.90 drag 60 450 690 450 0.5\n"
           "at 310.60 drag 690 510 60 510 0.5\n"
           "at 311.30 drag 60 570 690 570 0.5\n"
           "at 312.00 drag 690 630 60 630 0.5\n"
           "at 312.70 drag 60 300 690 300 0.5\n"
           "at 313.40 drag 690 360 60 360 0.5\n"
           "at 314.10 drag 60 420 690 420 0.5\n"
           "at 314.80 drag 690 480 60 480 0.5\n"
           "at 315.50 drag 60 540 690 540 0.5\n"
           "at 316.20 drag 690 600 60 600 0.5\n"
           "at 316.90 drag 60 330 690 330 0.5\n"
           "at 317.60 drag 690 390 60 390 0.5\n"
           "at 318.30 drag 60 450 690 450 0.5\n"
           "at 319.00 drag 690 510 60 510 0.5\n"
           "at 319.70 drag 60 570 690 570 0.5\n"
           "at 320.40 drag 690 630 60 630 0.5\n"
           "at 321.10 drag 60 300 690 300 0.5\n"
           "at 321.80 drag 690 360 60 360 0.5\n"
           "at 322.50 drag 60 420 690 420 0.5\n"
           "at 323.20 drag 690 480 60 480 0.5\n"
           "at 323.90 drag 60 540 690 540 0.5\n"
           "at 324.60 drag 690 600 60 600 0.5\n"
           "at 325.30 drag 60 330 690 330 0.5\n"
           "at 326.00 drag 690 390 60 390 0.5\n"
           "at 326.70 drag 60 450 690 450 0.5\n"
           "at 327.40 drag 690 510 60 510 0.5\n"
           "at 328.10 drag 60 570 690 570 0.5\n"
           "at 328.80 drag 690 630 60 630 0.5\n"
           "at 329.50 drag 60 300 690 300 0.5\n"
           "at 333 click FarmRewardWindow/Root/BG/btnDiamond\n"
           "at 335 quit\n";
    int code = -1;
    std::string out = RunBinary("--headless --seconds 340 --save-dir " + dir.path().string() + " --script " +
                                    (dir.path() / "script.txt").string(),
                                code);
    ASSERT_EQ(code, 0) << out;
    EXPECT_NE(out.find("farm game Chicken reached its goal"), std::string::npos) << out;
    EXPECT_EQ(out.find("click "), std::string::npos) << out;  // every click resolved
    EXPECT_EQ(Saved(dir.path(), "Diamond"), "62");
}

// A farm task of the pen given beside the chickens, the seed picking that pen's game; the
// game played by the script's lines, the reward collected.
std::string PlayTask(const TempFolder& dir, int pen, const std::string& lines, double end) {
    // A failed setup returns a text without the goal message, so the caller's check for that
    // message fails.
    if (!WriteFarmSave(dir.path()) ||
        !ExecOnSave(dir.path(), "INSERT OR REPLACE INTO prefs VALUES('Farm_1_Decoration_Road','int',3);"
                                "INSERT OR REPLACE INTO prefs VALUES('1_FarmAnimal_1_Lv','int',1);"
                                "INSERT OR REPLACE INTO prefs VALUES('1_FarmAnimal_" + std::to_string(pen) + "_Lv','int',1);")) {
        return "no save";
    }
    // The end time follows the lines directly, so each line must close with its own newline. With
    // end 323 the reward is clicked at 323, the script quits at 325 and the run's limit is 328,
    // leaving the quit time to take effect.
    std::ofstream(dir.path() / "script.txt")
        << "at 3.9 click WorldTipWindow/Root/NewWorld/BG/btnOK\n"
           "at 4 click MainWindow/Root/Top/Left/btnFarmBuild\n"
           "at 304 click FarmWindow/Root/btnTip\n"
           "at 306 click FarmTaskWindow/Root/BG/btnStart\n"
        << lines << "at " << end << " click FarmRewardWindow/Root/BG/btnDiamond\nat " << end + 2 << " quit\n";
    int code = -1;
    // The fixed seed decides which game is offered. If the game draws its random numbers
    // differently, another game may come up and the callers' drags and goal messages no longer
    // fit.
    std::string out = RunBinary("--headless --seed 2 --seconds " + std::to_string(end + 5) + " --save-dir " +
                                    dir.path().string() + " --script " + (dir.path() / "script.txt").string(),
                                code);
    // A bad exit code is put in front of the output, so it appears in the text the callers print
    // when a check fails.
    return code == 0 ? out : "exit " + std::to_string(code) + "\n" + out;
}

// Ten pulls fill two buckets. Pulls 0 to 4 start at 308 to 312.8; pull 5 would start at 314 but is
// moved to 314.6 for the bucket change, and the last starts at 319.4, well before the reward click
// at 323.
TEST(FarmBinaryTest, TheMilkTaskIsPlayedByDownwardDragsAndPaysTwoDiamonds) {
    TempFolder dir;
    std::string lines;
    // Five pulls a bucket; the full bucket's change takes a moment before the next.
    for (int k = 0; k < 10; ++k) lines += "at " + std::to_string(308 + 1.2 * k + (k >= 5 ? 0.6 : 0)) + " drag 375 480 375 900 0.3\n";
    std::string out = PlayTask(dir, 2, lines, 323);
    EXPECT_NE(out.find("farm game Cow reached its goal"), std::string::npos) << out;
    EXPECT_EQ(out.find("click "), std::string::npos) << out;
    EXPECT_EQ(Saved(dir.path(), "Diamond"), "62");
}

// Each sweep moves the clipper along a row of wool: twice the finger's move in screen shares.
TEST(FarmBinaryTest, TheShearingTaskIsPlayedByDragsOverTheWoolAndPaysTwoDiamonds) {
    TempFolder dir;
    const float w = 750, h = 1334;
    // Clipper targets in the game's own units with y pointing up, walked back and forth from the
    // lowest row of wool to the highest.
    const std::pair<float, float> rows[] = {{-0.65f, 1.01f}, {0.65f, 1.01f}, {0.65f, 1.31f}, {-0.65f, 1.31f},
                                            {-0.65f, 1.61f}, {0.65f, 1.61f}, {0.5f, 1.81f},  {-0.5f, 1.81f}};
    std::string lines;
    double t = 307.5;
    // Where the clipper is taken to start. It is not reset between sheep, so the second sheep's
    // first sweep leaves from the last point of the first, (-0.5, 1.81).
    std::pair<float, float> at{0.0f, 1.39f};
    for (int sheep = 0; sheep < 2; ++sheep) {
        for (const auto& to : rows) {
            // Turns a clipper move into finger pixels, with y negated because screen y grows
            // downwards. The first move, (0, 1.39) to (-0.65, 1.01), gives px = -243.75 and py =
            // 253.46.
            float px = (to.first - at.first) * w / 2, py = -(to.second - at.second) * h / 2;
            // Centres the drag on (375, 700) so that long sweeps stay on the screen; the first one
            // runs from about (497, 573) to (253, 827).
            float x0 = 375 - px / 2, y0 = 700 - py / 2;
            lines += "at " + std::to_string(t) + " drag " + std::to_string(x0) + " " + std::to_string(y0) + " " +
                     std::to_string(x0 + px) + " " + std::to_string(y0 + py) + " 0.6\n";
            // A drag without movement holds the finger down from 0.7 to 1.0 s after the sweep
            // began, and the next sweep starts at 1.1.
            lines += "at " + std::to_string(t + 0.7) + " drag 375 700 375 700 0.3\n";  // the clipper catches up
            at = to;
            t += 1.1;
        }
        t += 2.2;  // the shorn sheep walks off and the next walks in
    }
    // By now t is 329.5, with the wait after the second sheep included, so the reward is clicked
    // at 331.
    std::string out = PlayTask(dir, 3, lines, t + 1.5);
    EXPECT_NE(out.find("farm game Sheep reached its goal"), std::string::npos) << out;
    EXPECT_EQ(out.find("click "), std::string::npos) << out;
    EXPECT_EQ(Saved(dir.path(), "Diamond"), "62");
}

// Pixels that differ between two screenshots within a rectangle, as a share of it.
double Changed(SDL_Surface* a, SDL_Surface* b, SDL_Rect r) {
    // The rectangle must be non-empty and lie inside both surfaces, as nothing is clipped.
    int changed = 0;
    for (int y = r.y; y < r.y + r.h; ++y) {
        for (int x = r.x; x < r.x + r.w; ++x) {
            // Rows are stepped by pitch because a surface may pad them, and four bytes per pixel
            // are assumed, as LoadRgba's surfaces are used here.
            auto* pa = static_cast<Uint8*>(a->pixels) + y * a->pitch + x * 4;
            auto* pb = static_cast<Uint8*>(b->pixels) + y * b->pitch + x * 4;
            // Sums the differences of the first three channels and ignores the fourth. Differences
            // of 10, 10 and 10 do not count as a change; 11, 10 and 10 do.
            changed += std::abs(pa[0] - pb[0]) + std::abs(pa[1] - pb[1]) + std::abs(pa[2] - pb[2]) > 30;
        }
    }
    return static_cast<double>(changed) / (r.w * r.h);
}

// The book opened from the farm window on its page of recorded chickens; a cell opens the
// preview, and a drag across it turns the model.
TEST(FarmBinaryTest, TheBookOpensOnItsPageAndTheDraggedPreviewTurns) {
    TempFolder dir;
    std::string records;
    // Records animals 1, 3 and 5 in slots 1, 2 and 3. Only the first pair names its type, which
    // settles the element type for the whole list.
    for (auto [slot, id] : {std::pair{1, 1}, {2, 3}, {3, 5}}) {
        records += "INSERT OR REPLACE INTO prefs VALUES('Chicken_FarmBookState_" + std::to_string(slot) + "','int',2);"
                   "INSERT OR REPLACE INTO prefs VALUES('Chicken_FarmBookAnimalID_" + std::to_string(slot) + "','int'," +
                   std::to_string(id) + ");";
    }
    ASSERT_TRUE(WriteFarmSave(dir.path()) &&
                ExecOnSave(dir.path(), "INSERT OR REPLACE INTO prefs VALUES('Farm_1_Decoration_Road','int',3);"
                                       "INSERT OR REPLACE INTO prefs VALUES('1_FarmAnimal_1_Lv','int',1);" + records));
    auto shot = [&](const char* name) { return (dir.path() / name).string(); };
    const std::string book = "FarmWindow/Root/FarmBook/bookBg/";
    // The order matters: show.png is taken at 8.5, before the drag, and turned.png at 10, after it
    // ends at 9.5, so the two differ by the turn. The drag stays inside the preview area compared
    // below.
    std::ofstream(dir.path() / "script.txt")
        << "at 3.9 click WorldTipWindow/Root/NewWorld/BG/btnOK\n"
           "at 4 click MainWindow/Root/Top/Left/btnFarmBuild\n"
           "at 6 click " << book << "iconBg\n"
           "at 7 screenshot " << shot("open.png") << "\n"
           "at 7.5 click " << book << "animalsBg/animals/item1/bg\n"
           "at 8.5 screenshot " << shot("show.png") << "\n"
           "at 9 drag 150 600 600 600 0.5\n"
           "at 10 screenshot " << shot("turned.png") << "\n"
           "at 10.5 quit\n";
    int code = -1;
    std::string out = RunBinary("--headless --seconds 12 --save-dir " + dir.path().string() + " --script " +
                                    (dir.path() / "script.txt").string(),
                                code);
    ASSERT_EQ(code, 0) << out;
    EXPECT_EQ(out.find("click "), std::string::npos) << out;
    Surface open = LoadRgba(shot("open.png").c_str()), show = LoadRgba(shot("show.png").c_str()),
            turned = LoadRgba(shot("turned.png").c_str());
    ASSERT_TRUE(open && show && turned);
    const SDL_Color page{242, 220, 168, 255};
    EXPECT_GT(Share(open.get(), {40, 820, 670, 400}, page, 12), 0.5);   // the open page
    EXPECT_GT(Share(show.get(), {110, 360, 530, 510}, page, 12), 0.5);  // the preview's stage
    // The model covers only part of the stage, so the bar is low: 2% of 530 x 510 is 5,406 pixels.
    EXPECT_GT(Changed(show.get(), turned.get(), {110, 360, 530, 510}), 0.02);
}

}  // namespace
