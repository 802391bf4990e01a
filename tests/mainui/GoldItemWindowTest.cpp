/*
 * Opens the golden product window over a running main screen and checks both ways of leaving it,
 * selling and closing. Open passes a release callback that counts into released, so a test can
 * tell how often the tip was given back. Gold is compared as a difference, and the challenge
 * messages come from the recorder of the main screen fixture.
 */
#include <gtest/gtest.h>

#include "economy/CurrencyMgr.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "mainui/GoldItemWindow.h"
#include "PopupFixture.h"

namespace {

class GoldItemWindowTest : public PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        WindowMgr::RegisterWindow<GoldItemWindow>();
        OpenMainScreen(100);
        // The watches start after the main screen is open, so messages sent while it opens do not
        // reach the recorded list.
        Watch(SendType::AddSeasonChallengeValue);
        Watch(SendType::AddTipManagerChallenge);
    }
    void Open(double reward, int factoryID) {
        GoldItemWindow::OpenWindow(reward, factoryID, "product_egg", [this] { ++released; });
        Frames(2);
    }
    GoldItemWindow& Window() { return *GoldItemWindow::Instance(); }
    int released = 0;
};

// Selling pays the fixed reward (100 coins a second, factor 20: 6,000), counts for both
// challenges and frees the tip once.
TEST_F(GoldItemWindowTest, SellingPaysTheRewardAndFreesTheTip) {
    Open(6000, 1);
    EXPECT_EQ(Window().txtTitle->text(), "GOLDEN EGG");
    EXPECT_EQ(Window().txtCount->text(), "6K");
    double before = CurrencyMgr::Instance().Gold();
    Window().btnSell->Press();
    Frames(2);
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Gold() - before, 6000);
    EXPECT_FALSE(IsOpen("GoldItemWindow"));
    EXPECT_EQ(released, 1);
    EXPECT_EQ(MessageTypes(), (std::vector<SendType>{SendType::AddSeasonChallengeValue, SendType::AddTipManagerChallenge}));
}

// Every way out frees the tip; the product is named by the factory's animal (a duck's is an egg).
TEST_F(GoldItemWindowTest, ClosingFreesTheTipAndTheNameFollowsTheAnimal) {
    const std::pair<int, const char*> cases[] = {{2, "GOLDEN MILK"}, {3, "GOLDEN WOOL"}, {4, "GOLDEN EGG"}};
    int opened = 0;
    for (auto [factory, title] : cases) {
        Open(10, factory);
        ++opened;
        EXPECT_EQ(Window().txtTitle->text(), title) << factory;
        WindowMgr::Instance().CloseWindow("GoldItemWindow");
        Frames(2);
        // released is not reset between rounds, so it must equal the number of windows opened so
        // far: 1, 2, then 3.
        EXPECT_EQ(released, opened);
    }
    eng::LogCapture log;
    // With a null release callback the window must not stay open, and the refusal shows as a log
    // line.
    GoldItemWindow::OpenWindow(10, 1, "product_egg", nullptr);
    Frames(2);
    EXPECT_FALSE(IsOpen("GoldItemWindow"));
    EXPECT_TRUE(log.Contains("tipGiftInfo cant be null"));
}

}  // namespace
