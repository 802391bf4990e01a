#include <gtest/gtest.h>

#include <set>

#include "economy/FloorCardInfo.h"
#include "economy/FloorCardMgr.h"
#include "engine/core/Culture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/save/LocalSave.h"
#include "framework/timers/TimeCountCtrl.h"
#include "framework/views/TavoUIObject3D.h"
#include "framework/window/WindowControls.h"
#include "LiveFixture.h"

namespace {

class RandomEggTest : public LiveFixture {
protected:
    void SetUp() override {
        LiveFixture::SetUp();
        Watch(SendType::SpawnRandomEgg);
    }
    RandomEggWindow& Reveal() { return *RandomEggWindow::Instance(); }
    // An element's rectangle in world units.
    static eng::Rect OnScreen(eng::GameObject* object) {
        eng::Rect r = object->GetComponent<eng::RectTransform>()->rect();
        glm::vec3 a = object->transform().TransformPoint({r.x, r.y, 0});
        glm::vec3 b = object->transform().TransformPoint({r.x + r.w, r.y + r.h, 0});
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }
    static bool Inside(const eng::Rect& inner, const eng::Rect& outer) {
        return outer.Contains(inner.min()) && outer.Contains(inner.max());
    }
    static bool Overlap(const eng::Rect& a, const eng::Rect& b) {
        return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
    }
    // The reveal of an egg tapped now, played to its offer page.
    void TapEgg() {
        Eggs().ClearRandomEgg();
        Seconds(3, 0.1);
    }
};

TEST_F(RandomEggTest, TheIntervalFollowsTheFloorCount) {
    const std::pair<int, float> cases[] = {{0, 120}, {2, 120}, {3, 120}, {4, 100}, {5, 80}, {6, 60}, {10, 60}};
    for (auto [floors, interval] : cases) {
        Factory(1).unlockCount = floors;
        EXPECT_FLOAT_EQ(Eggs().GetMaxRandomEggTimeWithFloorCount(), interval) << floors << " floors";
    }
}

// Two floors never count; the third starts the count. The first egg of a run comes after
// 120 s whatever the floors; after a reset the interval follows the floors (100 s for four).
TEST_F(RandomEggTest, TheTimerRunsFromTheThirdFloorOnItsInterval) {
    Build(2);
    EXPECT_EQ(SecondsUntil(SendType::SpawnRandomEgg, 300), -1);
    Build(10);
    EXPECT_DOUBLE_EQ(SecondsUntil(SendType::SpawnRandomEgg, 300), 120);
    EXPECT_TRUE(Eggs().inShowRandomEgg);
    EXPECT_EQ(SecondsUntil(SendType::SpawnRandomEgg, 300), -1);  // one egg at a time
    Build(4);
    Eggs().ResetRandomEggTime(0);
    EXPECT_DOUBLE_EQ(SecondsUntil(SendType::SpawnRandomEgg, 300), 100);
    Eggs().ResetRandomEggTime(20);  // a landed egg lost untapped
    EXPECT_DOUBLE_EQ(SecondsUntil(SendType::SpawnRandomEgg, 300), 20);
}

// A factory change while an egg is on show drops it: the next one is due 20 s later.
TEST_F(RandomEggTest, AFactoryChangeDuringAnEggMakesTheNextDueIn20s) {
    Build(3);
    ASSERT_GT(SecondsUntil(SendType::SpawnRandomEgg, 130), 0);
    Send::SendMsg(SendType::FactoryChange);
    EXPECT_DOUBLE_EQ(SecondsUntil(SendType::SpawnRandomEgg, 300), 20);
}

// The first tap offers an Epic variant for the factory's first floor with the guide; no
// second egg comes while the reveal is open, however long and whatever happens meanwhile;
// its close restarts the timer on the interval by floors.
TEST_F(RandomEggTest, TheRevealHoldsTheTimerUntilItCloses) {
    Build(4);
    ASSERT_GT(SecondsUntil(SendType::SpawnRandomEgg, 130), 0);
    TapEgg();
    ASSERT_TRUE(IsOpen("RandomEggWindow"));
    EXPECT_EQ(Reveal().curFloorID, 1);
    EXPECT_EQ(Reveal().curRare, RandomEggRare::Epic);
    EXPECT_TRUE(Reveal().isGuide);
    EXPECT_TRUE(Eggs().RandomEggGuideComplete());
    EXPECT_EQ(SecondsUntil(SendType::SpawnRandomEgg, 400), -1);
    Send::SendMsg(SendType::FactoryChange);
    EXPECT_EQ(SecondsUntil(SendType::SpawnRandomEgg, 100), -1);
    Reveal().btnCancel->Press();
    Frames(2);
    EXPECT_FALSE(IsOpen("RandomEggWindow"));
    EXPECT_NEAR(SecondsUntil(SendType::SpawnRandomEgg, 300), 100, 0.6);
}

TEST_F(RandomEggTest, TheFirstEggWalksThroughItsThreeGuideSteps) {
    Build(3);
    TapEgg();
    RandomEggWindow& w = Reveal();
    ASSERT_TRUE(w.btnGuide->gameObject()->activeSelf());
    ASSERT_EQ(w.guideList.size(), 3u);
    ASSERT_EQ(w.guideCanvasList.size(), 3u);
    for (int step = 0; step < 3; ++step) {
        EXPECT_TRUE(w.guideList[step]->activeSelf()) << step;
        // The floor number, rarity and buttons stay over the veil at every step, the step's on top.
        for (eng::Canvas* canvas : w.guideCanvasList) EXPECT_TRUE(canvas->overrideSorting) << step;
        EXPECT_GT(w.guideCanvasList[step]->sortingOrder, w.guideCanvasList[(step + 1) % 3]->sortingOrder);
        auto* tap = WindowControls::Find(w.guideList[step], "tap");
        ASSERT_TRUE(tap && tap->activeInHierarchy()) << step;
        EXPECT_EQ(tap->GetComponent<eng::Text>()->text(), "Tap to continue");
        w.btnGuide->Press();
    }
    EXPECT_FALSE(w.btnGuide->gameObject()->activeSelf());
    for (eng::Canvas* canvas : w.guideCanvasList) EXPECT_FALSE(canvas->overrideSorting);
}

// The offered animal stands in the dialog's "New" plate, clear of that plate's labels.
TEST_F(RandomEggTest, TheOfferedAnimalStandsInTheNewPlate) {
    Build(3);
    Eggs().SetRandomEggGuideComplete(true);
    RandomEggWindow::OpenWindow(2, 25, RandomEggRare::Epic, 1.25f, true, false);
    Seconds(3, 0.1);
    RandomEggWindow& w = Reveal();
    eng::Rect animal = OnScreen(w.animalDic.at(AnimalType::Chicken)->gameObject());
    eng::Rect plate = OnScreen(WindowControls::Find(w.animalPageTr, "Grade/newPlate"));
    EXPECT_TRUE(Inside(animal, plate));
    EXPECT_TRUE(Inside(plate, OnScreen(w.animalPageTr)));
    for (eng::Text* label : {w.txtGrade, w.txtNewIncome, w.txtProfit}) {
        EXPECT_TRUE(Inside(OnScreen(label->gameObject()), plate)) << label->gameObject()->name();
        EXPECT_FALSE(Overlap(OnScreen(label->gameObject()), animal)) << label->gameObject()->name();
    }
}

// Accepting puts the variant and its multiplier on the floor (replacing, not stacking),
// halves the variant's draw weight and the floor's, and spends a free egg.
TEST_F(RandomEggTest, AcceptingSetsTheMultiplierAndHalvesTheWeights) {
    Build(3);
    Eggs().SetRandomEggGuideComplete(true);
    RandomEggWindow::OpenWindow(2, 25, RandomEggRare::Epic, 1.25f, true, false);
    Seconds(3, 0.1);
    EXPECT_FALSE(Reveal().imgAD->gameObject()->activeSelf());  // free
    EXPECT_EQ(Reveal().txtProfit->text(), "+25%");
    EXPECT_EQ(Reveal().txtOldGrade->text(), "Common");
    Reveal().btnReplace->Press();
    Frames(2);
    FloorCardInfo& card = *FloorCardMgr::Instance().GetInfo(2);
    EXPECT_EQ(card.FloorCardID(), 25);
    EXPECT_FLOAT_EQ(card.FloorCardExtraProfit(), 1.25f);
    EXPECT_FLOAT_EQ(card.FloorCardProb(), 0.5f);
    EXPECT_FLOAT_EQ(Eggs().GetCardProb(AnimalType::Chicken, 25), 0.5f);
    EXPECT_EQ(Eggs().FreeCount(), 1);
    EXPECT_EQ(Floor(2).GetProductID(), 25);

    RandomEggWindow::OpenWindow(2, 22, RandomEggRare::Legendary, 1.5f, true, false);
    Seconds(3, 0.1);
    EXPECT_EQ(Reveal().txtOldGrade->text(), "Epic");  // the floor's present variant
    EXPECT_EQ(Reveal().txtOldProfit->text(), "+25%");
    Reveal().btnReplace->Press();
    EXPECT_FLOAT_EQ(card.FloorCardExtraProfit(), 1.5f);
    EXPECT_EQ(Eggs().FreeCount(), 0);
}

TEST_F(RandomEggTest, AVariantsWeightHalvesDownToASixteenth) {
    const float expected[] = {0.5f, 0.25f, 0.125f, 0.0625f, 0.0625f};
    for (float weight : expected) {
        Eggs().SetProductProb(AnimalType::Cow, RandomEggRare::Rare, 12);
        EXPECT_FLOAT_EQ(Eggs().GetCardProb(AnimalType::Cow, 12), weight);
    }
    EXPECT_FLOAT_EQ(Eggs().GetCardProb(AnimalType::Cow, 13), 1.0f);
}

// Without a free egg the offer costs a video: nothing is granted until it completes.
TEST_F(RandomEggTest, APaidOfferGrantsOnlyAfterACompletedVideo) {
    Build(3);
    HeldVideoAdapter& videos = HoldVideos();
    RandomEggWindow::OpenWindow(3, 17, RandomEggRare::Rare, 1.1f, false, false);
    Seconds(3, 0.1);
    EXPECT_TRUE(Reveal().imgAD->gameObject()->activeSelf());
    Reveal().btnReplace->Press();
    videos.Answer(1);
    EXPECT_TRUE(IsOpen("RandomEggWindow"));
    EXPECT_FLOAT_EQ(FloorCardMgr::Instance().GetInfo(3)->FloorCardExtraProfit(), 1.0f);
    Reveal().btnReplace->Press();
    videos.Answer(0);
    EXPECT_FLOAT_EQ(FloorCardMgr::Instance().GetInfo(3)->FloorCardExtraProfit(), 1.1f);
    EXPECT_EQ(Eggs().FreeCount(), 2);
}

TEST_F(RandomEggTest, AFloorWithoutARecordOpensNothing) {
    RandomEggWindow::OpenWindow(999, 17, RandomEggRare::Rare, 1.1f, true, false);
    Frames(2);
    EXPECT_FALSE(IsOpen("RandomEggWindow"));
}

// The free eggs refill to two on a new local day (set, not added), once; a clock set back
// refills nothing; an unreadable date refills with an error line.
TEST_F(RandomEggTest, TheFreeCountRefillsOncePerLocalDay) {
    EXPECT_EQ(Eggs().FreeCount(), 2);
    Eggs().SetFreeCount(1);
    Eggs().CheckOfflineTime();
    EXPECT_EQ(Eggs().FreeCount(), 1);
    wall->Advance(86400);
    Eggs().CheckOfflineTime();
    EXPECT_EQ(Eggs().FreeCount(), 2);
    EXPECT_EQ(Eggs().LastGameTime(), eng::culture::FormatGeneralDate(TimeCountCtrl::Today()));
    Eggs().SetFreeCount(0);
    Eggs().CheckOfflineTime();
    EXPECT_EQ(Eggs().FreeCount(), 0);
    wall->Advance(-3 * 86400);
    Eggs().CheckOfflineTime();
    EXPECT_EQ(Eggs().FreeCount(), 0);
    Eggs().SetLastGameTime("not a date");
    eng::LogCapture log;
    Eggs().CheckOfflineTime();
    EXPECT_EQ(Eggs().FreeCount(), 2);
    EXPECT_TRUE(log.Contains("LastGameTime"));
}

// The draw never repeats the floor's variant; the special chicken pools join once factory 1
// has progressed, and a variant in two pools reads the rarity of the first.
TEST_F(RandomEggTest, VariantDrawsSkipThePresentOneAndOpenTheSpecialPoolsWithProgress) {
    std::set<int> rare;
    for (int i = 0; i < 300; ++i) {
        int id = Eggs().GetProductID(AnimalType::Chicken, RandomEggRare::Rare, 17);
        EXPECT_NE(id, 17);
        rare.insert(id);
    }
    EXPECT_EQ(rare, (std::set<int>{18, 26, 21, 29, 20}));
    Factory(1).m_factoryStep = 1;
    std::set<int> opened;
    for (int i = 0; i < 600; ++i) opened.insert(Eggs().GetProductID(AnimalType::Chicken, RandomEggRare::Legendary, 0));
    EXPECT_EQ(opened, (std::set<int>{22, 11, 32, 37, 38, 39}));
    EXPECT_EQ(Eggs().GetRareWithID(AnimalType::Chicken, 32), RandomEggRare::Rare);
    EXPECT_EQ(Eggs().GetRareWithID(AnimalType::Sheep, 99), RandomEggRare::Common);
    EXPECT_EQ(Eggs().GetProductID(AnimalType::Chicken, static_cast<RandomEggRare>(7), 0), 1);
    EXPECT_FLOAT_EQ(Eggs().GetProfit(static_cast<RandomEggRare>(7)), 1.0f);
}

}  // namespace
