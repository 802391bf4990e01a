#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "economy/CurrencyMgr.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/refdata/RefDataMgr.h"
#include "framework/refdata/RefSpin.h"
#include "live/notads/NotAdsMgr.h"
#include "live/spin/SpinInfo.h"
#include "LiveFixture.h"

namespace {

class SpinTest : public LiveFixture {
protected:
    // Replaces the wheel's slices: rows of "Index\tRewardType\tValue\tProbability".
    void Slices(const std::string& rows) {
        RefSpin::Table().Clear();
        RefDataMgr::Instance().LoadTableText<RefSpin>("desc\nIndex\tRewardType\tValue\tProbability\n" + rows);
        Spins().Init();
    }
    // Six diamond slices paying their own index, so the prize tells the slice drawn.
    void DiamondSlices() {
        std::string rows;
        for (int i = 1; i <= 6; ++i) rows += std::to_string(i) + "\tDiamond\t" + std::to_string(i) + "\t10\n";
        Slices(rows);
    }
    SpinWindow& Wheel() { return *SpinWindow::Instance(); }
    SpinSurgeWindow& Surge() { return *SpinSurgeWindow::Instance(); }
    static double Diamonds() { return CurrencyMgr::Instance().Diamond(); }
    static double Gold() { return CurrencyMgr::Instance().Gold(); }
    void OpenWheel() {
        SpinMgr::OpenSpinWindow();
        Frames(2);
    }
};

TEST_F(SpinTest, TheSliceDrawFollowsTheWeightsAndCountsTheSpins) {
    Slices("1\tCoin\t60\t50\n2\tDiamond\t5\t30\n3\tDiamond\t10\t20\n");
    std::map<int, int> hits;
    for (int i = 0; i < 20000; ++i) ++hits[Spins().GetSpinIndex()];
    EXPECT_EQ(hits.size(), 3u);
    EXPECT_NEAR(hits[1] / 20000.0, 0.5, 0.015);
    EXPECT_NEAR(hits[2] / 20000.0, 0.3, 0.015);
    EXPECT_NEAR(hits[3] / 20000.0, 0.2, 0.015);
    EXPECT_EQ(Spins().SpinCount(), 20000);
    EXPECT_EQ(Spins().GetSpinInfo(9), nullptr);
    Slices("");
    EXPECT_EQ(Spins().GetSpinIndex(), 0);
}

TEST_F(SpinTest, TheSurgeDrawGivesOnlyItsSixMultipliersByWeight) {
    std::map<float, int> hits;
    for (int i = 0; i < 37000; ++i) ++hits[Spins().GetSurgeSpinMul()];
    const std::map<float, int> weights{{4.0f, 10}, {3.0f, 20}, {2.5f, 30}, {2.0f, 35}, {1.5f, 40}, {1.0f, 50}};
    ASSERT_EQ(hits.size(), weights.size());
    for (auto [mul, weight] : weights) EXPECT_NEAR(hits[mul] / 37000.0, weight / 185.0, 0.01) << mul;
}

// Coins are seconds of income at the ad reward factor; diamonds their value; others nothing.
TEST_F(SpinTest, OnlyCoinAndDiamondSlicesPay) {
    Slices("1\tCoin\t60\t1\n2\tDiamond\t5\t1\n3\tSeasonExp\t7\t1\n");
    FactoryMgr::Instance().secondIncome = 100;
    double gold = Gold(), diamonds = Diamonds();
    for (auto& info : Spins().infoList) info->GetReward();
    EXPECT_NEAR(Gold() - gold, 60 * 0.666 * 100, 1e-3);
    EXPECT_DOUBLE_EQ(Diamonds() - diamonds, 5);
    EXPECT_DOUBLE_EQ(Spins().GetSpinInfo(3)->GetRewardValue(), 7);
}

// Six slices lie at 0, -60 ... -300; a spin turns at least three turns in 3 s and stops with
// the drawn slice under the pointer, which is the slice paid.
TEST_F(SpinTest, TheSpinEndsOnTheDrawnSliceAndPaysIt) {
    DiamondSlices();
    Spins().SetFreeCount(1);
    OpenWheel();
    for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(Wheel().viewList[i].angle, -60.0f * i);
    EXPECT_FALSE(Wheel().viewList[7].go->activeSelf());
    double before = Diamonds();
    Wheel().btnSpin->Press();
    Seconds(1.5, 0.1);
    EXPECT_TRUE(Wheel().spinning());
    EXPECT_DOUBLE_EQ(Diamonds(), before);
    Seconds(1.7, 0.1);
    int paid = static_cast<int>(Diamonds() - before);
    ASSERT_GE(paid, 1);
    ASSERT_LE(paid, 6);
    float angle = Wheel().WheelAngle();
    EXPECT_GE(angle, 0.0f);
    EXPECT_LT(angle, 360.0f);
    EXPECT_NEAR(std::fmod(60.0f * (paid - 1), 360.0f), angle, 0.01f);
    Seconds(2.2, 0.1);
    EXPECT_FALSE(Wheel().spinning());
    EXPECT_TRUE(IsOpen("SpinWindow"));  // a diamond prize stays on the wheel
}

// While free spins are held the close button hides and a spin costs no video; a second tap
// during a spin starts nothing. Without free spins a spin waits for its video.
TEST_F(SpinTest, FreeSpinsComeFirstThenVideosAndTheCloseShowsOnlyWithoutThem) {
    DiamondSlices();
    HeldVideoAdapter& videos = HoldVideos();
    Spins().SetFreeCount(2);
    OpenWheel();
    EXPECT_FALSE(Wheel().btnClose->gameObject()->activeSelf());
    Wheel().btnSpin->Press();
    Wheel().btnSpin->Press();
    EXPECT_EQ(Spins().SpinCount(), 1);
    EXPECT_EQ(Spins().FreeCount(), 1);
    EXPECT_FALSE(Wheel().btnClose->gameObject()->activeSelf());
    Seconds(5.5, 0.1);
    Wheel().btnSpin->Press();
    EXPECT_EQ(Spins().FreeCount(), 0);
    EXPECT_TRUE(Wheel().btnClose->gameObject()->activeSelf());
    Seconds(5.5, 0.1);
    Wheel().btnSpin->Press();
    EXPECT_EQ(Spins().SpinCount(), 2);  // waiting for the video
    ASSERT_EQ(videos.pending.size(), 1u);
    videos.Answer(1);
    EXPECT_EQ(Spins().SpinCount(), 2);
    Wheel().btnSpin->Press();
    videos.Answer(0);
    EXPECT_EQ(Spins().SpinCount(), 3);
    EXPECT_EQ(NotAdsMgr::Instance().GetRewardPlusCount(ADType::Spin), 1);
}

// A coin prize hands over to the surge wheel; its label follows the turning wheel, and its
// payout is the prize times the drawn multiplier, on top of the prize.
TEST_F(SpinTest, ACoinPrizeHandsOverToTheSurgeWheelWhichPaysItAgainTimesItsMultiplier) {
    Slices("1\tCoin\t60\t1\n");
    FactoryMgr::Instance().secondIncome = 100;
    Spins().SetFreeCount(1);
    OpenWheel();
    double before = Gold();
    Wheel().btnSpin->Press();
    Seconds(3.2, 0.1);
    double prize = Gold() - before;
    EXPECT_NEAR(prize, 60 * 0.666 * 100, 1e-3);
    Seconds(2.2, 0.1);
    EXPECT_FALSE(IsOpen("SpinWindow"));
    ASSERT_TRUE(IsOpen("SpinSurgeWindow"));
    EXPECT_NEAR(Surge().reward, prize, 1e-3);
    EXPECT_EQ(Surge().txtMul->text(), "x4");
    Surge().btnSpin->Press();
    std::set<std::string> labels;
    for (int i = 0; i < 28; ++i) {
        Frames(1, 0.1);
        float angle = Surge().WheelAngle();
        int under = static_cast<int>((angle + 30) / 60) % 6;
        EXPECT_EQ(Surge().txtMul->text(), Surge().viewList[under].txtMul->text()) << angle;
        labels.insert(Surge().txtMul->text());
    }
    EXPECT_GT(labels.size(), 3u);
    before = Gold();
    Seconds(0.6, 0.1);
    double mul = (Gold() - before) / prize;
    EXPECT_TRUE(std::set<double>({4, 3, 2.5, 2, 1.5, 1}).count(std::round(mul * 2) / 2)) << mul;
    EXPECT_NEAR(mul, std::round(mul * 2) / 2, 1e-4);
    Seconds(2.2, 0.1);
    EXPECT_FALSE(IsOpen("SpinSurgeWindow"));
}

}  // namespace
