/*
 * Opens three pop-ups on templates stripped of their children and checks that each names a missing
 * control in the log, still answers its click handler and closes or reports back. The handlers are
 * called directly, since the buttons that would call them do not exist.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "mainui/FlyRewardWindow.h"
#include "mainui/GoldMachineWindow.h"
#include "mainui/NewChickenWindow.h"
#include "support/WindowFixture.h"

namespace {

// Pop-ups built from templates that lack every child: each missing control is an error
// line naming it, and the window still opens, works and closes.
class BrokenTemplateTest : public WindowFixture {
protected:
    // Registers the window type and writes a template whose root holds just the fill, the window
    // component and WindowInfo, so each child lookup below the root fails.
    template <typename T>
    void Bare(const std::string& name) {
        WindowMgr::RegisterWindow<T>();
        Write("ui/Win_" + name, Node("Win_" + name, nlohmann::json::array({Fill(), {{"type", name}}, {{"type", "WindowInfo"}}})));
    }
};

TEST_F(BrokenTemplateTest, MissingChildrenAreNamedAndNothingBreaks) {
    eng::LogCapture log;
    Bare<GoldMachineWindow>("GoldMachineWindow");
    Bare<FlyRewardWindow>("FlyRewardWindow");
    Bare<NewChickenWindow>("NewChickenWindow");

    std::vector<bool> results;
    GoldMachineWindow::OpenWindow(ProductViewType::Egg, [&](bool use) { results.push_back(use); });
    // Exactly one line: the same missing child must not be reported twice.
    EXPECT_EQ(log.Count("Win_GoldMachineWindow: child Root/BG/txtDesc is missing"), 1);
    GoldMachineWindow::Instance()->OnADClick();
    // The ad click must still reach the caller's callback, once and with true.
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_FALSE(WindowMgr::Instance().IsOpen("GoldMachineWindow"));

    FlyRewardWindow::OpenWindow(FlyRewardType::Boost, 0, true);
    EXPECT_EQ(log.Count("Win_FlyRewardWindow: child Root/BG/btnBoost is missing"), 1);
    FlyRewardWindow::Instance()->OnTakeClick();
    EXPECT_FALSE(WindowMgr::Instance().IsOpen("FlyRewardWindow"));

    int done = 0;
    // The cast gives the null a FloorInfo pointer type; the window has to open without a floor.
    NewChickenWindow::ShowWindow(AnimalType::Cow, 3, static_cast<FloorInfo*>(nullptr), [&] { ++done; });
    EXPECT_EQ(log.Count("Win_NewChickenWindow: child Root/BG/Show/UIObject3D_Cow is missing"), 1);
    NewChickenWindow::Instance()->OnOKClick();
    EXPECT_EQ(done, 1);
}

}  // namespace
