/*
 * Exercises the top bar's list of closable windows and its switch to the farm. Messages add and
 * remove window names in closeWindowNameList, and the close and settings buttons swap visibility
 * as the list fills and empties. Closing takes effect a frame later, so the cases step frames
 * before they look at the windows.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "live/tip/TipMgr.h"
#include "mainui/MainScreenFixture.h"

namespace {

class TopDataWindowTest : public MainScreenFixture {
protected:
    bool CloseShown() { return Top().btnClose->gameObject()->activeSelf(); }
    bool SettingShown() { return Top().btnSetting->gameObject()->activeSelf(); }
};

TEST_F(TopDataWindowTest, CloseStackClosesTheNewestAndGivesBackTheSettingsButton) {
    OpenMainScreen();
    EXPECT_FALSE(CloseShown());
    EXPECT_TRUE(SettingShown());
    WindowMgr::Instance().OpenWindow("MsgTipWindow");
    Send::SendMsg(SendType::ShowTopClose, {std::string("MsgTipWindow")});
    // A name already listed and an empty name both leave the list at one entry.
    Send::SendMsg(SendType::ShowTopClose, {std::string("MsgTipWindow")});
    Send::SendMsg(SendType::ShowTopClose, {std::string()});
    EXPECT_EQ(Top().closeWindowNameList, std::vector<std::string>{"MsgTipWindow"});
    EXPECT_TRUE(CloseShown());
    EXPECT_FALSE(SettingShown());

    Top().btnClose->Press();
    Frames(1);
    EXPECT_FALSE(WindowMgr::Instance().IsOpen("MsgTipWindow"));
    EXPECT_TRUE(Top().closeWindowNameList.empty());
    EXPECT_FALSE(CloseShown());
    EXPECT_TRUE(SettingShown());
}

TEST_F(TopDataWindowTest, HideTopCloseWithCloseRestClosesTheOthers) {
    OpenMainScreen();
    WindowMgr::Instance().OpenWindow("MsgTipWindow");
    Send::SendMsg(SendType::ShowTopClose, {std::string("MsgTipWindow")});
    Send::SendMsg(SendType::ShowTopClose, {std::string("ShopWindow")});
    // An unlisted name changes nothing, even with the close-rest flag set.
    Send::SendMsg(SendType::HideTopClose, {std::string("Unknown"), true});
    EXPECT_EQ(Top().closeWindowNameList.size(), 2u);
    // ShopWindow is the newest entry. With the flag set, the older MsgTipWindow is closed too and
    // the list ends empty.
    Send::SendMsg(SendType::HideTopClose, {std::string("ShopWindow"), true});
    Frames(1);
    EXPECT_TRUE(Top().closeWindowNameList.empty());
    EXPECT_FALSE(WindowMgr::Instance().IsOpen("MsgTipWindow"));
    EXPECT_FALSE(CloseShown());
}

TEST_F(TopDataWindowTest, FarmSwitchShowsTheCloseButtonAndHidesTheHud) {
    OpenMainScreen();
    Top().ShowFarm(true, true);
    // The mask is up at once, the switch happens behind it within two frames, and it lifts within
    // two more.
    EXPECT_TRUE(Top().IsMaskActive());
    Frames(2);
    EXPECT_TRUE(Top().isFarm);
    EXPECT_FALSE(Main().rootPanel->activeSelf());
    EXPECT_TRUE(CloseShown());
    Frames(2);
    EXPECT_FALSE(Top().IsMaskActive());

    EXPECT_FALSE(TipMgr::Instance().CanShowTip());
    Top().btnClose->Press();
    // Four frames cover the same masked switch on the way back.
    Frames(4);
    EXPECT_FALSE(Top().isFarm);
    EXPECT_TRUE(Main().rootPanel->activeSelf());
    EXPECT_TRUE(SettingShown());
    EXPECT_TRUE(TipMgr::Instance().CanShowTip());  // leaving the farm lets the tips run
}

}  // namespace
