/*
 * Checks the animal standing on a floor and the gold machine offer that hangs over one, both in a
 * started factory scene. The tests raise floors through the economy, refresh the current view,
 * then call the view's own methods and let game time pass to read back animator flags, clip names
 * and objects. The second test also goes through a window, from the tap on the offer to the
 * running machine and its end.
 */
#include <gtest/gtest.h>

#include "economy/FactoryInfo.h"
#include "economy/FactoryMgr.h"
#include "economy/FloorInfo.h"
#include "economy/scene/FactoryView.h"
#include "economy/scene/FloorView.h"
#include "engine/anim/Animator.h"
#include "framework/camera/RayButtonProxy.h"
#include "framework/window/WindowMgr.h"
#include "mainui/GoldMachineWindow.h"
#include "economy/scene/SceneFixture.h"

namespace {

class FloorAnimalTest : public SceneFixture {
protected:
    // The window type is registered before the scene starts, so that the tap on the offer can open
    // it by name.
    void SetUp() override {
        SceneFixture::SetUp();
        WindowMgr::RegisterWindow<GoldMachineWindow>();
        StartScene();
    }
    // Floors that already have a level are left alone, so a floor open from the start is not
    // raised twice.
    void Build(int n) {
        for (int i = 1; i <= n; ++i) {
            if (Floor(i).Lv() < 1) Floor(i).Upgrade(true, true, false);
        }
        Factories().FlushIncome();
        CurView().RefreshFloor(true);
    }
};

TEST_F(FloorAnimalTest, TheAnimalPecksWhileYoungLaysAndHops) {
    Build(1);
    Seconds(4);  // the unlock animation shows the animal
    FloorView* floor = CurView().floorViews.at(1);
    ASSERT_TRUE(floor->animAnimal);
    ASSERT_TRUE(floor->animAnimal->isActiveAndEnabled());
    EXPECT_FLOAT_EQ(floor->animAnimal->speed, 1.2f);
    EXPECT_TRUE(floor->animAnimal->GetBool("Eating"));
    floor->Produce();
    Frames(1);
    EXPECT_EQ(floor->animAnimal->currentClip(), "Birth");
    // At level 15 the animal is expected to have stopped pecking, which the refresh passes to the
    // animator.
    Floor(1).SetLv(15);
    floor->Refresh(false);
    EXPECT_FALSE(floor->animAnimal->GetBool("Eating"));
    Frames(40);
    floor->RefreshAnimal(false, true);
    Frames(1);
    EXPECT_EQ(floor->animAnimal->currentClip(), "Jump");
}

TEST_F(FloorAnimalTest, TheGoldMachineOfferSitsOverAFloorAndOpensItsWindow) {
    Build(5);
    FactoryView& view = CurView();
    view.CheckGoldMachine();
    ASSERT_NE(view.curGoldMachineTipFloorID, 0);
    ASSERT_TRUE(view.goldMachineTip && view.goldMachineTip->activeSelf());
    // Until the first machine has run, a finger points at the offer; asked again, it stays the one.
    eng::GameObject* finger = view.goldMachineGuideGO;
    ASSERT_TRUE(finger && finger->activeInHierarchy());
    EXPECT_EQ(finger->name(), "Click");
    view.CheckGoldMachine();
    EXPECT_EQ(view.goldMachineGuideGO, finger);
    view.goldMachineTip->GetComponent<RayButtonProxy>()->OnClick();
    ASSERT_TRUE(WindowMgr::Instance().IsOpen("GoldMachineWindow"));
    // Kept before the click, because starting the machine sets the view's own ID back to 0.
    int floorID = view.curGoldMachineTipFloorID;
    GoldMachineWindow::Instance()->OnADClick();  // the first use is free
    EXPECT_TRUE(Factory(1).goldMachine);
    EXPECT_EQ(Factory(1).GoldMachineFloorID, floorID);
    EXPECT_EQ(view.goldMachineTip, nullptr);
    EXPECT_EQ(view.curGoldMachineTipFloorID, 0);
    EXPECT_EQ(view.goldMachineGuideGO, nullptr);
    EXPECT_FALSE(finger->activeSelf());
    // Once the machine has run, later offers come without the finger.
    Factory(1).curGoldMachineTime = FactoryMgr::maxGoldMachineTime - 0.5f;
    Seconds(1);
    ASSERT_FALSE(Factory(1).goldMachine);
    view.CheckGoldMachine();
    ASSERT_TRUE(view.goldMachineTip && view.goldMachineTip->activeSelf());
    EXPECT_EQ(view.goldMachineGuideGO, nullptr);
    EXPECT_FALSE(finger->activeSelf());
}

}  // namespace
