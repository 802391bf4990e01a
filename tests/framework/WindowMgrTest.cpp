/*
 * Exercises the window manager through the hooks that its windows record when they are opened,
 * closed, masked and animated. A window is created at the first request for its name and
 * afterwards hidden and shown again, so InitCtrl appears once while the other hooks repeat.
 * Without an animation the hooks run inside the call; with one, OnOpen and OnClose wait for
 * simulated time to pass. The tests therefore compare hook sequences before and after stepping
 * frames, together with the manager's open list and its pool of masks.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/window/MaskItemView.h"
#include "support/WindowFixture.h"

namespace {

using Seq = std::vector<std::string>;

class WindowMgrTest : public WindowFixture {
protected:
    WindowMgr& mgr() { return WindowMgr::Instance(); }
    // Taps at a reference point (origin top-left) and lets the press finish.
    void TapAt(float x, float y) {
        scripted->Tap(x, y);
        Frames(3);
    }
};

// Any request creates the window, even a close. Opening one that is already open adds no hook, so
// the count stays at 4. On closing, ClearMsg comes before OnPreClose and OnClose.
TEST_F(WindowMgrTest, InitCtrlRunsOnTheFirstRequestOfAnyKind) {
    AddWindow("A");
    AddWindow("B");
    mgr().CloseWindow("A");  // never opened: created, hidden, nothing else
    EXPECT_EQ(Hooks("A"), Seq{"InitCtrl"});
    EXPECT_FALSE(Window("A")->gameObject()->activeSelf());
    EXPECT_EQ(Window("A")->gameObject()->parent(), UIRootTwoD::Instance()->normalCanvas);

    mgr().OpenWindow("B");
    EXPECT_EQ(Hooks("B"), (Seq{"InitCtrl", "OnPreOpen", "InitMsg", "OnOpen"}));  // no animation: inside the call
    mgr().OpenWindow("B");
    EXPECT_EQ(Hooks("B").size(), 4u);
    mgr().CloseWindow("B");
    EXPECT_EQ(Hooks("B"), (Seq{"InitCtrl", "OnPreOpen", "InitMsg", "OnOpen", "ClearMsg", "OnPreClose", "OnClose"}));
}

// The scale grows from 0 to 1.1 during the 0.3 s of animTime and then settles to 1.0 within the
// next 0.1 s. OnOpen waits for the settle, so it is still missing at 0.3 s and present at 0.4 s.
// On closing, the object stays active until the animation has ended and is hidden with OnClose.
TEST_F(WindowMgrTest, ScaleOpeningReaches110PercentThenOpensAfterTheSettle) {
    AddWindow("Pop", {{"openAnimType", "Scale"}, {"closeAnimType", "Scale"}, {"animTime", 0.3}});
    mgr().OpenWindow("Pop");
    BaseWindow* pop = Window("Pop");
    EXPECT_FALSE(Called("Pop", "OnOpen"));
    EXPECT_EQ(pop->transform().localScale().x, 0.0f);
    Seconds(0.3);
    EXPECT_NEAR(pop->transform().localScale().x, 1.1f, 0.02f);
    EXPECT_FALSE(Called("Pop", "OnOpen"));
    Seconds(0.1);
    EXPECT_TRUE(Called("Pop", "OnOpen"));
    EXPECT_NEAR(pop->transform().localScale().x, 1.0f, 1e-4f);

    mgr().CloseWindow("Pop");
    EXPECT_TRUE(pop->gameObject()->activeSelf());  // still animating
    Seconds(0.35);
    EXPECT_TRUE(Called("Pop", "OnClose"));
    EXPECT_FALSE(pop->gameObject()->activeSelf());
}

TEST_F(WindowMgrTest, AnimationsIgnoreTheTimeScale) {
    AddWindow("Fade", {{"openAnimType", "ScaleAndAlpha"}, {"animTime", 0.3}});
    // A scale of 0 freezes scaled time, so an animation running on it would never finish and
    // OnOpen would never come.
    runtime->clock().SetTimeScale(0);
    mgr().OpenWindow("Fade");
    EXPECT_EQ(Window("Fade")->canvasGroup()->alpha, 0.0f);
    Seconds(0.35);
    EXPECT_TRUE(Called("Fade", "OnOpen"));  // with the alpha, before the scale settles
    EXPECT_NEAR(Window("Fade")->canvasGroup()->alpha, 1.0f, 1e-4f);
}

TEST_F(WindowMgrTest, GroupsExcludeEachOtherButGroupZeroNever) {
    AddWindow("G3a", {{"group", 3}, {"closeAnimType", "Scale"}});
    AddWindow("G3b", {{"group", 3}});
    AddWindow("Z1");
    AddWindow("Z2");
    mgr().OpenWindow("Z1");
    mgr().OpenWindow("Z2");
    mgr().OpenWindow("G3a");
    mgr().OpenWindow("G3b");
    // G3a leaves the open list and gets ClearMsg at once, while its closing animation is still
    // running; OnClose follows when that ends. Z1 and Z2 set no group and stay open beside each
    // other and beside group 3.
    EXPECT_EQ(mgr().openList, (std::vector<std::string>{"Z1", "Z2", "G3b"}));
    EXPECT_TRUE(Called("G3a", "ClearMsg"));
    Seconds(0.4);
    EXPECT_TRUE(Called("G3a", "OnClose"));
    // The last opened is drawn on top.
    auto* canvas = UIRootTwoD::Instance()->normalCanvas;
    EXPECT_EQ(canvas->GetChild(canvas->childCount() - 1), Window("G3b")->gameObject());
}

// The mask's sibling index is one below its window's, so it is drawn just behind that window and
// above the ones before it.
TEST_F(WindowMgrTest, MasksArePooledAndSitDirectlyBehindTheirWindow) {
    AddWindow("M1", {{"mask", true}});
    AddWindow("M2", {{"mask", true}});
    mgr().OpenWindow("M1");
    mgr().OpenWindow("M2");
    ASSERT_EQ(mgr().maskItemViewList.size(), 2u);
    for (const char* name : {"M1", "M2"}) {
        BaseWindow* w = Window(name);
        ASSERT_NE(w->mask, nullptr);
        EXPECT_EQ(w->mask->ItemGO->name(), "Mask");
        EXPECT_EQ(w->mask->ItemGO->GetSiblingIndex() + 1, w->gameObject()->GetSiblingIndex());
    }
    MaskItemView* first = Window("M1")->mask;
    mgr().CloseWindow("M1");
    mgr().CloseWindow("M2");
    EXPECT_EQ(first->State, UIMaskState::None);
    EXPECT_FALSE(first->ItemGO->activeSelf());
    mgr().OpenWindow("M2");
    // M2 gets the mask M1 used before, not its own earlier one: a mask belongs to a window just
    // while that window is open. The pool still holds 2, so nothing new was created.
    EXPECT_EQ(Window("M2")->mask, first);
    EXPECT_EQ(mgr().maskItemViewList.size(), 2u);
}

// The closer is the window's first child and so lies behind its content, which catches taps on the
// panel. A tap near the corner reaches the closer, and OnClose shows that the window went through
// its normal closing.
TEST_F(WindowMgrTest, EmptyAreaCloserClosesThroughTheWindowButContentDoesNot) {
    AddWindow("Pick", {{"closeOnEmpty", true}, {"mask", true}});
    mgr().OpenWindow("Pick");
    eng::GameObject* closer = Window("Pick")->emptyClose;
    ASSERT_NE(closer, nullptr);
    EXPECT_EQ(closer->name(), "EmptyClose");
    EXPECT_EQ(closer->GetSiblingIndex(), 0);
    TapAt(375, 667);  // the content panel covers the centre
    EXPECT_TRUE(mgr().IsOpen("Pick"));
    TapAt(40, 60);
    EXPECT_FALSE(mgr().IsOpen("Pick"));
    EXPECT_TRUE(Called("Pick", "OnClose"));
}

// The close needs 0.3 s and is interrupted after 0.1 s. Reopening first completes it, so OnClose
// stands before the second OnPreOpen; OnOpen is missing there because the new opening animation
// has just begun. Were the close left unfinished, the old mask would stay in use beside the new
// one.
TEST_F(WindowMgrTest, ReopeningDuringTheCloseFinishesItSoNoMaskIsLeftBehind) {
    AddWindow("Shop", {{"mask", true}, {"openAnimType", "Scale"}, {"closeAnimType", "Scale"}, {"animTime", 0.3}});
    mgr().OpenWindow("Shop");
    Seconds(0.5);
    mgr().CloseWindow("Shop");
    Seconds(0.1);
    mgr().OpenWindow("Shop");
    EXPECT_EQ(Hooks("Shop"), (Seq{"InitCtrl", "OnPreOpen", "InitMsg", "OnOpen", "ClearMsg", "OnPreClose", "OnClose",
                                    "OnPreOpen", "InitMsg"}));
    Seconds(1.0);
    int used = 0;
    // Adds 1 for a mask that is both marked as used and visible, so a leaked mask would push the
    // sum above 1.
    for (auto& mask : mgr().maskItemViewList) used += mask->State == UIMaskState::Use && mask->ItemGO->activeSelf();
    EXPECT_EQ(used, 1);
    mgr().CloseWindow("Shop");
    Seconds(0.5);
    for (auto& mask : mgr().maskItemViewList) EXPECT_FALSE(mask->ItemGO->activeSelf());
    EXPECT_EQ(Hooks("Shop").back(), "OnClose");
}

// No window of this name was added. The failed lookup is remembered, so the missing resource is
// logged once for two requests, while the failure line appears for both, the close included.
// Nothing enters the open list.
TEST_F(WindowMgrTest, AMissingTemplateIsReportedOnceAndEveryUseAfter) {
    eng::LogCapture log;
    mgr().OpenWindow("Nowhere");
    mgr().CloseWindow("Nowhere");
    EXPECT_TRUE(log.Contains("无法获得窗口Nowhere资源！"));
    int misses = 0, fails = 0;
    for (const auto& line : log.Lines()) {
        misses += line.text == "无法获得窗口Nowhere资源！";
        fails += line.text == "open window fail window is null Nowhere";
    }
    EXPECT_EQ(misses, 1);
    EXPECT_EQ(fails, 2);
    EXPECT_TRUE(mgr().openList.empty());
}

}  // namespace
