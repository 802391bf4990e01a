#include <gtest/gtest.h>

#include "engine/particles/ParticleBurst.h"
#include "engine/render3d/SkinnedMeshRenderer.h"
#include "farm/games/MiniGameCowCtrl.h"
#include "farm/windows/FarmMiniGameCowUIView.h"
#include "farm/windows/FarmRewardWindow.h"
#include "tests/farm/FarmGamesFixture.h"

namespace {

class FarmCowGameTest : public FarmGamesTest {
protected:
    MiniGameCowCtrl& Start() {
        BuildCows();
        MiniGameCowCtrl& game = StartTask<MiniGameCowCtrl>(AnimalType::Cow);
        return game;
    }
    static void BuildCows() { Pen(AnimalType::Cow).Upgrade(true); }
    eng::Input& In() { return *runtime->Get<eng::Input>(); }
    // A press, then the pointer moved down by the share of a full squeeze over some frames;
    // released unless told to hold.
    void Pull(MiniGameCowCtrl& game, float share, bool release = true) {
        glm::vec2 at(375, 900);
        In().PushPointer(eng::Input::PointerAction::Down, at);
        Frames(1);
        for (int k = 1; k <= 6; ++k) {
            In().PushPointer(eng::Input::PointerAction::Move, at - glm::vec2(0, game.offsetY * share * k / 6.0f));
            Frames(1);
        }
        if (!release) return;
        In().PushPointer(eng::Input::PointerAction::Up, at - glm::vec2(0, game.offsetY * share));
        Frames(1);
    }
    // A full squeeze and its stream.
    void Squeeze(MiniGameCowCtrl& game) {
        Pull(game, 1.1f);
        Seconds(0.8);
    }
    static float MilkHeight(MiniGameCowCtrl& game) { return game.psMilk->transform().position().y; }
};

TEST_F(FarmCowGameTest, AShortPullMovesTheHandOnlyAndAFullOneAddsAFifthOnce) {
    MiniGameCowCtrl& game = Start();
    EXPECT_EQ(Count(), "0/2");
    auto* overlay = dynamic_cast<FarmMiniGameCowUIView*>(FarmMiniGameWindow::Instance()->activeView());
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->imgGuide->activeSelf());
    Seconds(1);
    ASSERT_TRUE(game.isStarted);
    // Short of 0.9 of the drag: the hand closes part way and the udder follows, no milk.
    Pull(game, 0.8f, false);
    Frames(1);  // the hand follows the pointer recorded a frame before
    EXPECT_NEAR(game.handProgress, 0.8f, 0.01f);
    EXPECT_NEAR(game.handTr->transform().localPosition().y, game.defaultHandPos.y - 0.15f * 0.8f, 1e-3f);
    EXPECT_NEAR(game.cowSmr->GetBlendShapeWeight(0), 80.0f, 1.0f);
    EXPECT_EQ(game.milkProgress, 0.0f);
    In().PushPointer(eng::Input::PointerAction::Up, {375, 600});
    Frames(2);
    EXPECT_EQ(game.handProgress, 0.0f);  // open at once
    EXPECT_EQ(game.handTr->transform().localPosition(), game.defaultHandPos);
    // A full pull lands one squeeze; pulling on adds nothing more.
    Pull(game, 1.1f, false);
    EXPECT_TRUE(game.inMilking);
    EXPECT_FLOAT_EQ(game.milkProgress, 0.2f);
    for (int k = 0; k < 10; ++k) {
        In().PushPointer(eng::Input::PointerAction::Move, {375, 300.0f - 10 * k});
        Frames(1);
    }
    EXPECT_FLOAT_EQ(game.milkProgress, 0.2f);
    EXPECT_GT(game.milkLineSmr->GetBlendShapeWeight(0), 0.0f);  // the stream runs
    In().PushPointer(eng::Input::PointerAction::Up, {375, 300});
    Seconds(0.8);
    EXPECT_FALSE(game.inMilking);
    EXPECT_EQ(game.milkLineSmr->GetBlendShapeWeight(0), 0.0f);
    EXPECT_FALSE(overlay->imgGuide->activeSelf());
}

// The fill is shown smoothly between the bucket's markers; the count rises when the full
// bucket has slid out, and the second bucket ends the game.
TEST_F(FarmCowGameTest, MilkRisesBetweenTheMarkersAndTwoBucketsEndTheGame) {
    MiniGameCowCtrl& game = Start();
    Seconds(1);
    EXPECT_NEAR(MilkHeight(game), game.milkMin, 1e-4f);
    EXPECT_LT(game.milkMin, game.milkMax);
    Squeeze(game);
    Seconds(2);
    EXPECT_NEAR(game.smrProgress, 0.2f, 1e-3f);
    EXPECT_NEAR(MilkHeight(game), game.milkMin + 0.2f * (game.milkMax - game.milkMin), 1e-3f);
    EXPECT_NEAR(game.milkSmr->GetBlendShapeWeight(0), 20.0f, 0.1f);
    for (int k = 0; k < 3; ++k) Squeeze(game);
    // The fifth squeeze fills the bucket; the count waits for the bucket to slide out.
    Pull(game, 1.1f);
    EXPECT_FLOAT_EQ(game.milkProgress, 1.0f);
    Seconds(0.6);
    EXPECT_EQ(game.curCount(), 0);
    Seconds(0.3);  // the stream is over and the bucket slides out
    EXPECT_TRUE(game.inCollect);
    EXPECT_EQ(game.curCount(), 0);
    // A press during the change is ignored.
    In().PushPointer(eng::Input::PointerAction::Down, {375, 900});
    Frames(1);
    EXPECT_EQ(game.firstInputPos, glm::vec2(0.0f));
    In().PushPointer(eng::Input::PointerAction::Up, {375, 900});
    Seconds(0.15);
    EXPECT_TRUE(game.inCollect);
    EXPECT_EQ(game.curCount(), 1);
    EXPECT_EQ(Count(), "1/2");
    EXPECT_EQ(game.milkProgress, 0.0f);
    EXPECT_NEAR(MilkHeight(game), game.milkMin, 1e-4f);
    Seconds(0.5);
    EXPECT_FALSE(game.inCollect);
    EXPECT_NEAR(glm::length(game.bucketTr->transform().localPosition() - game.defaultBucketPoint), 0.0f, 1e-4f);
    for (int k = 0; k < 5; ++k) Squeeze(game);
    Seconds(0.3);
    EXPECT_EQ(game.curCount(), 2);
    EXPECT_TRUE(game.isStarted);  // the second bucket slides back in first
    Seconds(0.3);
    EXPECT_FALSE(game.isStarted);
    EXPECT_TRUE(game.psComplete->isPlaying());
    Seconds(1.1);
    ASSERT_TRUE(IsOpen("FarmRewardWindow"));
    FarmRewardWindow::Instance()->btnDiamond->onClick.Invoke();
    Frames(30);
    EXPECT_FALSE(game.gameObject()->activeSelf());
    EXPECT_TRUE(IsOpen("FarmWindow"));
    // The next cow task starts the same stall from an empty bucket and an open hand.
    MiniGameCowCtrl& again = StartTask<MiniGameCowCtrl>(AnimalType::Cow);
    EXPECT_EQ(&again, &game);
    EXPECT_EQ(Count(), "0/2");
    EXPECT_EQ(game.milkProgress, 0.0f);
    EXPECT_EQ(game.milkSmr->GetBlendShapeWeight(0), 0.0f);
    EXPECT_FALSE(game.inCollect || game.inMilking);
    EXPECT_EQ(game.handTr->transform().localPosition(), game.defaultHandPos);
}

}  // namespace
