#include <gtest/gtest.h>

#include <set>

#include "match3/flow/AnimateItems.h"
#include "match3/pool/ObjectPooler.h"
#include "tests/match3/Match3Fixture.h"

namespace {

// A timed board in play whose middle row makes a run of three A pieces, the collected sprite.
class CollectFlight : public Match3Fixture {
protected:
    void Play(Options o) {
        o.instant = false;
        Start({"ABCDB", "BAAAC", "CDBCD"}, o);
        Seconds(2.5);  // camera move into the board
        ASSERT_EQ(lm->gameStatus, SSGameState::Playing);
        lm->targetIcons.push_back({"item_0", {0, 5}});
    }
    void Play() { Play(Options()); }
    TargetCounter& counter() { return *lm->levelData->TargetCounters.front(); }
};

// Counted pieces fly to the icon: each flight counts the target down as it lands, the flights land
// at their own times and the turn ends after the last one.
TEST_F(CollectFlight, TheTargetCountsEachLandingAndTheTurnWaitsForTheLast) {
    Options o;
    o.collect = 10;
    Play(o);
    int turnEnds = 0;
    lm->OnTurnEnd.Add([&] { ++turnEnds; });
    lm->FindMatches();
    for (int i = 0; i < 120 && lm->animateItems.empty(); ++i) Frames(1);
    ASSERT_EQ(lm->animateItems.size(), 3u);
    EXPECT_EQ(counter().count, 10);
    std::set<int> landingFrames;
    glm::vec2 lastPosition{0, 0};
    float lastScale = 0;
    for (int frame = 0; frame < 200 && !lm->animateItems.empty(); ++frame) {
        lastPosition = lm->animateItems.front()->position;
        lastScale = lm->animateItems.front()->scale;
        size_t before = lm->animateItems.size();
        Frames(1);
        if (lm->animateItems.size() < before) landingFrames.insert(frame);
        EXPECT_EQ(counter().count, 10 - (3 - static_cast<int>(lm->animateItems.size())));
        if (!lm->animateItems.empty()) EXPECT_EQ(turnEnds, 0);
    }
    EXPECT_EQ(landingFrames.size(), 3u);
    EXPECT_EQ(counter().count, 7);
    // The last one ends on the icon at half its start scale.
    EXPECT_NEAR(lastPosition.x, 0, 0.05f);
    EXPECT_NEAR(lastPosition.y, 5, 0.1f);
    EXPECT_NEAR(lastScale, 0.25f, 0.01f);
    Seconds(2);
    EXPECT_EQ(turnEnds, 1);
}

// A square already on its way is not offered again, and a level that ends drops its flights uncounted.
TEST_F(CollectFlight, OneFlightPerSquareAndNoneOutlivesTheLevel) {
    Options o;
    o.collect = 10;
    Play(o);
    counter().extraObjects.push_back("Square");  // the empty cell's picture counts here
    Square* sq = board().GetSquare(0, 0);
    counter().CheckTarget({sq}, true);
    counter().CheckTarget({sq}, true);
    EXPECT_EQ(lm->animateItems.size(), 1u);
    counter().CheckTarget({board().GetSquare(1, 0)}, true);
    EXPECT_EQ(lm->animateItems.size(), 2u);
    size_t inUse = scene.pool->InUseCount();
    lm->RecycleAll();
    EXPECT_TRUE(lm->animateItems.empty());
    EXPECT_LT(scene.pool->InUseCount(), inUse);
    Seconds(2);
    EXPECT_EQ(counter().count, 10);
}

// A layer under a hit layer is looked at 1.5 s later: a cleared target layer is counted and taken.
TEST_F(CollectFlight, ClearTargetTakesAnUncoveredLayerAfterItsCheck) {
    Options o;
    o.collect = 0;
    o.edit = [](FieldData& f) {
        f.levelSquares[0].block = SSSquareTypes::SugarSquare;
        f.levelSquares[0].blockLayer = 2;
    };
    o.editLevel = [](LevelData& level) {
        TargetContainer clear;
        clear.name = "SugarSquare";
        clear.collectAction = SSCollectingTypes::Clear;
        clear.setCount = SSSetCount::FromLevel;
        clear.templates = {"SugarSquare"};
        level.targetEditorArray.push_back(clear);
        int index = static_cast<int>(level.targetEditorArray.size()) - 1;
        level.targetRows.push_back({index, {{"SugarSquare", true}}, 0, false, false});
    };
    Play(o);
    ASSERT_EQ(lm->levelData->TargetCounters.size(), 1u);
    Square* sq = board().GetSquare(0, 0);
    ASSERT_EQ(sq->subSquares.size(), 2u);
    EXPECT_EQ(counter().GetCount(false), 2);
    sq->DestroyBlock(false);
    EXPECT_EQ(sq->subSquares.size(), 1u);
    Seconds(1.2);
    EXPECT_EQ(sq->subSquares.size(), 1u);  // not yet looked at
    Seconds(0.5);
    EXPECT_TRUE(sq->subSquares.empty());
    Seconds(1.5);
    EXPECT_EQ(counter().GetCount(false), 0);
    EXPECT_TRUE(lm->levelData->IsTotalTargetReached());
}

// A standing swap of two bonus pieces holds the falls from the next frame until its combination has
// taken the dragged piece.
TEST_F(CollectFlight, TwoBonusSwapHoldsFallsUntilTheCombinationTookThePiece) {
    Play();
    // A line with a package: the pair's blast plays out over several frames.
    At(1, 0)->nextType = SSItemsTypes::HORIZONTAL_STRIPED;
    At(1, 0)->ChangeType(false, false);
    At(2, 0)->nextType = SSItemsTypes::PACKAGE;
    At(2, 0)->ChangeType(false, false);
    Item* dragged = At(1, 0);
    lm->Press(dragged->position);
    lm->PointerMove(dragged->position + glm::vec2(0.6f, 0));
    bool held = false;
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        held |= lm->StopFall() && !lm->blockers.empty();
    }
    lm->Release();
    EXPECT_TRUE(held);
    Seconds(5);
    EXPECT_TRUE(lm->blockers.empty());
    EXPECT_FALSE(lm->StopFall());
}

TEST_F(CollectFlight, BlockerStartsTheFrameAfterAndEndsWithItsPiece) {
    Play();
    Item* p = At(0, 0);
    GameBlocker::AddMissingComponent(*lm, *p);
    GameBlocker::AddMissingComponent(*lm, *p);
    EXPECT_FALSE(lm->StopFall());
    Frames(1);
    EXPECT_EQ(lm->stopFall, 1);
    p->ReturnToPool();
    Frames(1);
    EXPECT_EQ(lm->stopFall, 0);
    // Put on and taken off within one frame, it never holds.
    Item* q = At(1, 0);
    GameBlocker::AddMissingComponent(*lm, *q);
    q->ReturnToPool();
    Frames(2);
    EXPECT_EQ(lm->stopFall, 0);
    EXPECT_TRUE(lm->blockers.empty());
}

}  // namespace
