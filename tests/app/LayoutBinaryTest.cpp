#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/SaveFile.h"
#include "support/ScriptedRun.h"
#include "support/TempFolder.h"

namespace {

struct Element {
    std::string path, kind, window;
    double x, y, w, h;
};

std::vector<Element> ReadLayout(const std::filesystem::path& file) {
    std::vector<Element> all;
    std::ifstream in(file);
    if (!in) return all;
    for (const auto& e : nlohmann::json::parse(in, nullptr, false)) {
        const auto& r = e["rect"];
        all.push_back({e["path"], e["kind"], e["window"], r[0], r[1], r[2], r[3]});
    }
    return all;
}

bool Within(const std::string& path, const std::string& ancestor) {
    return path.size() > ancestor.size() && path.compare(0, ancestor.size(), ancestor) == 0 &&
           path[ancestor.size()] == '/';
}

// Buttons and texts; the floating gains rise and fade over what they pass.
bool Counts(const Element& e) {
    return (e.kind == "button" || e.kind == "text") && e.window != "Earn";
}

// Every pair of buttons and texts, neither inside the other, whose overlap is more than a tenth
// of the smaller one.
std::vector<std::string> Overlaps(const std::vector<Element>& all) {
    std::vector<std::string> found;
    for (size_t i = 0; i < all.size(); ++i) {
        for (size_t j = i + 1; j < all.size(); ++j) {
            const Element &a = all[i], &b = all[j];
            if (!Counts(a) || !Counts(b)) continue;
            if (Within(a.path, b.path) || Within(b.path, a.path)) continue;
            double w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
            double h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
            if (w <= 0 || h <= 0) continue;
            if (w * h > 0.1 * std::min(a.w * a.h, b.w * b.h)) found.push_back(a.path + " over " + b.path);
        }
    }
    return found;
}

// The floors' animals, nests and belts (their drawn parts) more than a quarter under a floor's panel.
std::vector<std::string> HiddenByFloorPanels(const std::vector<Element>& all) {
    auto shows = [](const std::string& path) {
        for (const char* part : {"/AnimalPoint/", "/props/", "/eggLine"}) {
            if (path.find(part) != std::string::npos) return true;
        }
        return false;
    };
    std::vector<std::string> found;
    for (const auto& panel : all) {
        if (panel.kind != "image" || panel.path.rfind("Floor", 0) != 0 || !panel.path.ends_with("/Canvas/bg")) continue;
        for (const auto& e : all) {
            if (e.kind != "object3d" || !shows(e.path) || e.w * e.h <= 0) continue;
            double w = std::min(e.x + e.w, panel.x + panel.w) - std::max(e.x, panel.x);
            double h = std::min(e.y + e.h, panel.y + panel.h) - std::max(e.y, panel.y);
            if (w > 0 && h > 0 && w * h > 0.25 * e.w * e.h) found.push_back(panel.path + " over " + e.path);
        }
    }
    return found;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& l : lines) all += l + "\n";
    return all;
}

// A panel over most of a hen hides it; the floor it stands on, a corner of a nest or a text
// over the belt do not count.
TEST(LayoutOverlapTest, FloorPanelsHideOnlyAnimalsNestsAndBeltsMostlyUnderThem) {
    std::vector<Element> all = {
        {"Floor2/Canvas/bg", "image", "Floor2", 100, 100, 200, 50},
        {"F/Floor/AnimalPoint/Chicken/model/body", "object3d", "Camera", 120, 110, 40, 40},
        {"F/Floor/room/props/nest0/bowl", "object3d", "Camera", 290, 140, 40, 40},  // 10 of 40 px wide, 10 high
        {"F/Floor/road/level1/eggLineUpgrade/Dummy001/eggLine 1", "object3d", "Camera", 100, 90, 200, 40},
        {"F/Floor/room/floorSurface", "object3d", "Camera", 0, 0, 750, 400},
        {"Floor2/Canvas/level", "text", "Floor2", 100, 90, 200, 40},
    };
    EXPECT_EQ(HiddenByFloorPanels(all), (std::vector<std::string>{
                                            "Floor2/Canvas/bg over F/Floor/AnimalPoint/Chicken/model/body",
                                            "Floor2/Canvas/bg over F/Floor/road/level1/eggLineUpgrade/Dummy001/eggLine 1"}));
}

// The shared ancestor-free overlap rule on a small fixture: a label inside its button is
// fine, a sibling label across it is not, a touch of the corner is not enough.
TEST(LayoutOverlapTest, CountsOnlyUnrelatedButtonsAndTextsOverlappingATenth) {
    std::vector<Element> all = {
        {"W/Root/btn", "button", "W", 0, 0, 100, 100},
        {"W/Root/btn/Text", "text", "W", 10, 10, 80, 30},
        {"W/Root/label", "text", "W", 50, 50, 100, 20},      // half of it over the button
        {"W/Root/corner", "text", "W", 95, 95, 100, 100},    // 25 px² of 10,000
        {"W/Root/bg", "image", "W", 0, 0, 750, 1334},        // pictures do not count
        {"Scene/Floor_1", "object3d", "Camera", 0, 0, 750, 400},
    };
    EXPECT_EQ(Overlaps(all), std::vector<std::string>{"W/Root/btn over W/Root/label"});
}

// Plays the script on the save folder to the time, the clock starting at now; every click
// resolves unless the script tries buttons that may be hidden.
void Play(const TempFolder& dir, const std::string& script, double seconds, long long now = 1'767'000'000,
          bool everyClick = true) {
    std::ofstream(dir.path() / "script.txt") << script;
    int code = -1;
    std::string out = RunScript(dir.path(), seconds, now, 3, code);
    EXPECT_EQ(code, 0) << out;
    if (everyClick) EXPECT_EQ(out.find("click "), std::string::npos) << out;
}

// Plays the script and reads the layout it writes at its end.
std::vector<Element> PlayTo(const TempFolder& dir, const std::string& script, double at, bool everyClick = true) {
    auto file = dir.path() / "layout.json";
    Play(dir, script + "at " + std::to_string(at) + " layout " + file.string() + "\n", at + 0.5, 1'767'000'000,
         everyClick);
    return ReadLayout(file);
}

const Element* Find(const std::vector<Element>& all, const std::string& path) {
    for (const auto& e : all) {
        if (e.path == path) return &e;
    }
    return nullptr;
}

TEST(LayoutBinaryTest, AFreshStartHoldsTogether) {
    TempFolder dir;
    auto all = PlayTo(dir,
                      "at 4 click FirstStartTip/Root/btnAgree\n"
                      "at 13 click WorldTipWindow/Root/NewWorld/BG/btnOK\n",
                      15);
    const Element* permit = Find(all, "FactoryUI/TimeLock/BuildingPermit/btnUpgrade");
    ASSERT_TRUE(permit);
    EXPECT_EQ(permit->kind, "button");
    EXPECT_GT(permit->w, 100);
    EXPECT_TRUE(Find(all, "TopDataWindow/Root/up/btnSetting"));
    EXPECT_EQ(Joined(Overlaps(all)), "");
    EXPECT_EQ(Joined(HiddenByFloorPanels(all)), "");
}

// An agreed save of factory 1 with the floors built to the level, every feature open and the
// tips allowed, money for the next line in hand.
bool WriteFloorsSave(const std::filesystem::path& dir, int floors, int level) {
    std::string sql = "INSERT OR REPLACE INTO prefs VALUES('FeaturesOpenID','int',40);"
                      "INSERT OR REPLACE INTO prefs VALUES('CanShowTip','int',1);"
                      "INSERT OR REPLACE INTO prefs VALUES('Gold','string','20000000');"
                      "INSERT OR REPLACE INTO prefs VALUES('Diamond','string','100');";
    for (int floor = 1; floor <= floors; ++floor) {
        sql += "INSERT OR REPLACE INTO prefs VALUES('1_Floor_" + std::to_string(floor) + "','int'," +
               std::to_string(level) + ");";
    }
    return WriteAgreedSave(dir) && ExecOnSave(dir, sql);
}

// Four floors framed with the flying bonus's boost and auto-collect running and two tip
// bubbles: the permit for the fifth line, the timers, the bubbles and the floors' panels each
// in the clear.
TEST(LayoutBinaryTest, FourFloorsWithTimersAndBubblesHoldTogether) {
    TempFolder dir;
    ASSERT_TRUE(WriteFloorsSave(dir.path(), 4, 25));
    // Each offer of the flying bonus (a minute and its flight apart) is taken within a second,
    // whichever it is.
    std::string script = "at 5 click WorldTipWindow/Root/NewWorld/BG/btnOK\n";
    for (int second = 66; second < 266; ++second) {
        for (const char* take : {"btnBoost", "btnAutoCollect", "btnCollect"}) {
            script += "at " + std::to_string(second + 0.5) + " click FlyRewardWindow/Root/BG/" + take + "\n";
        }
    }
    auto all = PlayTo(dir, script, 265.8, false);
    for (const auto& e : all) EXPECT_NE(e.window, "FlyRewardWindow") << "an offer is still open";
    for (const char* shown : {"FactoryUI/TimeLock/BuildingPermit/btnUpgrade", "Floor4/Canvas/btnReset",
                              "MainWindow/Root/Top/LeftPanel/TimeProgress/AutoCollect/Text",
                              "MainWindow/Root/Top/LeftPanel/TimeProgress/Boost/Text",
                              "MainWindow/Root/Top/LeftPanel/Tip/tip/BtnInformation"}) {
        EXPECT_TRUE(Find(all, shown)) << shown;
    }
    EXPECT_EQ(Joined(Overlaps(all)), "");
    EXPECT_EQ(Joined(HiddenByFloorPanels(all)), "");

    // Started again on that save, a tap on the permit's middle buys the fifth line's permit.
    const Element* permit = Find(all, "FactoryUI/TimeLock/BuildingPermit/btnUpgrade");
    ASSERT_TRUE(permit);
    std::string middle = std::to_string(permit->x + permit->w / 2) + " " + std::to_string(permit->y + permit->h / 2);
    Play(dir, "at 6 tap " + middle + "\n", 7, 1'767'000'300);
    auto prefs = ReadPrefs(dir.path() / "prefs.db");
    EXPECT_NE(prefs["1_Floor_5_StartUnlockTime"], "") << "the tap missed the permit";
}

// Every factory of world 1 built to ten floors at level 60 and stepped up, every feature
// open, both merge events running, egg-match chances and money in hand; standing on the last
// factory, or with world 2 open, on its first.
bool WriteFullBuildSave(const std::filesystem::path& dir, bool world2) {
    std::string sql = "INSERT OR REPLACE INTO prefs VALUES('FeaturesOpenID','int',40);"
                      "INSERT OR REPLACE INTO prefs VALUES('CanShowTip','int',1);"
                      "INSERT OR REPLACE INTO prefs VALUES('Gold','string','900000000000');"
                      "INSERT OR REPLACE INTO prefs VALUES('Diamond','string','500');"
                      "INSERT OR REPLACE INTO prefs VALUES('EggMatchChance','int',3);";
    for (int factory = 1; factory <= (world2 ? 5 : 4); ++factory) {
        sql += "INSERT OR REPLACE INTO prefs VALUES('Factory_" + std::to_string(factory) + "_Step','int',1);";
        for (int floor = 1; floor <= 10; ++floor) {
            sql += "INSERT OR REPLACE INTO prefs VALUES('" + std::to_string(factory) + "_Floor_" +
                   std::to_string((factory - 1) * 10 + floor) + "','int',60);";
        }
    }
    sql += world2 ? "INSERT OR REPLACE INTO prefs VALUES('CurWorldID','int',101);"
                    "INSERT OR REPLACE INTO prefs VALUES('101_WorldUnlock','int',1);"
                    "INSERT OR REPLACE INTO prefs VALUES('CurFactoryID','int',5);"
                  : "INSERT OR REPLACE INTO prefs VALUES('CurFactoryID','int',4);";
    return WriteAgreedSave(dir) && ExecOnSave(dir, sql);
}

// The side columns full, the arrows and the world portals with them, the floors' panels
// passing under the top bar.
TEST(LayoutBinaryTest, AFullBuildWithEveryFeatureHoldsTogetherInBothWorlds) {
    for (bool world2 : {false, true}) {
        SCOPED_TRACE(world2 ? "world 2" : "factory 4");
        TempFolder dir;
        ASSERT_TRUE(WriteFullBuildSave(dir.path(), world2));
        auto all = PlayTo(dir, world2 ? "" : "at 5 click WorldTipWindow/Root/NewWorld/BG/btnOK\n", 8);
        for (const char* shown : {"MainWindow/Root/Top/Left/btnParkour", "MainWindow/Root/Top/Left/BtnMatch3",
                                  "MainWindow/Root/Top/Right/btnMerge", "MainWindow/Root/Top/Right/BtnLasso",
                                  "MainWindow/Root/Top/Right/managerCardTr/btnManagerCard",
                                  "MainWindow/Root/BG/Buttons/btnAchievement"}) {
            EXPECT_TRUE(Find(all, shown)) << shown;
        }
        EXPECT_TRUE(Find(all, "Floor5/Canvas/btnReset"));
        EXPECT_TRUE(Find(all, world2 ? "MainWindow/Root/btnPrePortal" : "MainWindow/Root/btnNextPortal"));
        EXPECT_EQ(Joined(Overlaps(all)), "");
        EXPECT_EQ(Joined(HiddenByFloorPanels(all)), "");
    }
}

// The drawn parts of the scene objects whose paths hold the part: how many, and each one that
// leaves the screen or lies more than a quarter under a button.
struct SceneCheck {
    int drawn = 0;
    std::vector<std::string> faults;
};

SceneCheck InViewAndClear(const std::vector<Element>& all, const std::string& part) {
    SceneCheck check;
    for (const auto& e : all) {
        if (e.kind != "object3d" || e.path.find(part) == std::string::npos || e.w * e.h <= 0) continue;
        ++check.drawn;
        if (e.x < 0 || e.y < 0 || e.x + e.w > 750 || e.y + e.h > 1334) check.faults.push_back(e.path + " off the screen");
        for (const auto& b : all) {
            if (b.kind != "button") continue;
            double w = std::min(e.x + e.w, b.x + b.w) - std::max(e.x, b.x);
            double h = std::min(e.y + e.h, b.y + b.h) - std::max(e.y, b.y);
            if (w > 0 && h > 0 && w * h > 0.25 * e.w * e.h) check.faults.push_back(b.path + " over " + e.path);
        }
    }
    return check;
}

// The farm with its chicken pen, a pile at the sale point and the side games' buttons; then with
// all three pens, whose animals and the sale point's stall are drawn in view, clear of the buttons.
TEST(LayoutBinaryTest, TheFarmHoldsTogether) {
    TempFolder dir;
    ASSERT_TRUE(WriteFullBuildSave(dir.path(), false) &&
                ExecOnSave(dir.path(), "INSERT OR REPLACE INTO prefs VALUES('Farm_1_Decoration_Road','int',3);"
                                       "INSERT OR REPLACE INTO prefs VALUES('1_FarmAnimal_1_Lv','int',1);"
                                       "INSERT OR REPLACE INTO prefs VALUES('Farm_1_Reward_Cash','string','5000000');"
                                       "INSERT OR REPLACE INTO prefs VALUES('Farm_1_Reward_Diamond','string','5');"));
    auto all = PlayTo(dir,
                      "at 5 click WorldTipWindow/Root/NewWorld/BG/btnOK\n"
                      "at 6 click MainWindow/Root/Top/Left/btnFarmBuild\n"
                      "at 10 click NewChickenWindow/Root/BG/btnOK\n"
                      "at 12 click FarmEggShotTipWindow/Root/BG/btnOK\n",
                      14);
    for (const char* shown : {"FarmCollect/panel/Canvas/btnCollect", "FarmWindow/Root/FarmBook/bookBg/iconBg",
                              "FarmWindow/Root/layout/BtnFarmGoldenEgg", "FarmWindow/Root/layout/BtnFarmEggShoot",
                              "FarmBuild_1/panel/Canvas/btnUpgrade"}) {
        EXPECT_TRUE(Find(all, shown)) << shown;
    }
    EXPECT_EQ(Joined(Overlaps(all)), "");

    ASSERT_TRUE(ExecOnSave(dir.path(), "INSERT OR REPLACE INTO prefs VALUES('1_FarmAnimal_2_Lv','int',1);"
                                       "INSERT OR REPLACE INTO prefs VALUES('1_FarmAnimal_3_Lv','int',1);"));
    all = PlayTo(dir, "at 6 click MainWindow/Root/Top/Left/btnFarmBuild\n", 10);
    for (const char* part : {"/Scene/chicken/", "/Scene/cow/", "/Scene/sheep/", "/Scene/Collect/stall/"}) {
        SceneCheck check = InViewAndClear(all, part);
        EXPECT_GE(check.drawn, 1) << part;
        EXPECT_EQ(Joined(check.faults), "") << part;
    }
}

bool Intersect(const Element& a, const Element& b) {
    return std::min(a.x + a.w, b.x + b.w) > std::max(a.x, b.x) && std::min(a.y + a.h, b.y + b.h) > std::max(a.y, b.y);
}

// The golden-egg factory's unlock sign stands beside the locked floor, over no floor's conveyor.
TEST(LayoutBinaryTest, TheGoldenEggUnlockSignLeavesTheConveyorsInView) {
    TempFolder dir;
    std::string sql = "INSERT OR REPLACE INTO prefs VALUES('EggShotLv','int',0);";
    for (int id = 1; id <= 7; ++id) sql += "INSERT OR REPLACE INTO prefs VALUES('1_Floor_" + std::to_string(id) + "','int',5);";
    ASSERT_TRUE(WriteAgreedSave(dir.path()) && ExecOnSave(dir.path(), sql));
    auto all = PlayTo(dir,
                      "at 4 click WorldTipWindow/Root/NewWorld/BG/btnOK\n"
                      "at 5 click MainWindow/Root/Top/Left/btnFarmBuild\n"
                      "at 8 click NewChickenWindow/Root/BG/btnOK\n"
                      "at 9.5 click FarmWindow/Root/layout/BtnFarmGoldenEgg\n",
                      20);
    const Element* button = Find(all, "Canvas/btnUpgrade");
    const Element* title = Find(all, "Canvas/Title");
    ASSERT_TRUE(button && title);
    int belts = 0;
    for (const auto& e : all) {
        if (e.kind != "object3d" || e.path.find("/Floors/floor") == std::string::npos) continue;
        if (e.path.find("/conveyor") == std::string::npos && e.path.find("/rail_") == std::string::npos) continue;
        ++belts;
        EXPECT_FALSE(Intersect(*button, e)) << e.path;
        EXPECT_FALSE(Intersect(*title, e)) << e.path;
    }
    EXPECT_GE(belts, 15);
}

// The season pass's locked reward cells centre their icon, and each count stays clear of its icon,
// the large animal frame included.
TEST(LayoutBinaryTest, TheSeasonRewardCellsCentreTheirIconsAboveTheirCounts) {
    TempFolder dir;
    ASSERT_TRUE(WriteAgreedSave(dir.path()) &&
                ExecOnSave(dir.path(), "INSERT OR REPLACE INTO prefs VALUES('Factory_1_Step','int',1);"
                                       "INSERT OR REPLACE INTO prefs VALUES('1_Floor_1','int',20);"));
    auto file = dir.path() / "layout.json";
    std::ofstream(dir.path() / "script.txt") << "at 4 click WorldTipWindow/Root/NewWorld/BG/btnOK\n"
                                                "at 6 click MainWindow/Root/Top/Left/btnSeason\n"
                                                "at 8 layout " + file.string() + "\n";
    int code = -1;
    std::string out = RunBinary("--headless --seconds 8.5 --iap-type Video --now 1800000000 --save-dir " +
                                    dir.path().string() + " --script " + (dir.path() / "script.txt").string(),
                                code);
    ASSERT_EQ(code, 0) << out;
    EXPECT_EQ(out.find("click "), std::string::npos) << out;
    auto all = ReadLayout(file);
    int cells = 0;
    for (const auto& cell : all) {
        bool side = cell.path.size() > 5 && (cell.path.ends_with("/Premium") || cell.path.ends_with("/Free"));
        if (!side || cell.path.find("/SeasonRewardRow/") == std::string::npos) continue;
        const Element *icon = nullptr, *count = nullptr;
        for (const auto& e : all) {
            if (&e > &cell && e.path == cell.path + "/icon" && !icon) icon = &e;
            if (&e > &cell && e.path == cell.path + "/txtCount" && !count) count = &e;
        }
        if (!icon || !count) continue;
        ++cells;
        EXPECT_NEAR(icon->x + icon->w / 2, cell.x + cell.w / 2, 2) << cell.path;
        EXPECT_FALSE(Intersect(*icon, *count)) << cell.path;
    }
    EXPECT_GE(cells, 6);
}

bool Inside(const Element& inner, const Element& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// The gift window shows the bubble's icon as its ribbon's emblem, not loose in a corner.
TEST(LayoutBinaryTest, TheGiftWindowWearsItsIconOnTheRibbon) {
    TempFolder dir;
    ASSERT_TRUE(WriteFloorsSave(dir.path(), 6, 5) &&
                ExecOnSave(dir.path(), "INSERT OR REPLACE INTO prefs VALUES('Factory_1_Step','int',1);"
                                       "INSERT OR REPLACE INTO prefs VALUES('TIP_CHEST_FREE_COUNT_2','int',1);"));
    // The chest bubble first, then the gift that takes its place in the column.
    auto all = PlayTo(dir,
                      "at 8 click WorldTipWindow/Root/NewWorld/BG/btnOK\n"
                      "at 9 tap 80 716\n"
                      "at 10 click ChestWindow/Root/BG/btnDiamond\n"
                      "at 14 click ChestWindow/Root/rewards\n"
                      "at 85 click FlyRewardWindow/Root/BG/btnClose\n"
                      "at 86 tap 80 716\n",
                      87);
    const Element* icon = Find(all, "TipGiftWindow/Root/BG/icon");
    const Element* ribbon = Find(all, "TipGiftWindow/Root/BG/ribbon");
    ASSERT_TRUE(icon && ribbon);
    EXPECT_TRUE(Inside(*icon, *ribbon)) << icon->x << "," << icon->y;
}

}  // namespace
