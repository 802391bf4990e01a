/*
 * Drives the scene camera through direct calls, scripted drags, raw pointer events and bus
 * messages, then compares its height with hand-worked numbers. Heights are measured from the rest
 * position stored in SetUp, so the expected values are distances up the stack. Two values matter
 * throughout: targetPos, where a move is heading, and the transform's position, which gets there
 * only as simulated time runs. Tests that check the position after a move or drag therefore
 * advance time first.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "framework/bus/Send.h"
#include "framework/camera/RayButtonProxy.h"
#include "framework/window/WindowMgr.h"
#include "platform/ads/TavoAdMgr.h"
#include "economy/scene/SceneFixture.h"

namespace {

class CameraCtrlTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        StartScene();
        // Read only after StartScene, when the camera exists; each expected height is an offset
        // from this value.
        bottom = Camera().m_defaultPos.z;
    }
    // Floors 1..n of the current factory built; the camera's range follows.
    void UnlockFloors(int n) {
        // The max keeps the level of a floor that is already built, since a plain SetLv(1) would
        // lower it.
        for (int i = 1; i <= n; ++i) Floor(i).SetLv(std::max(1, Floor(i).Lv()));
        Send::SendMsg(SendType::FloorUnlock);
    }
    float CameraZ() { return Camera().transform().position().z; }

    float bottom = 0;
};

TEST_F(CameraCtrlTest, FloorTargetsFollowTheStackAcrossFactories) {
    struct Case {
        int floorID;
        float dz;
    };
    // Floors are 2.4 apart up to the fourth (3 * 2.4 = 7.2, 4 * 2.4 = 9.6). The fifth breaks the
    // pattern at 14.25, and from there 5 * 2.4 more gives 26.25 for the tenth. Floor 23 equals
    // floor 3 because IDs run in tens per factory.
    for (Case c : {Case{3, 7.2f}, Case{23, 7.2f}, Case{4, 9.6f}, Case{5, 14.25f}, Case{10, 26.25f}, Case{20, 26.25f},
                   Case{30, 26.25f}}) {
        Camera().SetCameraToFloor(c.floorID);
        EXPECT_NEAR(Camera().targetPos.z - bottom, c.dz, 1e-4) << "floor " << c.floorID;
        // GetFloorHeight is given the place within the factory, 1 to 10: 23 becomes 3, while 20
        // has remainder 0 and must become 10.
        EXPECT_NEAR(Camera().GetFloorHeight(c.floorID % 10 == 0 ? 10 : c.floorID % 10) - bottom, c.dz, 1e-4);
    }
}

TEST_F(CameraCtrlTest, MoveTimeIsAFifthOfASecondPerFloorClampedToOneSecond) {
    struct Case {
        float floors;
        float seconds;
    };
    // Half a floor would take 0.1 s and is raised to 0.2; nine floors would take 1.8 s and are cut
    // to 1.0.
    for (Case c : {Case{0.5f, 0.2f}, Case{1, 0.2f}, Case{3, 0.6f}, Case{4, 0.8f}, Case{5, 1.0f}, Case{9, 1.0f}}) {
        EXPECT_NEAR(Camera().MoveTime(bottom, bottom + c.floors * 2.4f), c.seconds, 1e-5) << c.floors;
    }
}

TEST_F(CameraCtrlTest, AMoveToFloorThreeArrivesAfterSixTenthsOfASecond) {
    int arrived = 0;
    Camera().SetCameraToFloor(3, [&] { ++arrived; });
    // Floor three is 7.2 up, three steps of 2.4, so the move lasts 0.6 s. The checks fall on
    // either side of that, at 0.55 and 0.65 s.
    Seconds(0.55, 0.01);
    EXPECT_EQ(arrived, 0);
    EXPECT_TRUE(Camera().moving());
    Seconds(0.1, 0.01);
    EXPECT_EQ(arrived, 1);
    EXPECT_NEAR(CameraZ(), bottom + 7.2f, 1e-3);
}

TEST_F(CameraCtrlTest, AnotherMoveCompletesTheRunningOneFirst) {
    int first = 0;
    Camera().SetCameraToFloor(2, [&] { ++first; });
    Frames(2);
    Camera().SetCameraToFloor(4);
    // No frame runs after the second call, so the first move's callback has to fire inside it, and
    // just once.
    EXPECT_EQ(first, 1);
}

TEST_F(CameraCtrlTest, DragsScrollWithinTheUnlockedFloors) {
    UnlockFloors(3);
    EXPECT_NEAR(Camera().highest, bottom + 7.2f, 1e-4);
    // A finger moving down the whole screen would move 15 units: held at the top of the range.
    scripted->Drag(375, 100, 375, 1300, 0.2);
    Seconds(0.5);
    EXPECT_NEAR(CameraZ(), bottom + 7.2f, 1e-3);
    // Moving up scrolls back, and stops at the bottom.
    scripted->Drag(375, 1300, 375, 100, 0.2);
    Seconds(0.5);
    EXPECT_NEAR(CameraZ(), bottom, 1e-3);
    // A short drag stops where the finger leaves: 267 px of 1334 is 3 units.
    scripted->Drag(375, 500, 375, 766.8f, 1.0);
    // Waits out the one-second drag. Three units lie below the 7.2 limit, so this result comes
    // from the finger's travel and not from the clamp.
    Seconds(1.5);
    EXPECT_NEAR(CameraZ(), bottom + 3.0f, 0.1);
}

TEST_F(CameraCtrlTest, ThreeOpenWindowsFreezeDragsUntilOneCloses) {
    UnlockFloors(5);
    WindowMgr::Instance().openList = {"MainWindow", "TopDataWindow", "ShopWindow"};
    scripted->Drag(375, 100, 375, 1300, 0.2);
    Seconds(0.5);
    EXPECT_NEAR(CameraZ(), bottom, 1e-4);
    // Two windows remain and the same drag now scrolls, which places the limit between two and
    // three.
    WindowMgr::Instance().openList.pop_back();
    scripted->Drag(375, 100, 375, 1300, 0.2);
    Seconds(0.5);
    EXPECT_GT(CameraZ(), bottom + 5);
}

// Any number of shows and hides (the shop pauses the banner on each visit) leave the view
// where one show puts it, inside its range.
TEST_F(CameraCtrlTest, BannerShowsAndHidesShiftTheViewOnce) {
    float before = Camera().targetPos.z;
    for (int cycle = 0; cycle < 4; ++cycle) {
        TavoAdMgr::Instance().showBanner = true;
        Send::SendMsg(SendType::OnBannerShow, {true});
        // The repeated show must change nothing: a shift applied per message would put the target
        // at before - 2 here.
        Send::SendMsg(SendType::OnBannerShow, {true});
        EXPECT_NEAR(Camera().defaultPos().z, bottom - 1, 1e-5);
        EXPECT_NEAR(Camera().targetPos.z, before - 1, 1e-5) << "cycle " << cycle;
        TavoAdMgr::Instance().showBanner = false;
        Send::SendMsg(SendType::OnBannerShow, {false});
        EXPECT_NEAR(Camera().targetPos.z, before, 1e-5) << "cycle " << cycle;
    }
    TavoAdMgr::Instance().showBanner = true;
    Send::SendMsg(SendType::OnBannerShow, {true});
    Seconds(2);
    EXPECT_NEAR(CameraZ(), before - 1, 1e-3);
    // The lower end of the range moves down with the banner, so the shifted view still lies within
    // it.
    EXPECT_GE(CameraZ(), Camera().defaultPos().z - 1e-3);
}

TEST_F(CameraCtrlTest, ATapClicksOnlyWhenPressAndReleaseHitTheSameButton) {
    auto* target = eng::GameObject::Create("offer");
    target->transform().SetPosition({0, 0, 4});
    target->AddComponent<eng::BoxCollider>()->size = {2, 2, 2};
    auto* proxy = target->AddComponent<RayButtonProxy>();
    int clicks = 0;
    proxy->AddClick([&] { ++clicks; });
    Frames(1);
    // The press point is the collider's centre projected to the screen, so the test holds wherever
    // the camera rests.
    glm::vec3 on = Camera().m_camera->WorldToScreenPoint({0, 0, 4});
    glm::vec2 off{5, 5};
    eng::Input* input = runtime->Get<eng::Input>();
    // Down and up go into separate frames, so the press is handled before the release arrives.
    auto press = [&](glm::vec2 down, glm::vec2 up) {
        input->PushPointer(eng::Input::PointerAction::Down, down);
        Frames(1);
        input->PushPointer(eng::Input::PointerAction::Up, up);
        Frames(2);
    };
    press({on.x, on.y}, {on.x, on.y});
    EXPECT_EQ(clicks, 1);
    // One press leaves the button before release and the other only arrives on it; neither may add
    // to the count.
    press({on.x, on.y}, off);
    press(off, {on.x, on.y});
    EXPECT_EQ(clicks, 1);
    // A third open window: taps do nothing either.
    WindowMgr::Instance().openList = {"a", "b", "c"};
    press({on.x, on.y}, {on.x, on.y});
    EXPECT_EQ(clicks, 1);
}

TEST_F(CameraCtrlTest, AFactoryChangePutsTheCameraBackAtTheBottom) {
    UnlockFloors(4);
    Camera().SetCameraToFloor(4);
    // No move takes longer than one second, so the camera has arrived 9.6 above the bottom.
    Seconds(1.2);
    EXPECT_GT(CameraZ(), bottom + 9);
    Send::SendMsg(SendType::FactoryChange);
    // Checked without running a frame: the message itself resets both position and target, with no
    // slide down from the old floor.
    EXPECT_NEAR(CameraZ(), bottom, 1e-5);
    EXPECT_NEAR(Camera().targetPos.z, bottom, 1e-5);
}

}  // namespace
