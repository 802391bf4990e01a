/*
 * Pins down the edge cases of the small helpers for time text, weighted picks, list parsing, time
 * stamps, button bindings and number or colour parsing. The tests are independent of one another;
 * most call a helper directly and compare its result, while the button test also goes through the
 * settings singleton and the vibration hook.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "framework/core/PlatformHooks.h"
#include "framework/sound/SettingsMgr.h"
#include "framework/util/TimeMgr.h"
#include "framework/util/ToolMgr.h"
#include "framework/util/Util.h"
#include "support/EngineFixture.h"

namespace {

class UtilitiesTest : public EngineFixture {};

// Fractions of a second are cut, not rounded: 125.7 is 2 minutes and 5 seconds, and 59.9 stays at
// 00:59. There is no hour part, so 6000 s reads 100:00. Zero shows dashes unless containZero asks
// for digits.
TEST_F(UtilitiesTest, TimeTextIsMinutesAndSeconds) {
    struct Case {
        float seconds;
        bool containZero;
        const char* text;
    };
    for (const Case& c : std::vector<Case>{{0, false, "--:--"},
                                           {0, true, "00:00"},
                                           {125.7f, false, "02:05"},
                                           {59.9f, false, "00:59"},
                                           {599, false, "09:59"},
                                           {600, false, "10:00"},
                                           {3600, false, "60:00"},
                                           {6000, false, "100:00"}}) {
        EXPECT_EQ(ToolMgr::GetTimeDesc(c.seconds, c.containZero), c.text) << c.seconds;
    }
}

// An empty list, or one whose sole key is ignored, gives 0. A weight of 0 is never picked, and the
// ignored 9 never appears although it is the heaviest. Keys 1 and 2 then share 300 picks at 1 to
// 3, about 75 against 225, so the comparison leaves wide room for chance.
TEST_F(UtilitiesTest, WeightedPickSkipsTheIgnoredKeyAndEmptySlices) {
    auto& tool = ToolMgr::Instance();
    EXPECT_EQ(tool.GetRandomForProbList({}, 0), 0);
    EXPECT_EQ(tool.GetRandomForProbList({{4, 1.0f}}, 4), 0);
    std::map<int, int> seen;
    for (int i = 0; i < 300; ++i) {
        ++seen[tool.GetRandomForProbList({{5, 0.0f}, {7, 1.0f}}, 0)];
        ++seen[tool.GetRandomForProbList({{1, 1.0f}, {2, 3.0f}, {9, 5.0f}}, 9)];
    }
    EXPECT_EQ(seen[7], 300);
    EXPECT_EQ(seen[5], 0);
    EXPECT_EQ(seen[9], 0);
    EXPECT_GT(seen[2], seen[1]);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(tool.RangeWithMax(3, 3), 3);
}

// The string version keeps empty pieces in place, so positions survive. The typed version drops
// what does not convert, and the result can be shorter than the input; a negative number such as
// -2 is dropped too.
TEST_F(UtilitiesTest, ListsKeepOnlyThePiecesThatConvert) {
    EXPECT_EQ(ToolMgr::GetStringList("1,,x,3", ","), (std::vector<std::string>{"1", "", "x", "3"}));
    EXPECT_EQ(ToolMgr::GetList<int>("1,,x,3", ","), (std::vector<int>{1, 3}));
    EXPECT_EQ(ToolMgr::GetList<int>("-2,4", ","), (std::vector<int>{4}));
}

// Exact halves go to the even neighbour, 12.5 down to 12 and 13.5 up to 14, while 12.6 rounds up
// as usual. The last check takes 86405 s to a date and back without loss.
TEST_F(UtilitiesTest, TimeStampsRoundHalfToEven) {
    for (auto [now, expected] : std::vector<std::pair<double, int64_t>>{{12.5, 12}, {13.5, 14}, {12.6, 13}}) {
        wall->Set(now);
        EXPECT_EQ(TimeMgr::Instance().GetTimeStamp(true), expected) << now;
    }
    EXPECT_EQ(TimeMgr::GetTimeStamp(TimeMgr::TimeSpanToDateTime(86400 + 5)), 86405);
}

// The second AddListener binds the first action once more instead of its own, so a single press
// runs it twice and vibrates twice. RemoveListener takes off both bindings at once.
TEST_F(UtilitiesTest, AButtonKeepsItsFirstBindingWhichAlsoVibrates) {
    int vibrations = 0, first = 0, second = 0;
    PlatformHooks::Instance().vibrateShort = [&] { ++vibrations; };
    SettingsMgr::Instance().Init();
    auto* button = eng::GameObject::Create("Button")->AddComponent<eng::Button>();
    Util::AddListener(button, [&] { ++first; }, true);
    Util::AddListener(button, [&] { ++second; }, false);
    button->Press();
    EXPECT_EQ(first, 2);  // bound twice, the second action never
    EXPECT_EQ(second, 0);
    EXPECT_EQ(vibrations, 2);
    Util::RemoveListener(button);
    button->Press();
    EXPECT_EQ(first, 2);
}

TEST_F(UtilitiesTest, BadNumbersAndColoursGiveNeutralValues) {
    eng::LogCapture log;
    // Starts at 5 so that the 0 below shows a failed parse overwrites the output instead of
    // leaving it alone.
    double d = 5;
    EXPECT_FALSE(Util::TryDoubleParse("12,x", d));
    EXPECT_EQ(d, 0);
    EXPECT_TRUE(Util::TryDoubleParse("1.25", d));
    EXPECT_EQ(d, 1.25);
    eng::Color c = ToolMgr::HexToColor("#zz");
    // A colour that cannot be read comes back with alpha 0, and the log names the input.
    EXPECT_EQ(c.a, 0);
    EXPECT_TRUE(log.Contains("Hex #zz To Color Failed!"));
    EXPECT_TRUE(log.Contains("12,x Error:"));
}

}  // namespace
