/*
 * Runs the whole factory scene against its model and checks what the player would see: floors,
 * roof, crates, conveyors, panels, gain texts and factory switches. Tests change the model, click
 * scripted paths or send bus messages, advance simulated time, then read the views' fields and
 * scene nodes. Most begin with Build, which unlocks floors in the model and refreshes the shown
 * view. A view may be hidden, reset or replaced when the factory changes, so CurView is asked
 * again after such a step.
 */
#include <gtest/gtest.h>

#include <functional>

#include "economy/AcNumMgr.h"
#include "economy/FloorInfo.h"
#include "economy/scene/EggBoxProxy.h"
#include "economy/scene/FactoryUI.h"
#include "economy/scene/FactoryBuilding.h"
#include "economy/scene/FinishedProductView.h"
#include "economy/scene/FloorUI.h"
#include "economy/scene/FloorView.h"
#include "economy/scene/FxEarnProxy.h"
#include "economy/scene/SceneWidgets.h"
#include "economy/scene/SceneFixture.h"
#include "framework/bus/Send.h"
#include "framework/bus/PayloadRead.h"

namespace {

class FactorySceneTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        StartScene();
    }
    // Hidden crates stay in boxList, so its size tells nothing about the pile; only active objects
    // are counted.
    static int ShownCrates(FactoryView& view) {
        int n = 0;
        for (EggBoxProxy* box : view.boxList) n += box->gameObject()->activeSelf() ? 1 : 0;
        return n;
    }
    static std::string Text(const std::string& path) {
        eng::GameObject* node = SceneLabelNode(path);
        auto* text = node ? node->GetComponent<eng::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    // Paths here start below the FactoryScene canvas, unlike the scripted click paths, which name
    // it first.
    static eng::GameObject* SceneLabelNode(const std::string& path) {
        eng::GameObject* canvas = eng::Runtime::Current().scene().Find("FactoryScene");
        return canvas ? canvas->Find(path) : nullptr;
    }
    // Floors 1..n built, as the model leaves them after their unlock.
    void Build(int n) {
        for (int i = 1; i <= n; ++i) {
            // Built floors are skipped, so a test may call Build again with a larger number, such
            // as 1, then 3, then 7, and only the new floors are upgraded.
            if (Floor(i).Lv() < 1) Floor(i).Upgrade(true, true, false);
        }
        // Flushed before the refresh because tests read secondIncome straight after Build, with no
        // frame in between.
        Factories().FlushIncome();
        CurView().RefreshFloor(true);
    }
};

TEST_F(FactorySceneTest, TheCurrentFactoryIsBuiltFromItsTemplateWithItsUnlockedFloors) {
    Build(3);
    FactoryView& view = CurView();
    EXPECT_EQ(view.factoryInfo, &Factory(1));
    ASSERT_EQ(view.floorViews.size(), 3u);
    for (auto& [id, floor] : view.floorViews) {
        EXPECT_NE(floor->animal, nullptr) << id;
        // The map key is the floor's ID, and height follows from it: floor 3 stands at 7.2.
        EXPECT_NEAR(floor->transform().localPosition().z, 2.4f * id, 1e-4);
    }
    // There are six crates but only four places on the car; the collecting test depends on that
    // difference.
    EXPECT_EQ(view.boxList.size(), 6u);
    EXPECT_EQ(view.carBoxPoints.size(), 4u);
    EXPECT_EQ(FactoryCtrl::GetProductGOStr(AnimalType::Chicken, 3), "Egg_3");
    EXPECT_EQ(FactoryCtrl::GetProductGOStr(AnimalType::Duck, 3), "DuckEgg_3");
    EXPECT_EQ(FactoryCtrl::GetProductGOStr(AnimalType::Sheep, 1), "Wool_1");
}

// The roof stands on the highest built room's back wall, above the upper five as they stand
// higher, and the side walls and floor tiles end under its back: nothing of the building shows
// past it.
TEST_F(FactorySceneTest, TheRoofCoversTheHighestBuiltFloorAndTheBuildingEndsUnderIt) {
    FactoryView& view = CurView();
    eng::GameObject* roof = view.gameObject()->Find("building/roof");
    eng::GameObject* wall = view.gameObject()->Find("building/left");
    eng::GameObject* base = view.gameObject()->Find("base");
    ASSERT_TRUE(roof && wall && base);
    // Heights on both sides of the fifth floor are tried, as the upper five do not continue the
    // even spacing of the lower ones.
    for (int built : {1, 3, 7}) {
        Build(built);
        const glm::vec3 top = view.floorViews.at(built)->transform().localPosition();
        const glm::vec3 at = roof->transform().localPosition();
        EXPECT_NEAR(at.z, top.z + FactoryBuilding::kRoofFront, 1e-4) << built;
        EXPECT_FLOAT_EQ(at.y, top.y) << built;
        const float end = at.z + FactoryBuilding::kRoofDepth;
        const eng::Transform& w = wall->transform();
        // The wall is centred on its position and its z scale is its length, so half the scale
        // past the centre is its far end, which must meet the roof's back.
        EXPECT_NEAR(w.localPosition().z + w.localScale().z * 0.5f, end, 1e-4) << built;
        for (int i = 0; i < base->childCount(); ++i) {
            eng::GameObject* tile = base->GetChild(i);
            // A tile shows exactly when its near edge, one unit before its centre, lies in front
            // of the roof's back. With the end at 10, a tile at 10.5 shows (9.5 < 10) and one at
            // 11 does not.
            EXPECT_EQ(tile->activeSelf(), tile->transform().localPosition().z - 1.0f < end) << built << " " << tile->name();
        }
    }
}

TEST_F(FactorySceneTest, CratesPictureTheCoinPileAndAFullPileStillFillsEveryPlace) {
    Build(1);
    FactoryView& view = CurView();
    double income = Factory(1).secondIncome;
    ASSERT_GT(income, 0);
    struct Case {
        double seconds;
        int crates;
    };
    // One crate stands for 20 seconds of income, rounded down: 119 s is 5.95 crates and shows 5,
    // 120 s shows 6. Six places are the limit, so 10,000 s still shows 6.
    for (Case c : {Case{0, 0}, Case{19.9, 0}, Case{60, 3}, Case{119, 5}, Case{120, 6}, Case{10'000, 6}}) {
        Factory(1).m_coin = income * c.seconds;
        EXPECT_EQ(view.BoxCountForCoin(), c.crates) << c.seconds << " s of income";
    }
    Factory(1).secondIncome = 0;
    // The pile still holds coins from the last case, but with no income there is no rate to
    // measure it by, so the count is 0.
    EXPECT_EQ(view.BoxCountForCoin(), 0);
}

TEST_F(FactorySceneTest, ABigPileBringsTheCarAndCollectingFliesTheCratesAway) {
    Build(1);
    // A million seconds of income is far above the 120 that fill all the places.
    Factory(1).m_coin = Factory(1).secondIncome * 1e6;
    FactoryView& view = CurView();
    view.RefreshCoin(true);
    EXPECT_EQ(ShownCrates(view), 6);
    EXPECT_TRUE(view.showCar);
    Seconds(2.5);
    EXPECT_NEAR(glm::distance(view.carModel->transform().localPosition(), view.defaultCarPos), 0, 1e-3);

    Send::SendMsg(SendType::FactoryCoinCollect);
    // The count drops to zero at once, while the crate objects remain for the animation that
    // collectAnim marks as running.
    EXPECT_EQ(view.curBoxCount, 0);
    EXPECT_TRUE(view.collectAnim);
    // Four car places: the two extra crates stay at the station.
    Seconds(2.0);
    int flown = 0;
    // A crate taken by the car is moved to another parent, so a parent other than boxParent marks
    // it as flown.
    for (EggBoxProxy* box : view.boxList) flown += box->gameObject()->parent() != view.boxParent ? 1 : 0;
    EXPECT_EQ(flown, 4);
    Seconds(3.0);
    EXPECT_FALSE(view.showCar);
    EXPECT_FALSE(view.collectAnim);
    EXPECT_EQ(ShownCrates(view), 0);
}

TEST_F(FactorySceneTest, ProductsRideTheFloorConveyorThenTheBeltToTheCarton) {
    Build(1);
    FloorView* floor = CurView().floorViews.at(1);
    bool seen = false;
    // The spawn moment is not fixed, so the loop polls for up to 200 ticks and stops at the first
    // product.
    for (int i = 0; i < 200 && !seen; ++i) {
        Tick(1, 0.05);
        // A slot's entry can exist without a product; the weak reference tells whether one is
        // riding.
        for (auto& [slot, product] : floor->productDic) seen = seen || !product->go.expired();
    }
    EXPECT_TRUE(seen) << "no product on the floor's conveyor";
    for (auto& [slot, product] : floor->productDic) {
        if (auto go = product->go.lock()) {
            // It grows to full size on its way.
            Tick(12, 0.05);
            // The local go keeps the object alive during the ticks, so an expired reference here
            // means the slot itself let go of it, as when the ride ended, and the size check no
            // longer applies.
            if (!product->go.expired()) {
                EXPECT_TRUE(go->activeInHierarchy());
                EXPECT_NEAR(go->GetChild(0)->transform().localScale().x, 1.0f, 1e-3);
            }
        }
    }
    bool onBelt = false;
    for (int i = 0; i < 200 && !onBelt; ++i) {
        Tick(1, 0.05);
        onBelt = !CurView().finishList.empty();
    }
    ASSERT_TRUE(onBelt) << "no product reached the lower belt";
    // The belt carries it to the trigger at the station, where the carton takes it.
    int packed = 0;
    // The carton's count is the end of the chain: floor conveyor, lower belt, trigger, carton. Up
    // to 600 ticks are allowed for the belt ride.
    for (int i = 0; i < 600 && packed == 0; ++i) {
        Tick(1, 0.05);
        packed = CurView().eggCount;
    }
    EXPECT_GE(packed, 1);
}

// The place a product takes is the one SetPosition gives for GetPathPos, also after the
// factory, the floor or an end of the conveyor moved between two updates.
TEST_F(FactorySceneTest, ARidingProductFollowsItsConveyorWhereverItMoved) {
    Build(1);
    FloorView* floor = CurView().floorViews.at(1);
    // The probe is a child of the floor, so a world position set on it is turned into the same
    // local space the product uses.
    eng::GameObject* probe = eng::GameObject::Create("probe", floor->gameObject());
    struct Case {
        const char* moved;
        eng::Transform* transform;
        glm::vec3 by;
        float progress;
    };
    // The moves add up, since nothing is put back between cases: the floor case runs with the
    // factory already shifted by 3.
    const Case cases[] = {
        {"nothing", nullptr, {}, 0.3f},
        {"the factory", &CurView().transform(), {3, 0, 0}, 0.4f},
        {"the floor", &floor->transform(), {0, 0.5f, -1}, 0.5f},
        {"the start", &floor->startPoint->transform(), {0, 0, 0.25f}, 0.6f},
        {"the target", &floor->targetPoint->transform(), {-0.5f, 0, 0}, 0.7f},
        {"nothing, before the start", nullptr, {}, -0.5f},
    };
    // Progress 0 puts the product in slot 0; later calls move that same object, which is why it is
    // looked up only once.
    floor->ProductProgress(0, 0.0f, false);
    auto product = floor->productDic.at(0)->go.lock();
    ASSERT_TRUE(product);
    for (const Case& c : cases) {
        if (c.transform) c.transform->SetLocalPosition(c.transform->localPosition() + c.by);
        floor->ProductProgress(0, c.progress, false);
        probe->transform().SetPosition(floor->GetPathPos(c.progress));
        // An exact comparison, with no tolerance: the product must land on the very values
        // SetPosition gives the probe.
        EXPECT_EQ(product->transform().localPosition(), probe->transform().localPosition()) << c.moved;
    }
    // Off the floor's own path, an end or the product under another parent, it is placed in world space.
    const struct {
        const char* moved;
        eng::GameObject* object;
        float progress;
    } offPath[] = {{"the product", product.get(), 0.8f}, {"the target", floor->targetPoint, 0.9f}};
    // The second row runs with the product still under the factory view, so by then both the
    // product and the target are off the floor.
    for (const auto& c : offPath) {
        c.object->SetParent(CurView().gameObject());
        floor->ProductProgress(0, c.progress, false);
        // Measured in world space with a small tolerance, because the product no longer shares a
        // parent with the probe.
        EXPECT_LT(glm::distance(product->transform().position(), floor->GetPathPos(c.progress)), 1e-4f) << c.moved;
    }
}

TEST_F(FactorySceneTest, AFloorViewIsFoundByItsOwnIDOnly) {
    Build(2);
    FactoryView& view = CurView();
    EXPECT_EQ(view.GetFloorView(1, nullptr, true), view.floorViews.at(1));
    EXPECT_EQ(view.GetFloorView(2, nullptr, true), view.floorViews.at(2));
    EXPECT_EQ(view.GetFloorView(3, nullptr, true), nullptr);   // not built
    EXPECT_EQ(view.GetFloorView(11, nullptr, true), nullptr);  // the same place in the next factory
    // A lookup after the reset must not return a view remembered from before it.
    view.ResetAll(false);
    EXPECT_EQ(view.GetFloorView(1, nullptr, true), nullptr);
}

// The controller keeps the shown factory's view between messages: a switch of factory or a
// view made anew takes the next message to the view then on show.
TEST_F(FactorySceneTest, ProgressReachesTheViewOnShowAfterTheShownFactoryOrItsViewChanged) {
    Build(1);
    // IDs run in tens per factory, so 11 is the first floor of factory 2. It is built now so that
    // later cases have a floor to receive the message.
    Floor(11).Upgrade(true, true, false);  // the ground floor of the second factory
    Factories().FlushIncome();
    auto send = [](int floorID) {
        Send::SendMsg(SendType::ProductProgress, Floor(floorID).ProgressPayload(4, 0.0f, false));
    };
    // A missing floor view, a missing slot 4 and an expired product all count as not delivered, so
    // failure shows as false rather than as an exception.
    auto ridesOn = [](int floorID) {
        FloorView* floor = CurView().GetFloorView(floorID, nullptr, true);
        if (!floor || !floor->productDic.count(4)) return false;
        return !floor->productDic.at(4)->go.expired();
    };
    send(1);
    ASSERT_TRUE(ridesOn(1));

    struct Case {
        const char* change;
        std::function<void()> apply;
        int floorID;
    };
    // Order matters: the second and third cases act on factory 2, which the first one put on show,
    // and the last returns to factory 1.
    const Case cases[] = {
        {"the next factory on show",
         [] {
             Factories().SetCurFactoryID(2);
             FactoryCtrl::Instance().ShowFactory(true);
         },
         11},
        {"its view reset and made anew", [] { Send::SendMsg(SendType::FactoryStepUpgrade, {2}); }, 11},
        {"the side game over, the factory shown again from another object",
         [] {
             FactoryView* old = &CurView();
             FactoryCtrl::Instance().ShowFactory(false);
             // The pooled object is taken, so the view is made on a new one.
             ObjectPool::Instance().Get("Factory", Factory(2).GetFactoryModelMap());
             FactoryCtrl::Instance().ShowFactory(true);
             EXPECT_NE(&CurView(), old);
         },
         11},
        {"the first factory again",
         [] {
             Factories().SetCurFactoryID(1);
             FactoryCtrl::Instance().ShowFactory(true);
         },
         1},
    };
    for (const Case& c : cases) {
        c.apply();
        ASSERT_NE(FactoryCtrl::Instance().GetCurView(), nullptr) << c.change;
        // Sent straight after the change with no frame between, so the controller cannot rely on a
        // later update to drop its kept view.
        send(c.floorID);
        EXPECT_TRUE(ridesOn(c.floorID)) << c.change;
    }
}

TEST_F(FactorySceneTest, AMissingProductTemplateLeavesNoEmptyEntry) {
    Build(1);
    FactoryView& view = CurView();
    view.RecycleProduct("NoSuchProduct_9", {2, 0, 3}, false, false);
    // The belt list gets no entry at all when the template cannot be found.
    EXPECT_TRUE(view.finishList.empty());
    FloorView* floor = view.floorViews.at(1);
    floor->productID = 999;  // no Egg_999 template
    floor->ProductProgress(7, 0.0f, false);
    floor->ProductProgress(7, 1.0f, false);
    // The floor does keep an entry for the slot, since at(7) would throw otherwise, but it refers
    // to no object.
    EXPECT_TRUE(floor->productDic.at(7)->go.expired());
    view.HideAll();  // the clean-up walks every list
    view.ResetAll(false);
    EXPECT_TRUE(view.floorViews.empty());
}

TEST_F(FactorySceneTest, ScriptedClicksUnlockAndUpgradeFloors) {
    Wallet().SetGold(1e9);
    Frames(2);
    // Floor 1 is the free first line.
    ASSERT_TRUE(scripted->Click("FactoryScene/FactoryUI/TimeLock/BuildingPermit/btnUpgrade") ||
                scripted->Click("FactoryScene/FactoryUI/Lock/btnUpgrade"));
    EXPECT_EQ(Floor(1).Lv(), 1);
    // An unlock plays out over time with the input masked, so the test waits before it looks for
    // the view and clicks again.
    Seconds(3);
    ASSERT_TRUE(CurView().floorViews.count(1));
    // The next line has a price.
    EXPECT_FALSE(Text("FactoryUI/Lock/btnUpgrade/Text").empty());
    ASSERT_TRUE(scripted->Click("FactoryScene/FactoryUI/Lock/btnUpgrade"));
    EXPECT_EQ(Floor(2).Lv(), 1);
    Seconds(3);
    ASSERT_TRUE(scripted->Click("FactoryScene/Floor1/Canvas/btnUpgrade"));
    EXPECT_EQ(Floor(1).Lv(), 2);
    EXPECT_EQ(Text("Floor1/Canvas/level"), "LV 2");
}

TEST_F(FactorySceneTest, APermitFloorShowsItsOfferThenItsTimeAndSkipPrice) {
    Wallet().SetGold(1e12);
    for (int i = 1; i <= 5; ++i) Floor(i).SetLv(1);
    // SetLv changes only the model here, so the refresh is what brings the view and its lock panel
    // up to floor 6.
    CurView().RefreshFloor(true);
    FactoryUI& panel = *CurView().factoryUI;
    // The panel offers the lowest floor not yet built: five are built, so it holds the sixth.
    ASSERT_EQ(panel.lockFloor, &Floor(6));
    EXPECT_TRUE(panel.BuildingPermit->activeInHierarchy());
    EXPECT_EQ(Text("FactoryUI/TimeLock/BuildingPermit/TextEfficiency"), "GET BUILDING PERMIT");
    ASSERT_TRUE(scripted->Click("FactoryScene/FactoryUI/TimeLock/BuildingPermit/btnUpgrade"));
    EXPECT_GT(Floor(6).StartUnlockTime(), 0);
    EXPECT_TRUE(panel.BuildingPermitPending->activeInHierarchy());
    // Just over a second passes so that the countdown text is read after it has ticked.
    Seconds(1.1);
    EXPECT_EQ(Text("FactoryUI/TimeLock/BuildingPermitPending/TextTime"), "0:00:58");
    EXPECT_EQ(Text("FactoryUI/TimeLock/BuildingPermitPending/btnDiamond/Text"), "5");
}

// A plain TEST, since TimeText is static and needs no scene. 3725 is 3600 + 2 * 60 + 5, hence
// 1:02:05; 90000 s gives 25 hours with no wrap into days, and negative time reads as zero.
TEST(FactoryUITime, HoursAreUnboundedAndMinutesTwoDigits) {
    EXPECT_EQ(FactoryUI::TimeText(3725), "1:02:05");
    EXPECT_EQ(FactoryUI::TimeText(299), "0:04:59");
    EXPECT_EQ(FactoryUI::TimeText(1800), "0:30:00");
    EXPECT_EQ(FactoryUI::TimeText(90000), "25:00:00");
    EXPECT_EQ(FactoryUI::TimeText(-3), "0:00:00");
}

TEST_F(FactorySceneTest, GainTextsShowTheAmountAndAreReusedAfterTwoSeconds) {
    Build(1);
    BattleMgr::Instance().state = BattleState::Wait;  // no production, no gains of its own meanwhile
    FloorView* floor = CurView().floorViews.at(1);
    floor->ShowEarn(1500);
    ASSERT_EQ(floor->fxEarnPool.size(), 1u);
    // rfind with start 0 can match only at the beginning, so this checks that the text starts with
    // a plus sign.
    EXPECT_EQ(floor->fxEarnPool[0]->text().rfind("+", 0), 0u);
    Seconds(1.5);
    // fxEarnPool holds the texts made so far and fxWaitUsePool the ones free for reuse. The text
    // is still out at 1.5 s and back at 2.5 s.
    EXPECT_TRUE(floor->fxWaitUsePool.empty());
    Seconds(1.0);
    EXPECT_EQ(floor->fxWaitUsePool.size(), 1u);
    floor->ShowEarn(1500);
    // The second gain takes the free text, so the pool does not grow.
    EXPECT_EQ(floor->fxEarnPool.size(), 1u);
    FactoryCtrl::Instance().inChange = true;
    floor->ShowEarn(10);
    EXPECT_EQ(floor->fxEarnPool.size(), 1u);
}

// Gains coming faster than a text lasts show in the one text, not in texts printed over it.
TEST_F(FactorySceneTest, GainsWhileATextShowsTakeThatText) {
    Build(1);
    BattleMgr::Instance().state = BattleState::Wait;
    FloorView* floor = CurView().floorViews.at(1);
    floor->ShowEarn(1500);
    Seconds(0.5);
    floor->ShowEarn(2500);
    ASSERT_EQ(floor->fxEarnPool.size(), 1u);
    // The text shows the latest gain alone: 2500, not the sum of 4000.
    EXPECT_EQ(floor->fxEarnPool[0]->text(), "+" + AcNumMgr::ACNumToRound(2500, 3));
    // This is 2.3 s after the first gain but 1.8 s after the second, so a timer not restarted by
    // the second would already have freed the text.
    Seconds(1.8);  // two seconds from the last gain, not the first
    EXPECT_TRUE(floor->fxWaitUsePool.empty());
    Seconds(0.4);
    EXPECT_EQ(floor->fxWaitUsePool.size(), 1u);
}

}  // namespace

namespace {

TEST_F(FactorySceneTest, TheArrowsSlideToTheNeighbourAndIgnorePressesMeanwhile) {
    FactoryCtrl& ctrl = FactoryCtrl::Instance();
    ctrl.NextFactor(false);  // the world's first factory: nothing to the left
    EXPECT_FALSE(ctrl.inChange);
    EXPECT_EQ(Factories().CurFactoryID(), 1);
    Build(1);
    ctrl.NextFactor(true);
    EXPECT_TRUE(ctrl.inChange);
    // The current ID changes as soon as the slide starts, not when it ends.
    EXPECT_EQ(Factories().CurFactoryID(), 2);
    ctrl.NextFactor(true);  // during the slide
    // A press that was let through would have moved on from factory 2.
    EXPECT_EQ(Factories().CurFactoryID(), 2);
    Seconds(0.4);
    EXPECT_FALSE(ctrl.inChange);
    FactoryView* old = ctrl.GetBuiltView(1);
    FactoryView* now = ctrl.GetBuiltView(2);
    ASSERT_TRUE(old && now);
    // The view left behind is hidden and kept, with its belt emptied; going back shows the same
    // object again.
    EXPECT_FALSE(old->gameObject()->activeSelf());
    EXPECT_NEAR(now->transform().position().x, 0, 1e-4);
    EXPECT_TRUE(old->finishList.empty());
    ctrl.NextFactor(false);
    Seconds(0.4);
    EXPECT_EQ(Factories().CurFactoryID(), 1);
    EXPECT_TRUE(old->gameObject()->activeSelf());
}

TEST_F(FactorySceneTest, ASideGameTakesTheViewAwayAndItsEndBuildsItAgain) {
    Build(2);
    Send::SendMsg(SendType::MGStart, {true});
    EXPECT_EQ(FactoryCtrl::Instance().GetCurView(), nullptr);
    Tick(4, 0.25);  // progress messages without a view do nothing
    Send::SendMsg(SendType::MGStart, {false});
    ASSERT_NE(FactoryCtrl::Instance().GetCurView(), nullptr);
    // The view was gone during the side game, so the two floors come from the model's levels.
    EXPECT_EQ(CurView().floorViews.size(), 2u);
}

}  // namespace

namespace {

TEST_F(FactorySceneTest, AClickPathReachesTheShownFactorysPanel) {
    Build(1);
    FactoryUI* first = CurView().factoryUI;
    FactoryCtrl::Instance().NextFactor(true);
    Seconds(0.5);
    FactoryUI* second = CurView().factoryUI;
    ASSERT_NE(first, second);
    ui->Layout();
    // Both factories' panels answer to the same path; the hidden one must not be picked, or clicks
    // would reach the wrong factory.
    EXPECT_EQ(scripted->Resolve("FactoryScene/FactoryUI/Lock/btnUpgrade"), second->btnUnlock->gameObject());
    FactoryCtrl::Instance().NextFactor(false);
    Seconds(0.5);
    ui->Layout();
    EXPECT_EQ(scripted->Resolve("FactoryScene/FactoryUI/Lock/btnUpgrade"), first->btnUnlock->gameObject());
}

}  // namespace

namespace {

TEST_F(FactorySceneTest, ALockedWorldShowsItsPortalUntilTheNextArrowPress) {
    Build(1);
    FactoryCtrl& ctrl = FactoryCtrl::Instance();
    ctrl.ShowPortal(true);
    ASSERT_TRUE(FactoryCtrl::inPortal);
    ASSERT_EQ(ctrl.portalDic.count("Portal_101"), 1u);
    EXPECT_TRUE(ctrl.portalDic["Portal_101"]->activeSelf());
    // The scene camera is off while the portal shows and must come back on when it closes.
    EXPECT_FALSE(Camera().m_camera->enabled());
    Frames(1);
    EXPECT_FALSE(scripted->Resolve("FactoryScene/Floor1/Canvas/btnUpgrade")->activeInHierarchy());
    ctrl.NextFactor(true);  // only closes the portal
    EXPECT_FALSE(FactoryCtrl::inPortal);
    EXPECT_FALSE(ctrl.portalDic["Portal_101"]->activeSelf());
    EXPECT_TRUE(Camera().m_camera->enabled());
    // The press is used up by closing the portal: the factory stays the same and no slide begins.
    EXPECT_EQ(Factories().CurFactoryID(), 1);
    EXPECT_FALSE(ctrl.inChange);
}

}  // namespace

namespace {

TEST_F(FactorySceneTest, TheGoldMachineTurnsPassingProductsIntoGold) {
    Build(2);
    Factory(1).OpenGoldMachine(2);
    FactoryView& view = CurView();
    ASSERT_NE(view.goldMachine, nullptr);
    bool gold = false;
    for (int i = 0; i < 400 && !gold; ++i) {
        Tick(1, 0.05);
        for (FinishedProductView* product : view.finishList) {
            // A converted product is recognised by "Gold" in its object's name, on any product now
            // on the belt.
            gold = gold || product->gameObject()->name().find("Gold") != std::string::npos;
        }
    }
    EXPECT_TRUE(gold);
    Send::SendMsg(SendType::GoldMachineOpen, {false});
    EXPECT_EQ(view.goldMachine, nullptr);
}

}  // namespace

namespace {

// Keeps the mask messages in order of arrival, so front is the first state sent and back the
// latest.
struct MaskSpy {
    std::vector<bool> seen;
    void On(const Payload& payload) { seen.push_back(PayloadValue<bool>(payload, 0, __func__)); }
};

TEST_F(FactorySceneTest, ANewFloorWaitsForTheCameraThenBuildsWithTheInputMasked) {
    Build(1);
    MaskSpy spy;
    // Registered before the upgrade, which sends the first mask message while it runs.
    Send::RegisterMsg(SendType::ShowTouchMask, BroadcastCallBack::Of<&MaskSpy::On>(&spy));
    Wallet().SetGold(1e12);
    // Unlike the flags Build passes, these take the player's path, with camera move and building
    // animation.
    Floor(2).Upgrade(false, false, false);
    FloorView* floor = CurView().GetFloorView(2, nullptr, true);
    ASSERT_NE(floor, nullptr);
    EXPECT_FALSE(floor->gameObject()->activeSelf());  // until the camera is there
    ASSERT_FALSE(spy.seen.empty());
    EXPECT_TRUE(spy.seen.front());
    EXPECT_NEAR(Camera().targetPos.z - Camera().m_defaultPos.z, 0.0f, 1e-4);  // two floors: the resting view
    // The shortest camera move lasts 0.2 s, so the floor may appear by now, while its building has
    // only begun.
    Seconds(0.3);
    EXPECT_TRUE(floor->gameObject()->activeSelf());
    EXPECT_FALSE(floor->animalPoint->activeSelf());  // the line is built first
    Seconds(3.0);
    EXPECT_TRUE(floor->animalPoint->activeSelf());
    EXPECT_FALSE(spy.seen.back());
    // Removed with a callback made from the same method and object, before spy goes out of scope.
    Send::UnregisterMsg(SendType::ShowTouchMask, BroadcastCallBack::Of<&MaskSpy::On>(&spy));
}

// After a floor is bought the view shows it where the resting view shows its third floor, the
// floors under it down to the bottom bar (all four of a four-floor stack), their panels clear
// of the top buttons and the bottom bar.
TEST_F(FactorySceneTest, ABoughtFloorIsFramedWithTheFloorsUnderItAboveTheBar) {
    Wallet().SetGold(1e15);
    for (int bought : {2, 4, 5, 7, 10}) {
        SCOPED_TRACE(bought);
        // Leaves the bought floor as the next one in line; floors from earlier rounds are kept.
        Build(bought - 1);
        Floor(bought).Upgrade(false, false, false);
        Seconds(1.2);  // the camera move takes a second at most
        // Up to four floors all must be visible, above that only the top three: buying 4 checks 1
        // to 4, buying 7 checks 5 to 7, and for 2 the max stops the start at 1.
        for (int id = std::max(1, bought - (bought <= 4 ? 3 : 2)); id <= bought; ++id) {
            FloorView* floor = CurView().GetFloorView(id, nullptr, false);
            ASSERT_NE(floor, nullptr);
            // Screen y counts up from the bottom, so it is taken from the 1334 height to give the
            // distance from the top, as the two limits are.
            float y = 1334 - Camera().m_camera->WorldToScreenPoint(floor->floorUI->transform().position()).y;
            EXPECT_GT(y, 280) << "floor " << id;         // under the side buttons
            EXPECT_LT(y, 1334 - 230) << "floor " << id;  // its panel clear of the bottom bar
        }
    }
}

}  // namespace

#include <fstream>
#include <regex>
#include <sstream>

#include "engine/ui/Text.h"
#include "framework/refdata/RefLanguage.h"
#include "framework/sound/SettingsMgr.h"

namespace {

// Every text of the factory scene (shown or waiting to be) comes from the language table: in
// Chinese and Thai none holds a run of Latin letters.
TEST_F(FactorySceneTest, EverySceneTextIsTranslatedInChineseAndThai) {
    std::ifstream in(std::string(GAME_DATA_DIR) + "/refdata/language.txt", std::ios::binary);
    std::stringstream table;
    table << in.rdbuf();
    // The game's own language file is loaded, so the check covers the real translations.
    RefDataMgr::Instance().LoadTableText<RefLanguage>(table.str());
    Build(3);
    Floor(1).SetLv(25);  // the last level: the prestige button
    Frames(2);
    // Three letters or more make a run, so short marks such as "LV" pass.
    const std::regex latin("[A-Za-z]{3,}");
    for (auto lang : {eng::SystemLanguage::ChineseSimplified, eng::SystemLanguage::Thai}) {
        SettingsMgr::SetCurLang(lang);
        // Texts set in the previous language change only when written again, so the floors are
        // refreshed and two frames run before reading.
        CurView().RefreshFloor(true);
        Frames(2);
        std::vector<eng::Text*> texts;
        for (auto& root : eng::Runtime::Current().scene().roots()) root->GetComponentsInChildren(texts, true);
        // Guards against an empty pass: with no texts found, the loop below would check nothing.
        ASSERT_GT(texts.size(), 10u);
        for (eng::Text* text : texts) {
            EXPECT_FALSE(std::regex_search(text->text(), latin))
                << static_cast<int>(lang) << " " << text->gameObject()->name() << ": " << text->text();
        }
    }
}

}  // namespace
