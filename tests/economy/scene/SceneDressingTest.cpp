/*
 * Checks the visible dressing of the factory scene: conveyor skins, build smoke, the flight of a
 * full carton, the upgrade guide hand and the shearing of sheep. The tests change the economy or
 * call a view, let game time pass, then compare colours, positions, parents and active flags of
 * scene objects. SheepFloorTest builds on the same fixture and adds a floor of factory 3. Pooled
 * objects matter in several places: an effect or carton that is finished is inactive but still
 * readable.
 */
#include <gtest/gtest.h>

#include "economy/FactoryInfo.h"
#include "economy/FloorInfo.h"
#include "economy/scene/EggBoxProxy.h"
#include "economy/scene/FinishedProductView.h"
#include "economy/FeaturesLimitMgr.h"
#include "economy/scene/FloorUI.h"
#include "economy/scene/FloorUnlockAnimProxy.h"
#include "economy/scene/SheepFloor.h"
#include "framework/bus/Send.h"
#include "framework/views/FingerGuideProxy.h"
#include "economy/scene/FloorView.h"
#include "framework/pool/ObjectPool.h"
#include "economy/scene/SceneFixture.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/render3d/MeshRenderer.h"

namespace {

class SceneDressingTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        StartScene();
    }
    // Upgrades only floors below level 1, then flushes the income and refreshes the view, so a
    // test can start from floors 1 to n being both open and shown.
    void Build(int n) {
        for (int i = 1; i <= n; ++i) {
            if (Floor(i).Lv() < 1) Floor(i).Upgrade(true, true, false);
        }
        Factories().FlushIncome();
        CurView().RefreshFloor(true);
    }
    // Takes the renderers' colours in the order of the search, so two lists from the same object
    // can be compared entry by entry.
    static std::vector<eng::Color> Colors(eng::GameObject* object) {
        std::vector<eng::MeshRenderer*> found;
        object->GetComponentsInChildren<eng::MeshRenderer>(found, true);
        std::vector<eng::Color> colors;
        for (auto* r : found) colors.push_back(r->color);
        return colors;
    }
    // Looks among the direct children of the pool's root. Finished effects stay there inactive, so
    // the active flag is what tells a puff in the air from one handed back.
    static std::vector<glm::vec3> Puffs() {
        std::vector<glm::vec3> list;
        eng::GameObject* root = ObjectPool::Instance().GetTrans();
        for (int i = 0; i < root->childCount(); ++i) {
            eng::GameObject* fx = root->GetChild(i);
            if (fx->activeSelf() && fx->name().find("fx_SmokeBox") != std::string::npos) list.push_back(fx->transform().position());
        }
        return list;
    }
};

TEST_F(SceneDressingTest, AConveyorSkinColoursTheBeltAndEveryFloorLineAndSkinZeroRestoresTheTemplate) {
    Build(2);
    FactoryView& view = CurView();
    eng::GameObject* belt = view.gameObject()->Find("ground/productLine/Cylinder050");
    eng::GameObject* line = view.floorViews.at(2)->gameObject()->Find("road/level2/eggLineUpgrade/Dummy001/eggLine 1");
    ASSERT_TRUE(belt && line);
    ASSERT_GT(view.conveyorMrList.size(), 1u);
    // The colours are read before a skin is set, so the later checks compare with what the
    // template really had and not with a fixed value.
    auto beltBefore = Colors(belt);
    auto lineBefore = Colors(line);

    Factory(1).SetSkinID(3);  // the message reaches the shown view
    for (eng::Color c : Colors(belt)) EXPECT_EQ(c, ConveyorSkin::ColorOf(3, ConveyorSkin::Belt));
    // The loop goes over the views by floor, so a floor that was passed over is named by its ID in
    // the failure.
    for (auto& [id, floor] : view.floorViews) {
        eng::GameObject* first = floor->gameObject()->Find("road/level1/eggLineUpgrade/Dummy001/eggLine 1");
        EXPECT_EQ(Colors(first).at(0), ConveyorSkin::ColorOf(3, ConveyorSkin::FloorLine)) << id;
    }
    // Without this, a table with one colour for every skin would still pass the checks above.
    EXPECT_NE(ConveyorSkin::ColorOf(3, ConveyorSkin::Belt), ConveyorSkin::ColorOf(4, ConveyorSkin::Belt));

    Factory(1).SetSkinID(0);
    EXPECT_EQ(Colors(belt), beltBefore);
    EXPECT_EQ(Colors(line), lineBefore);

    eng::LogCapture log;
    // One past the last skin. The expected log text shows the number as 7, so there are six skins,
    // and the belt must keep the template colours it has just been given back.
    Factory(1).SetSkinID(ConveyorSkin::skinCount + 1);
    EXPECT_TRUE(log.Contains("no skin 7"));
    EXPECT_EQ(Colors(belt), beltBefore);
}

TEST_F(SceneDressingTest, ANewFloorsBuildAnimationPuffsSmokeOverEachItemOnceForASecond) {
    Build(1);
    // Smoke left from the first floor would be counted for the second, so the pool has to be quiet
    // before floor 2 is built.
    Seconds(5);  // the first floor's own unlock is over
    ASSERT_TRUE(Puffs().empty());
    Floor(2).Upgrade(true, true, false);  // its unlock message builds the floor's view
    FloorView* floor = CurView().floorViews.at(2);
    ASSERT_NE(floor->unlockFx, nullptr);
    const auto& items = floor->unlockFx->itemList;
    ASSERT_EQ(items.size(), 4u);
    EXPECT_NEAR(floor->unlockAnimTime, 1.0f, 1e-4);  // the chickens' "eggLineBirth"
    std::vector<int> puffed(items.size(), 0);
    std::vector<glm::vec3> seen;
    // 300 steps of 0.02 s cover 6 s, enough for the build clip and for the last puff to return to
    // the pool.
    for (int frame = 0; frame < 300; ++frame) {
        Tick(1, 0.02);
        for (glm::vec3 p : Puffs()) {
            // A puff stays in the air for many steps, so a position that was already seen is
            // passed over and counts at its first sight only.
            if (std::find(seen.begin(), seen.end(), p) != seen.end()) continue;
            seen.push_back(p);
            for (size_t i = 0; i < items.size(); ++i) {
                // A puff belongs to an item when it stands 0.5 above it. One that matches no item
                // still enters the seen list, so the size check after the loop catches strays.
                if (glm::distance(p, items[i]->transform().position() + glm::vec3(0, 0.5f, 0)) < 1e-4f) ++puffed[i];
            }
        }
    }
    EXPECT_EQ(puffed, std::vector<int>(items.size(), 1));
    EXPECT_EQ(seen.size(), items.size());
    EXPECT_TRUE(Puffs().empty()) << "every puff goes back to the pool after 1 s";
    EXPECT_FALSE(floor->animFloor->enabled()) << "the build animation stops after its clip";

    // Event numbers outside the list puff nothing.
    for (int index : {0, -1, 5}) floor->unlockFx->PlayFX(index);
    // With four items both 0 and 5 are outside, so the event numbers count from 1 to 4 and are not
    // list indices.
    EXPECT_TRUE(Puffs().empty());
}

TEST_F(SceneDressingTest, AFullCartonIsBaledIntoAFlyingCartonThatLandsOnTheNextCratePlace) {
    Build(1);
    Seconds(5);
    FactoryView& view = CurView();
    // Flying cartons are looked for two levels above the base box, beside the base carton's own
    // parent.
    eng::GameObject* station = view.baseBox->parent()->parent();
    // Finds the first active carton beside the base one. The base carton's branch is skipped, and
    // so are inactive cartons that have finished their flight. Gives null when none is in the air.
    auto flyingCarton = [&]() -> eng::GameObject* {
        for (int i = 0; i < station->childCount(); ++i) {
            eng::GameObject* child = station->GetChild(i);
            if (child != view.baseBox->parent() && child->activeSelf() && child->name().find("carton") != std::string::npos)
                return child;
        }
        return nullptr;
    };
    struct Case {
        int cratesBefore;
        bool toPlace;
    };
    // There are six crate places. With 0 or 2 crates the carton flies to the next free place; with
    // 6 there is none left, and it flies to a point above the crates' parent instead.
    for (Case c : {Case{0, true}, Case{2, true}, Case{6, false}}) {
        // The count and the shown crates are set together, so each case starts from a matching
        // state whatever the case before it left behind.
        view.curBoxCount = c.cratesBefore;
        view.ShowBox(c.cratesBefore);
        std::vector<eng::GameObject*> products;
        // One product for each place in the carton, so that it is full when it is baled.
        for (size_t i = 0; i < view.boxEggList.size(); ++i) {
            FinishedProductView* p = view.GetFinishedProduct("Egg_1", {2.5f, 0, 0}, false, false, false);
            ASSERT_NE(p, nullptr);
            p->Reset();
            view.ShowBoxEgg(p->gameObject());
            products.push_back(p->gameObject());
        }
        view.BaleBox();
        // The count goes on past the places: from 6 it becomes 7, while six crates stay shown.
        EXPECT_EQ(view.curBoxCount, c.cratesBefore + 1);
        eng::GameObject* carton = flyingCarton();
        ASSERT_NE(carton, nullptr) << c.cratesBefore;
        int carried = 0;
        // A carried product hangs two levels below EggPoint, with a place of the carton in
        // between. The first test of the parent keeps a detached product from being followed
        // further.
        for (eng::GameObject* p : products) carried += p->parent() && p->parent()->parent() == carton->Find("EggPoint") ? 1 : 0;
        EXPECT_EQ(carried, static_cast<int>(products.size())) << "the base carton's products ride in the flying one";
        for (eng::GameObject* place : view.boxEggList) EXPECT_EQ(place->childCount(), 0);
        // With 2 crates before, place 2 must still be hidden. With 6 the index is held at 5, the
        // last crate, which is already showing and must stay so.
        EXPECT_EQ(view.boxList[std::min(c.cratesBefore, 5)]->gameObject()->activeSelf(), !c.toPlace)
            << "the new crate shows only when the carton lands";

        Seconds(0.3);
        EXPECT_EQ(carton->Find("EggPoint")->GetChild(0)->childCount(), 0) << "the products leave after the pop";
        // The place's position is read from the view, so the test follows the scene's layout. The
        // other target lies 2 up and 1 back from the crates' parent.
        glm::vec3 target = c.toPlace ? view.boxList[c.cratesBefore]->transform().position()
                                     : view.boxParent->transform().position() + glm::vec3(0, 2, -1);
        Seconds(0.25);
        EXPECT_FALSE(carton->activeSelf()) << "back in the pool";
        // The carton is inactive by now but keeps its last position, so the landing point can
        // still be read from it.
        EXPECT_NEAR(glm::distance(carton->transform().position(), target), 0, 1e-3) << c.cratesBefore;
        int shown = 0;
        for (EggBoxProxy* box : view.boxList) shown += box->gameObject()->activeSelf() ? 1 : 0;
        // From 0, 2 and 6 crates the shown number becomes 1, 3 and 6.
        EXPECT_EQ(shown, std::min(c.cratesBefore + 1, 6));
    }
}

TEST_F(SceneDressingTest, TheFloorUpgradeFeatureOpeningPutsAGuideHandOnTheFirstFloorsButtonUntilItsUpgrade) {
    Build(2);
    Seconds(5);
    FloorUI* first = CurView().floorViews.at(1)->floorUI;
    FloorUI* second = CurView().floorViews.at(2)->floorUI;

    FeaturesLimitMgr::Instance().OpenFeatures(FeaturesType::Farm);  // another feature: no hand
    Send::SendMsg(SendType::FeaturesRefresh);
    EXPECT_EQ(first->guideFinger, nullptr);

    FeaturesLimitMgr::Instance().OpenFeatures(FeaturesType::FloorUpgrade);
    // The feature is opened first and announced after, so the floor UI finds it open when the
    // message arrives.
    Send::SendMsg(SendType::FeaturesRefresh);
    ASSERT_NE(first->guideFinger, nullptr);
    EXPECT_EQ(second->guideFinger, nullptr);
    EXPECT_EQ(first->curGuideType, FeaturesType::FloorUpgrade);
    // The hand is a child of the button, so it moves and hides together with it.
    EXPECT_EQ(first->guideFinger->parent(), first->btnUpgrade->gameObject());
    EXPECT_TRUE(first->guideFinger->activeInHierarchy());
    auto* hand = first->guideFinger->GetComponent<FingerGuideProxy>();
    ASSERT_NE(hand, nullptr);
    ASSERT_NE(hand->teachRT, nullptr);
    Seconds(1);
    EXPECT_GT(glm::length(hand->handPos), 0.1f) << "the hand traces its figure";

    // An empty wallet makes the click fail, which shows that the guide ends with a real upgrade
    // and not with the tap alone.
    Wallet().SetGold(0);
    first->OnUpgradeClick();  // unaffordable: the guide stays
    EXPECT_TRUE(first->guideFinger->activeInHierarchy());
    Wallet().SetGold(1e12);
    int lv = Floor(1).Lv();
    first->OnUpgradeClick();
    EXPECT_EQ(Floor(1).Lv(), lv + 1);
    // The hand is hidden and not removed: the pointer is still read here, after the guide has
    // ended.
    EXPECT_FALSE(first->guideFinger->activeSelf());
    EXPECT_EQ(first->curGuideType, FeaturesType::None);
}

// Adds a sheep floor to the running scene. The first floor of factory 3 is opened and its view
// fetched; the cast gives null if that view is of another kind, so each test asserts the pointer
// before it uses it.
class SheepFloorTest : public SceneDressingTest {
protected:
    void SetUp() override {
        SceneDressingTest::SetUp();
        FloorInfo* first = Factory(3).GetFirstFloor();
        first->Upgrade(true, true, false);
        FactoryView* view = FactoryCtrl::Instance().GetView(3);
        view->RefreshFloor(true);
        floor = dynamic_cast<SheepFloor*>(view->GetFloorView(first->FloorID(), nullptr, true));
    }
    // Counts the tufts still on the sheep. A cut tuft stays in the list and is only made inactive.
    int Wool() const {
        int n = 0;
        for (eng::GameObject* w : floor->woolList) n += w->activeSelf() ? 1 : 0;
        return n;
    }
    SheepFloor* floor = nullptr;
};

TEST_F(SheepFloorTest, EachProductShearsOneTuftAtMostOnceASecondAndTheBareSheepWalksOffAndBack) {
    ASSERT_NE(floor, nullptr) << "a sheep factory's floors are sheep floors";
    ASSERT_EQ(floor->woolList.size(), 6u);
    ASSERT_NE(floor->sheepModel, nullptr);
    EXPECT_EQ(floor->sheepModel->name(), "sheep");
    ASSERT_NE(floor->animChar, nullptr);
    EXPECT_TRUE(floor->animChar->gameObject()->activeInHierarchy()) << "the shearer is at work";

    floor->Produce();
    floor->Produce();  // within the cool-down: nothing more is cut
    EXPECT_EQ(Wool(), 5);
    EXPECT_FALSE(floor->woolList[0]->activeSelf()) << "tufts go in list order";
    // The wait of 1.05 s just clears the one-second cool-down. Cut 2 leaves 4 tufts and cut 6
    // leaves none.
    for (int cut = 2; cut <= 6; ++cut) {
        Seconds(1.05);
        floor->Produce();
        EXPECT_EQ(Wool(), 6 - cut);
    }
    // No frame has run since the last cut, so the walk starts within that very call of Produce.
    EXPECT_TRUE(floor->walking());
    EXPECT_FALSE(floor->animChar->GetBool("Cutting"));
    Seconds(0.5);
    floor->Produce();  // a product while it walks cuts nothing
    EXPECT_EQ(Wool(), 0);
    float farthest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        Frames(1);
        // The sheep walks towards negative z, so the smallest value seen is the far end of its
        // way, expected at -5.
        float z = floor->sheepModel->transform().localPosition().z;
        farthest = std::min(farthest, z);
    }
    EXPECT_NEAR(farthest, -5, 1e-3);
    EXPECT_EQ(Wool(), 6) << "it comes back woolly";
    Seconds(1.1);
    EXPECT_FALSE(floor->walking());
    EXPECT_NEAR(floor->sheepModel->transform().localPosition().z, 0, 1e-3);
    EXPECT_TRUE(floor->animChar->GetBool("Cutting"));
    floor->Produce();
    EXPECT_EQ(Wool(), 5);
}

TEST_F(SheepFloorTest, HidingMidWalkRestoresTheSheepAndAFleecelessSheepNeverWalks) {
    ASSERT_NE(floor, nullptr);
    for (int cut = 0; cut < 6; ++cut) {
        floor->Produce();
        // The wait also follows the sixth cut, so the sheep is about a second into its walk when
        // the floor is hidden.
        Seconds(1.05);
    }
    ASSERT_TRUE(floor->walking());
    floor->HideAll();
    EXPECT_FALSE(floor->walking());
    EXPECT_EQ(Wool(), 6);
    EXPECT_EQ(floor->sheepModel->transform().localPosition(), glm::vec3(0.0f));
    Seconds(3);
    EXPECT_EQ(floor->sheepModel->transform().localPosition(), glm::vec3(0.0f)) << "the killed walk does not resume";
    floor->Produce();
    EXPECT_EQ(Wool(), 5);

    // With an empty list no tuft is left in the same sense as after six cuts, yet that must not
    // send the sheep off.
    floor->woolList.clear();
    for (int i = 0; i < 3; ++i) {
        Seconds(1.05);
        floor->Produce();
    }
    EXPECT_FALSE(floor->walking());
}

}  // namespace
