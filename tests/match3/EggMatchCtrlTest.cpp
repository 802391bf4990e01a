/*
 * Plays the egg match from entry to result and checks its chances, level counter, gold, boosters
 * and windows. SetUp installs the UI and the message counters, and Enter stores the chances and
 * steps frames until the level can be played. Most cases then force an outcome through
 * SetGameStatus and check what the controller and the windows make of it. Gold, level numbering,
 * asset checks and the countdown label are tested by direct calls, without a board.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/NullRenderer.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "platform/ads/TavoAdMgr.h"
#include "engine/ui/UISystem.h"
#include "framework/bus/PayloadRead.h"
#include "framework/bus/Send.h"
#include "framework/flags/JsonMgr.h"
#include "framework/save/LocalSave.h"
#include "framework/window/UIRootTwoD.h"
#include "framework/window/WindowMgr.h"
#include "match3/board/FieldBoard.h"
#include "match3/eggmatch/EggMatchCtrl.h"
#include "match3/flow/LevelManager.h"
#include "match3/gui/BoostCtrl.h"
#include "match3/gui/Match3GameCompleteWindow.h"
#include "match3/gui/Match3GameInfoWindow.h"
#include "match3/gui/Match3GameItemWindow.h"
#include "match3/gui/Match3GameWindow.h"
#include "match3/gui/Match3Windows.h"
#include "match3/level/LevelData.h"
#include "match3/level/LoadingManager.h"
#include "match3/pieces/Item.h"
#include "match3/targets/TargetCounter.h"
#include "engine/ui/Text.h"
#include "framework/util/Util.h"
#include "support/PlatformFixture.h"
#include "support/TempFolder.h"
#include "tests/economy/EconomyFixture.h"

namespace {

// The egg match on the shipped templates and levels, the null renderer and a toast recorder.
class EggMatchTest : public EconomyFixture {
protected:
    // The UI system and its root come first, then the match windows are registered, so that
    // StartMatch can open them by the time a case runs. The toast recorder takes the place of
    // GameTip in the runtime.
    void SetUp() override {
        EconomyFixture::SetUp();
        eng::UISystem::Install(*runtime, std::make_shared<eng::NullRenderer>(glm::ivec2(750, 1334)), GAME_DATA_DIR);
        eng::TweenManager::Of(*runtime);
        eng::GameObject::Create("UIRootTwoD")->AddComponent<UIRootTwoD>();
        RegisterMatch3Windows();
        auto tip = std::make_shared<FakeGameTip>();
        tips = tip.get();
        runtime->Set<GameTip>(tip);
        Listen(SendType::MiniGameStart, starts);
        Listen(SendType::EggMatchChanceChange, chanceChanges);
        Listen(SendType::ShowEggMatchInterCD, idleCues);
    }

    void Listen(SendType type, int& counter) {
        // The lambda keeps a reference to the counter, so the counter has to outlive the
        // registration. SetUp passes members of the fixture.
        Send::RegisterMsg(type, BroadcastCallBack(this, &counter, [&counter](const Payload&) { ++counter; }));
    }

    EggMatchCtrl& Ctrl() { return EggMatchCtrl::Instance(); }
    LevelManager& LM() { return *LevelManager::Instance(); }

    // Enters with the chances given and plays until the level is in play.
    void Enter(int chances) {
        // Stored before Init, because Init is what reads the saved chances.
        LocalSave::SetInt("EggMatchChance", chances);
        Ctrl().Init();
        Ctrl().StartMatch(true);
        // Level 1 comes to rest in Tutorial, other levels in Playing, so either ends the wait.
        // After 400 frames of 0.05 s (20 s) the loop gives up without failing, and the case's own
        // checks have to notice.
        for (int i = 0; i < 400 && LM().gameStatus != SSGameState::Playing && LM().gameStatus != SSGameState::Tutorial; ++i)
            Frames(1, 0.05);
    }

    // The runtime holds the shared pointer; this is only a view of it for reading the recorded
    // toasts.
    FakeGameTip* tips = nullptr;
    int starts = 0, chanceChanges = 0, idleCues = 0;
};

TEST_F(EggMatchTest, StoredChancesAboveFiveAreClampedAtStart) {
    LocalSave::SetInt("EggMatchChance", 7);
    Ctrl().Init();
    EXPECT_EQ(Ctrl().MatchChance(), 5);
    // The clamped value is written back to the save, so the 7 does not return at the next start.
    EXPECT_EQ(LocalSave::GetInt("EggMatchChance", 0), 5);
    EXPECT_EQ(chanceChanges, 1);
}

TEST_F(EggMatchTest, GrantsFillUpToFiveAndAreDroppedWhenFull) {
    struct Case {
        // 4 + 5 stops at 5 and 5 + 1 stays at 5, while 0 + 3 and 2 + 1 are granted in full.
        int held, grant, after;
    } cases[] = {{4, 5, 5}, {5, 1, 5}, {0, 3, 3}, {2, 1, 3}};
    Ctrl().Init();
    for (auto c : cases) {
        Ctrl().SetMatchChance(c.held);
        Send::SendMsg(SendType::AddEggMatchChance, {c.grant});
        EXPECT_EQ(Ctrl().MatchChance(), c.after) << c.held << " + " << c.grant;
    }
}

TEST_F(EggMatchTest, EnteringWithoutChancesOnlyShowsTheToast) {
    Ctrl().Init();
    Ctrl().StartMatch(true);
    ASSERT_EQ(tips->shown.size(), 1u);
    EXPECT_EQ(tips->shown[0], "Unlock the production line to get more chance");
    // No start message, no board and no change of battle state: the refusal comes before anything
    // is set up.
    EXPECT_EQ(starts, 0);
    EXPECT_FALSE(Ctrl().built());
    EXPECT_NE(BattleMgr::Instance().state, BattleState::EggMatch);
}

TEST_F(EggMatchTest, LevelIdRepeatsEveryHundred) {
    struct Case {
        // Ids run from 1 to 100, so the wrap is ((counter - 1) % 100) + 1: 101 gives 1 and 250
        // gives 50. A bare counter % 100 would turn 100 and 200 into 0, which is no level.
        int counter, id;
    } cases[] = {{1, 1}, {99, 99}, {100, 100}, {101, 1}, {200, 100}, {250, 50}};
    for (auto c : cases) {
        Ctrl().SetLevel(c.counter);
        EXPECT_EQ(Ctrl().GetCurLevelID(), c.id) << c.counter;
    }
}

TEST_F(EggMatchTest, GoldCountsDoubleUpToTheCapAndATenthBeyond) {
    FactoryMgr::Instance().secondIncome = 10;
    JsonMgr::Instance().jsonInfo.ad_reward_mul = 1;
    // 0.3f x 300 rounds to exactly 90 in single precision.
    EXPECT_NEAR(Ctrl().LimitGain(), 900, 1e-6);
    Ctrl().gainGold = 0;
    // Below the cap a gain counts double: 45 x 10 x 2 = 900, exactly the cap. The next 10 counts a
    // tenth and adds 1.
    for (int i = 0; i < 45; ++i) Ctrl().AddGain(10);
    EXPECT_NEAR(Ctrl().gainGold, 900, 1e-6);
    Ctrl().AddGain(10);
    // The multipliers are single-precision settings widened to double.
    EXPECT_NEAR(Ctrl().gainGold, 901, 1e-6);
    Ctrl().gainGold = 895;
    // The first 2.5 of the 10, doubled, fill the missing 5. The other 7.5 count a tenth and add
    // 0.75, which gives 900.75.
    Ctrl().AddGain(10);  // 5 below the cap: the share crossing it is split
    EXPECT_NEAR(Ctrl().gainGold, 900.75, 1e-6);
    // With no income the cap is 0 as well, and a gain of 0 must still leave exactly 0.
    FactoryMgr::Instance().secondIncome = 0;
    Ctrl().gainGold = 0;
    Ctrl().AddGain(0);
    EXPECT_DOUBLE_EQ(Ctrl().gainGold, 0);
}

TEST_F(EggMatchTest, CollectPaysOnceAndClears) {
    double before = CurrencyMgr::Instance().Gold();
    Ctrl().gainGold = 120;
    // 120 x 5 = 600. The gain is cleared by the payout, so the second call has nothing left to
    // pay.
    Ctrl().CollectGain(5);
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Gold(), before + 600);
    EXPECT_DOUBLE_EQ(Ctrl().gainGold, 0);
    Ctrl().CollectGain(1);
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Gold(), before + 600);
}

TEST_F(EggMatchTest, LevelAssetRejectionRules) {
    // Builds a level with a single board and sets only the size and the target name.
    auto level = [](int rows, int cols, const char* target) {
        auto l = std::make_shared<LevelData>(true, 1);
        l->target.name = target;
        FieldData f;
        f.maxRows = rows;
        f.maxCols = cols;
        l->fields.push_back(f);
        return l;
    };
    // 8x12 is refused although its target is the accepted one. 7x7 is refused although it is no
    // larger than the accepted 9x9 in either direction.
    struct Case {
        int rows, cols;
        const char* target;
        bool fits;
    } cases[] = {{9, 9, "CollectItems", true}, {8, 12, "CollectItems", false}, {10, 9, "SolidBlock", false},
                 {7, 7, "JellyBlock", false}};
    for (auto c : cases) EXPECT_EQ(EggMatchCtrl::LevelFits(level(c.rows, c.cols, c.target).get()), c.fits) << c.rows << "x" << c.cols;
    EXPECT_FALSE(EggMatchCtrl::LevelFits(nullptr));  // a missing asset is unusable
}

TEST_F(EggMatchTest, SkippingAfterAWinIsBoundedWhenNoAssetFits) {
    TempFolder empty;
    Ctrl().Init();
    // Pointing the loader at an empty folder makes every level asset missing.
    LoadingManager::SetDataDir(empty.path().string());
    Ctrl().SetLevel(5);
    Ctrl().SetMatchChance(2);
    Ctrl().OnWin();  // every asset is missing: the search stops after its bound
    // Put back before the checks, since the folder is set on the class and would otherwise stay in
    // force for later loads.
    LoadingManager::SetDataDir(GAME_DATA_DIR);
    // The win moves the counter from 5 to 6, and each skip adds one until the bound. The skipped
    // levels count neither as passed nor against the chances: one win, one chance spent.
    EXPECT_EQ(Ctrl().Level(), 6 + EggMatchCtrl::kMaxSkips);
    EXPECT_EQ(Ctrl().PassLevel(), 1);
    EXPECT_EQ(Ctrl().MatchChance(), 1);
}

TEST_F(EggMatchTest, EntryPlaysLevelOneWithItsFingerAndExitSpendsNothing) {
    Enter(3);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(BattleMgr::Instance().state, BattleState::EggMatch);
    EXPECT_TRUE(WindowMgr::Instance().IsOpen("Match3GameWindow"));
    EXPECT_EQ(LM().gameStatus, SSGameState::Tutorial);
    ASSERT_FALSE(Ctrl().tutorialItems.empty());
    EXPECT_TRUE(Ctrl().tutorialItems.front()->tutorialUsableItem);
    Ctrl().gainGold = 50;
    Match3GameWindow::Instance()->OnExitClick();
    // A chance is spent by finishing a level, not by entering it, so leaving early keeps all 3.
    // The gold gathered so far is dropped.
    EXPECT_EQ(Ctrl().MatchChance(), 3);
    EXPECT_DOUBLE_EQ(Ctrl().gainGold, 0);
    EXPECT_EQ(BattleMgr::Instance().state, BattleState::Game);
    // The start message goes out on leaving as well as on entering.
    EXPECT_EQ(starts, 2);
    // A new visit on counter 1 shows the finger again.
    Ctrl().StartMatch(true);
    for (int i = 0; i < 400 && LM().gameStatus != SSGameState::Tutorial; ++i) Frames(1, 0.05);
    EXPECT_EQ(LM().gameStatus, SSGameState::Tutorial);
}

TEST_F(EggMatchTest, WinSpendsAChanceAndOpensTheResultWithItsStars) {
    Enter(2);
    // Enter stops in Tutorial on level 1, so the finger is dismissed before the outcome is forced.
    Ctrl().ShowTutorial(false);
    // Set before the status changes, because the result window takes its stars from here: two lit,
    // the third dark.
    LM().stars = 2;
    LM().SetGameStatus(SSGameState::Win);
    Frames(30, 0.05);
    EXPECT_EQ(Ctrl().MatchChance(), 1);
    EXPECT_EQ(Ctrl().PassLevel(), 1);
    EXPECT_EQ(Ctrl().Level(), 2);
    auto* result = Match3GameCompleteWindow::Instance();
    ASSERT_TRUE(WindowMgr::Instance().IsOpen("Match3GameCompleteWindow"));
    EXPECT_TRUE(result->winTr->activeSelf());
    EXPECT_FALSE(result->failTr->activeSelf());
    ASSERT_EQ(result->starList.size(), 3u);
    EXPECT_TRUE(result->starList[0].imgStar->gameObject()->activeSelf());
    EXPECT_TRUE(result->starList[1].imgStar->gameObject()->activeSelf());
    EXPECT_FALSE(result->starList[2].imgStar->gameObject()->activeSelf());
}

// The target display lists the targets fewest first (equal counts in level order, no score target
// beside others) under the first goal line, and crosses the missed ones when the level is lost.
TEST_F(EggMatchTest, TargetDisplayOrderGoalLineAndLossCross) {
    Enter(2);
    Ctrl().ShowTutorial(false);
    auto& counters = LM().levelData->TargetCounters;
    ASSERT_FALSE(counters.empty());
    // Copies a counter of the loaded level, so the fields make does not set keep usable values.
    TargetCounter base = *counters.front();
    auto make = [&](const std::string& sprite, int count, const std::string& kind) {
        auto c = std::make_shared<TargetCounter>(base);
        c->targetLevel.name = kind;
        c->targetLevel.setCount = SSSetCount::Manually;
        c->targetLevel.localization.description = kind + " goal";
        c->extraObject = sprite;
        c->extraObjects = {sprite};
        c->count = count;
        return c;
    };
    // In level order: Stars 900, item_0 7, item_1 3, item_2 7. The display should show item_1,
    // item_0, item_2 and leave the Stars target out.
    counters = {make("item_3", 900, "Stars"), make("item_0", 7, "CollectItems"), make("item_1", 3, "CollectItems"),
                make("item_2", 7, "CollectItems")};
    auto* window = Match3GameWindow::Instance();
    // Called by hand so the window rebuilds its slots from the replaced counters.
    window->OnLevelLoaded();
    Frames(1, 0.05);
    eng::GameObject* root = window->gameObject();
    auto label = [&](int slot) {
        return Util::GetChildControl<eng::Text>(root, "Root/TopPanel/Targets/T" + std::to_string(slot) + "/txt");
    };
    auto shown = [&](int slot, const char* child) {
        eng::GameObject* o = root->Find("Root/TopPanel/Targets/T" + std::to_string(slot) + "/" + child);
        // Visibility is judged through the parents too, so a child under a hidden slot counts as
        // hidden.
        return o && o->activeInHierarchy();
    };
    const char* expected[] = {"3", "7", "7"};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(label(i)->text(), expected[i]) << i;
    // The level's own list keeps its order; sorted in place, index 3 would hold the 900 of the
    // Stars target.
    EXPECT_EQ(counters[3]->count, 7);
    EXPECT_FALSE(root->Find("Root/TopPanel/Targets/T3")->activeSelf());
    EXPECT_EQ(Util::GetChildControl<eng::Text>(root, "Root/TopPanel/Targets/description")->text(), "CollectItems goal");
    // Index 2 is item_1, shown in slot 0. At 0 it counts as reached and gets the check, while
    // slots 1 and 2 still want 7 each and get the cross in place of their number.
    counters[2]->count = 0;
    LM().levelData->limit = 0;
    LM().SetGameStatus(SSGameState::GameOver);
    Frames(1, 0.05);
    EXPECT_TRUE(shown(0, "check"));
    EXPECT_FALSE(shown(0, "uncheck"));
    for (int i : {1, 2}) {
        EXPECT_TRUE(shown(i, "uncheck")) << i;
        EXPECT_FALSE(shown(i, "txt")) << i;
    }
}

TEST_F(EggMatchTest, RetryAfterRunningOutOfMovesGivesFiveMovesAndTheChanceBack) {
    Enter(2);
    Ctrl().ShowTutorial(false);
    LM().levelData->limit = 0;
    LM().SetGameStatus(SSGameState::GameOver);
    // The loss has already taken one chance, 2 to 1. Retry gives it back and adds five moves to
    // the 0 left.
    EXPECT_EQ(Ctrl().MatchChance(), 1);
    Ctrl().Retry();
    EXPECT_EQ(Ctrl().MatchChance(), 2);
    EXPECT_EQ(LM().levelData->limit, 5);
    EXPECT_EQ(LM().gameStatus, SSGameState::Playing);
}

TEST_F(EggMatchTest, RetryAfterABombGivesEveryBombFiveTurnsAndKeepsTheMoves) {
    Enter(2);
    Ctrl().ShowTutorial(false);
    Item* p = LM().field()->GetItems(true).front();
    p->nextType = SSItemsTypes::TimeBomb;
    // ChangeType returns the piece that now stands in the cell, so the bomb is followed through
    // that pointer and not through p.
    Item* bomb = p->ChangeType(false, false);
    bomb->timer = 0;
    LM().levelData->limit = 3;
    LM().SetGameStatus(SSGameState::BombFailed);
    Frames(60, 0.05);  // the bomb has gone off
    EXPECT_TRUE(bomb->hidden);
    Ctrl().Retry();
    EXPECT_FALSE(bomb->hidden);
    EXPECT_FLOAT_EQ(bomb->failScale, 1.f);
    EXPECT_EQ(bomb->timer, 5);
    // Moves did not run out here, so the 3 left stay as they are and only the bombs are reset.
    EXPECT_EQ(LM().levelData->limit, 3);
}

TEST_F(EggMatchTest, IdleCueAfterThirtySecondsUnlessAdsAreRemoved) {
    Enter(2);
    Ctrl().ShowTutorial(false);
    // 29 s in quarter-second frames, just short of the thirty. The 8 frames after it bring the
    // clock to 31 s.
    Frames(29 * 4, 0.25);
    EXPECT_EQ(idleCues, 0);
    Frames(8, 0.25);
    EXPECT_EQ(idleCues, 1);
    Ctrl().OnTurnEnd();  // a turn restarts the clock
    EXPECT_FLOAT_EQ(Ctrl().curTime, 0);
    TavoAdMgr::Instance().removeADType = RemoveADType::Plus;
    Frames(31 * 4, 0.25);
    EXPECT_EQ(idleCues, 1);
    EXPECT_LT(Ctrl().curTime, 30);  // the clock restarted even without the cue
    TavoAdMgr::Instance().removeADType = RemoveADType::None;
}

TEST_F(EggMatchTest, RulesWindowPausesAndGivesBackOnlyAStillPausedLevel) {
    Enter(2);
    Ctrl().ShowTutorial(false);
    WindowMgr::Instance().OpenWindow<Match3GameInfoWindow>();
    // Opening the window pauses the level, and closing it resumes play only if the status is still
    // Pause.
    EXPECT_EQ(LM().gameStatus, SSGameState::Pause);
    Match3GameInfoWindow::Instance()->OnCloseClick();
    EXPECT_EQ(LM().gameStatus, SSGameState::Playing);
    // The level ends while the window is open: closing it does not put the level back in play.
    int wins = 0;
    LM().OnWin.Add([&] { ++wins; });
    WindowMgr::Instance().OpenWindow<Match3GameInfoWindow>();
    LM().SetGameStatus(SSGameState::Win);
    Match3GameInfoWindow::Instance()->OnCloseClick();
    EXPECT_EQ(LM().gameStatus, SSGameState::Win);
    // A count of one shows that closing the window did not run the win a second time.
    EXPECT_EQ(wins, 1);
}

TEST_F(EggMatchTest, BoostersTheirEffectsAndCosts) {
    Enter(2);
    Ctrl().ShowTutorial(false);
    BoostCtrl& bar = Match3GameWindow::Instance()->boosts;
    BoostIcon::SetCount(SSBoostType::ExtraMoves, 1);
    BoostIcon::SetCount(SSBoostType::Bomb, 1);
    bar.UnLockBoosts();
    // Extra moves: at once, one count used.
    LM().levelData->limit = 3;
    bar.ActivateBoost(SSBoostType::ExtraMoves);
    // The boost adds 5 moves: 3 + 5 = 8.
    EXPECT_EQ(LM().levelData->limit, 8);
    EXPECT_EQ(BoostIcon::Count(SSBoostType::ExtraMoves), 0);
    // Bomb: selecting locks the others; a second click deselects without using it.
    bar.ActivateBoost(SSBoostType::Bomb);
    EXPECT_EQ(LM().ActivatedBoostType, SSBoostType::Bomb);
    EXPECT_TRUE(bar.IconOf(SSBoostType::FreeMove)->IsLocked());
    bar.ActivateBoost(SSBoostType::Bomb);
    EXPECT_EQ(LM().ActivatedBoostType, SSBoostType::None);
    EXPECT_EQ(BoostIcon::Count(SSBoostType::Bomb), 1);
    EXPECT_FALSE(bar.IconOf(SSBoostType::FreeMove)->IsLocked());
    // Firing it at a piece uses one and destroys that piece.
    bar.ActivateBoost(SSBoostType::Bomb);
    Item* target = LM().field()->GetItems(true).front();
    // Pieces are pooled, so the same object may soon be back on the board as another piece. The
    // life id tells them apart: the target is gone if it is inactive or carries a new id.
    int life = target->lifeId;
    LM().Press(target->position);
    LM().Release();
    EXPECT_EQ(BoostIcon::Count(SSBoostType::Bomb), 0);
    Frames(60, 0.05);
    EXPECT_FALSE(target->active() && target->lifeId == life);
    // Buying three: 19 diamonds are not enough, 20 are.
    CurrencyMgr::Instance().AddDiamond(19 - CurrencyMgr::Instance().m_diamond);
    // With no bomb left, the click opens the purchase window and pauses the level instead of
    // selecting.
    bar.ActivateBoost(SSBoostType::Bomb);
    ASSERT_TRUE(WindowMgr::Instance().IsOpen("Match3GameItemWindow"));
    EXPECT_EQ(LM().gameStatus, SSGameState::Pause);
    Match3GameItemWindow::Instance()->OnGetClick();
    EXPECT_EQ(tips->shown.back(), "Not much diamonds");
    EXPECT_EQ(BoostIcon::Count(SSBoostType::Bomb), 0);
    CurrencyMgr::Instance().AddDiamond(1);
    // The refused purchase left the window open, so the same window is clicked again. 20 diamonds
    // buy three bombs, leave 0 and put the level back in play.
    Match3GameItemWindow::Instance()->OnGetClick();
    Frames(10, 0.05);
    EXPECT_EQ(BoostIcon::Count(SSBoostType::Bomb), 3);
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().m_diamond, 0);
    EXPECT_EQ(LM().gameStatus, SSGameState::Playing);
}

TEST_F(EggMatchTest, ASelectedBoosterIsForgottenAtTheNextLevel) {
    Enter(3);
    Ctrl().ShowTutorial(false);
    BoostCtrl& bar = Match3GameWindow::Instance()->boosts;
    BoostIcon::SetCount(SSBoostType::Bomb, 2);
    bar.UnLockBoosts();
    bar.ActivateBoost(SSBoostType::Bomb);
    Ctrl().Restart();
    for (int i = 0; i < 400 && LM().gameStatus != SSGameState::Playing && LM().gameStatus != SSGameState::Tutorial; ++i)
        Frames(1, 0.05);
    EXPECT_EQ(bar.curClickType, SSBoostType::None);
    EXPECT_FALSE(bar.IconOf(SSBoostType::FreeMove)->IsLocked());
    // Selecting a booster costs nothing until it is fired, so both bombs are still there after the
    // restart.
    EXPECT_EQ(BoostIcon::Count(SSBoostType::Bomb), 2);
}

TEST(Match3GameWindowCountdown, LabelRoundsHalvesToEven) {
    // The rounding applies to the time left, 3 - t. At 0.5 that is 2.5 and goes to the even 2, at
    // 1.5 it is 1.5 and also goes to 2, at 2.5 it is 0.5 and goes to 0.
    struct Case {
        float t;
        int label;
    } cases[] = {{0.f, 3}, {0.49f, 3}, {0.5f, 2}, {1.5f, 2}, {1.6f, 1}, {2.49f, 1}, {2.5f, 0}, {2.9f, 0}};
    for (auto c : cases) EXPECT_EQ(Match3GameWindow::CountdownLabel(c.t), c.label) << c.t;
}

}  // namespace
