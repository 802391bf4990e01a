/*
 * Plays the runner through its controller while bypassing input and physics. A test enters the
 * game, writes the row's levels straight into the player, and hands it colliders or calls its
 * methods, then reads back levels, state and reward. Merges and the cool-down need frames to pass,
 * so those tests run Seconds before they look at the result. The controller, the income and the
 * windows are singletons shared by the steps of a test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/scene/SceneFixture.h"
#include "engine/physics/BoxCollider.h"
#include "framework/bus/Send.h"
#include "framework/startup/BattleMgr.h"
#include "framework/window/WindowMgr.h"
#include "minigames/parkour/LevelProxy.h"
#include "minigames/parkour/ParkourGameCompleteWindow.h"
#include "minigames/parkour/ParkourGameCtrl.h"
#include "minigames/parkour/ParkourGameWindow.h"
#include "minigames/parkour/PlayerProxy.h"

namespace {

using ParkourGame::ParkourGameState;
using ParkourGame::PlayerProxy;

// The runner entered over the small economy at 1000 coins a second, waiting for the first tap
// (the track stands still); contacts are handed to the row as a running row's would be.
class ParkourGameTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        WindowMgr::RegisterWindow<ParkourGameWindow>();
        WindowMgr::RegisterWindow<ParkourGameCompleteWindow>();
        // The income has to stand before StartGame, because the reward cap is taken on entry: 1000
        // x 300 x 0.1 gives the 30000 seen below.
        FactoryMgr::Instance().secondIncome = 1000;
        Ctrl().StartGame(true);
    }
    static ParkourGameCtrl& Ctrl() { return ParkourGameCtrl::Instance(); }
    static PlayerProxy& Row() { return *Ctrl().m_player; }
    // Writes the levels directly instead of calling AddAnimal, so a test can begin from any row;
    // RefreshView then rebuilds the views to match the list.
    static void SetRow(std::vector<int> levels) {
        Row().Clear();
        Row().animalLvList = std::move(levels);
        Row().RefreshView(true);
    }
    // A collider in the row's space at x, of the given width, tagged.
    static void Touch(eng::Collider& other) {
        // Puts the state back to Battle on every touch, since a freshly entered run is still
        // waiting for its tap.
        Ctrl().state = ParkourGameState::Battle;
        Row().OnContact(other);
    }
    eng::BoxCollider* Thing(const std::string& name, const std::string& tag, float x, float width) {
        auto* object = eng::GameObject::Create(name, Ctrl().itemGo);
        object->tag = tag;
        // The box sits 3 units away along z and still counts as touched, because Touch calls
        // OnContact itself. What decides the outcome is the x offset and the width.
        object->transform().SetPosition(Row().transform().position() + eng::Vec3(x, 0, 3));
        auto* box = object->AddComponent<eng::BoxCollider>();
        box->size = {width, 1, 0.4f};
        return box;
    }
};

TEST_F(ParkourGameTest, TouchedChickensJoinAndEqualNeighboursMergeInAChain) {
    SetRow({2, 1});
    // The arguments are place and level: a level 1 chicken goes in at place 2. The list is
    // unchanged by merging right after the call; the frames that follow turn {2, 1, 1} into {2, 2}
    // and then {3}.
    Row().AddAnimal(2, 1);
    EXPECT_EQ(Row().animalLvList, (std::vector<int>{2, 1, 1}));
    Seconds(1);
    EXPECT_EQ(Row().animalLvList, (std::vector<int>{3}));
    EXPECT_EQ(Row().viewList.size(), 1u);
}

TEST_F(ParkourGameTest, AFullRowChangesTheChickenAtThePlaceTouched) {
    // Eight chickens fill the row, so a newcomer changes an existing place instead of making the
    // row longer.
    SetRow({1, 2, 5, 4, 5, 6, 1, 2});
    Row().AddAnimal(1, 2);  // equal: merges up
    Row().AddAnimal(2, 2);  // other: takes the new level
    Row().AddAnimal(99, 6);  // past the end: the last place
    Seconds(1);
    EXPECT_EQ(Row().animalLvList, (std::vector<int>{1, 3, 2, 4, 5, 6, 1, 6}));
    SetRow({6, 6});
    Row().AddAnimal(2, 1);
    Seconds(1);
    EXPECT_EQ(Row().animalLvList, (std::vector<int>{6, 6, 1}));  // the top level never merges
}

TEST_F(ParkourGameTest, ObstaclesKnockOffTheChickensTheyOverlapTouchingEdgesIncluded) {
    struct Case {
        float x, width;
        std::vector<int> left;
    };
    // The first fence covers -0.5 to 0.5 and takes the chickens standing there. The second covers
    // 1.0 to 2.0 and takes the one at 0.5 as well, since a chicken counts with its own width and
    // not just its centre. The third ends at -2.5, a full unit from the nearest chicken, and is
    // switched off although it hit nobody.
    const Case cases[] = {{0, 1, {1, 4}}, {1.5f, 1, {1, 2}}, {-3, 1, {1, 2, 3, 4}}};
    for (const Case& c : cases) {
        SetRow({1, 2, 3, 4});  // at -1.5, -0.5, 0.5, 1.5
        eng::BoxCollider* fence = Thing("fence", "Obstacle", c.x, c.width);
        Touch(*fence);
        EXPECT_EQ(Row().animalLvList, c.left) << c.x;
        EXPECT_FALSE(fence->enabled());  // an obstacle hits once
    }
}

TEST_F(ParkourGameTest, LosingTheLastChickenEndsTheRunUnpaidAndStartsTheCoolDown) {
    SetRow({1});
    Touch(*Thing("fence", "Obstacle", 0, 1));
    EXPECT_EQ(Ctrl().state, ParkourGameState::GameOver);
    EXPECT_TRUE(WindowMgr::Instance().IsOpen("ParkourGameCompleteWindow"));
    EXPECT_EQ(ParkourGameCompleteWindow::Instance()->cashReward, 0);
    // A run that earned nothing still locks the entry, and LastTime is above 0 for as long as the
    // lock holds.
    EXPECT_GT(Ctrl().LastTime(), 0);
    EXPECT_FALSE(Ctrl().CanShowEnter());
}

TEST_F(ParkourGameTest, AStandingChickenJoinsOnlyWithinOneUnitOfARowChicken) {
    SetRow({1});
    // The object's name gives the level that joins, so "2" adds a level 2 chicken. At 1.1 units it
    // is refused, while exactly 1.0 is still accepted.
    eng::BoxCollider* far = Thing("1", "AnimalPoint", 1.1f, 0.8f);
    Touch(*far);
    EXPECT_EQ(Row().animalLvList.size(), 1u);
    EXPECT_FALSE(far->enabled());
    EXPECT_TRUE(far->gameObject()->activeSelf());  // left visible, no longer touchable
    eng::BoxCollider* near = Thing("2", "AnimalPoint", 1.0f, 0.8f);
    Touch(*near);
    EXPECT_EQ(Row().animalLvList, (std::vector<int>{1, 2}));
    EXPECT_FALSE(near->gameObject()->activeSelf());
}

TEST_F(ParkourGameTest, TheFinishPieceComesOnTheThirdRecycle) {
    auto& track = *Ctrl().m_level;
    EXPECT_EQ(track.maxCount, 7);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(track.finalLevel, nullptr) << i;
        // Pieces are recycled by hand because the track stands still. finalLevel is checked before
        // each call, so it must still be null after two recycles.
        track.ResetLevelView(*track.viewList[i]);
    }
    ASSERT_NE(track.finalLevel, nullptr);
    EXPECT_EQ(track.finalLevel->levelGo->name().rfind("ParkourGame/Level/PGLevel_Final", 0), 0u);
    EXPECT_FLOAT_EQ(track.finalLevel->curDis, 140);  // at the row 28 s into the run
}

TEST_F(ParkourGameTest, TheRunIsPaidByTheRowsLevelsUpToItsCap) {
    // The tolerance is needed because 0.1f is slightly more than 0.1, which puts the cap a little
    // above 30000.
    EXPECT_NEAR(Ctrl().MaxReward, 30000, 0.01);  // income x 300 x 0.1f
    SetRow({3, 3, 2, 1});
    EXPECT_NEAR(Ctrl().GetTotalReward(), 375, 1e-3);
    // 375 was below the old cap and paid in full; with the cap at 100 the same row is cut to 100.
    Ctrl().MaxReward = 100;
    EXPECT_DOUBLE_EQ(Ctrl().GetTotalReward(), 100);
}

TEST_F(ParkourGameTest, TheEntryComesBackTenMinutesAfterARun) {
    Ctrl().canShowBtn = true;
    Ctrl().GameOver();
    // Frames move the wall clock too: 598 + 1.5 is 599.5 s, just short of ten minutes, and a
    // further 1 + 1.5 makes 602 s.
    wall->Advance(598);
    Seconds(1.5);
    EXPECT_FALSE(Ctrl().CanShowEnter());
    wall->Advance(1);
    Seconds(1.5);
    EXPECT_TRUE(Ctrl().CanShowEnter());
    EXPECT_EQ(Ctrl().LastTime(), 0);
}

TEST_F(ParkourGameTest, ARetryKeepsTheCapTheRewardPerLevelAndTheCoolDown) {
    SetRow({1});
    Touch(*Thing("fence", "Obstacle", 0, 1));
    int64_t lock = Ctrl().LastTime();
    double cap = Ctrl().MaxReward, perLevel = Ctrl().curPerLvReward;
    // A cap worked out again on retry would now be 5 x 300 x 0.1 = 150, so the drop in income
    // shows whether the old one was kept.
    FactoryMgr::Instance().secondIncome = 5;
    ParkourGameCompleteWindow::Instance()->OnRetryClick();  // ads are skipped on the desktop stand-in
    EXPECT_EQ(Ctrl().state, ParkourGameState::Idle);
    EXPECT_EQ(Row().animalLvList, (std::vector<int>{1}));
    EXPECT_EQ(Ctrl().MaxReward, cap);
    EXPECT_EQ(Ctrl().curPerLvReward, perLevel);
    EXPECT_EQ(Ctrl().LastTime(), lock);
    EXPECT_FALSE(WindowMgr::Instance().IsOpen("ParkourGameCompleteWindow"));
}

TEST_F(ParkourGameTest, TheRunnerUnlocksWithFactoryOnesFifthFloorAndSaysSoOnce) {
    int posts = 0;
    struct Counter {
        int* n;
        void On(const Payload&) { ++*n; }
    } counter{&posts};
    Send::RegisterMsg(SendType::ShowPGEnter, BroadcastCallBack::Of<&Counter::On>(&counter));
    Ctrl().canShowBtn = false;
    Factory(1).unlockCount = 4;
    Ctrl().CheckUnlock();
    EXPECT_FALSE(Ctrl().canShowBtn);
    Factory(1).unlockCount = 5;
    Ctrl().CheckUnlock();
    // The sixth floor checks again with the button already unlocked, which must not post a second
    // message.
    Factory(1).unlockCount = 6;
    Ctrl().CheckUnlock();
    EXPECT_TRUE(Ctrl().canShowBtn);
    EXPECT_EQ(posts, 1);
    // The bus was given the address of a local, so the callback comes off before the counter goes
    // out of scope.
    Send::UnregisterMsg(SendType::ShowPGEnter, BroadcastCallBack::Of<&Counter::On>(&counter));
}

TEST(ParkourFieldOfView, FollowsTheScreensAspect) {
    // The aspect is width over height, and a narrower screen gets a wider angle: 0.5625 gives 60,
    // 0.45 gives 65 and 0.75 gives 55.
    EXPECT_EQ(ParkourGameCtrl::FieldOfView(1080.0f / 1920), 60);
    EXPECT_EQ(ParkourGameCtrl::FieldOfView(1080.0f / 2400), 65);
    EXPECT_EQ(ParkourGameCtrl::FieldOfView(1536.0f / 2048), 55);
}

TEST_F(ParkourGameTest, LeavingMidRunPaysNothingAndClearsTheScene) {
    double gold = CurrencyMgr::Instance().Gold();
    // The window closes before any tap has started the track, and the cool-down begins all the
    // same.
    ParkourGameWindow::Instance()->OnCloseClick();
    EXPECT_EQ(BattleMgr::Instance().state, BattleState::Game);
    EXPECT_TRUE(Row().animalLvList.empty());
    EXPECT_GT(Ctrl().LastTime(), 0);
    EXPECT_EQ(CurrencyMgr::Instance().Gold(), gold);
}

}  // namespace
