/*
 * Tests the cowboy event from its rules up to its saved state, its merge board and its rope throw.
 * The rule tests call CowboyRules directly with fixed numbers. The others open the event through
 * OpenEvent, act on the shared CowboyMgr and its slots, and read back coins, levels and nooses, in
 * some cases after a restart or after played time. The board and throw fixtures build just the
 * objects their views need, so the event has to be open before those views are given its data.
 */
#include <map>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "framework/save/LocalSave.h"
#include "framework/startup/BattleMgr.h"
#include "framework/util/ToolMgr.h"
#include "framework/window/WindowMgr.h"
#include "minigames/cowboy/CowboyFactoryView.h"
#include "minigames/cowboy/CowboyPanel.h"
#include "minigames/cowboy/CowboyRules.h"
#include "tests/minigames/CowboyFixture.h"

namespace {

class CowboyTest : public CowboyFixture {};

TEST_F(CowboyTest, TheSixthFloorOfFactory2StartsTheEvent) {
    EXPECT_EQ(Cb().StartTime(), 0);
    OpenEvent();
    EXPECT_EQ(Cb().StartTime(), kMidnight);
    EXPECT_EQ(Cb().StartID(), 1);
    EXPECT_TRUE(Cb().CanShowBtn());
    EXPECT_EQ(Cb().GetLimitText(false), "2d 16h");
    EXPECT_EQ(Cb().Coin(), 0);
    EXPECT_EQ(Board().NooseCount(), 5);
}

TEST_F(CowboyTest, CatchPayoutsByLevelAndKind) {
    struct Case {
        int lv;
        bool isDouble;
        double pay;
        int icons;
    };
    // The pay starts at 10 and doubles with each level: 80 at level 4, so 160 for a double cow,
    // and 5120 at level 10. Icons grow by two a level. IconCount knows nothing of the kind, so the
    // doubling is done here.
    for (const Case& c : std::vector<Case>{{1, false, 10, 2}, {4, true, 160, 16}, {5, false, 160, 10}, {10, false, 5120, 20}}) {
        EXPECT_EQ(CowboyRules::CatchReward(c.lv, c.isDouble), c.pay) << c.lv;
        EXPECT_EQ((c.isDouble ? 2 : 1) * CowboyRules::IconCount(c.lv), c.icons) << c.lv;
    }
}

// With an offset of 0.5 the centre falls at 2.5 - 0.5 = 2.0 s, which gives a window from 1.5 to
// 2.5 with both ends included. With an offset of 1.0 it runs from 1.0 to 2.0, so 0.9 is too early.
TEST_F(CowboyTest, CatchWindowAroundTheLaneCentre) {
    struct Case {
        float offset, time;
        bool hit;
    };
    // The head crosses the centre at 2.5 s minus its lead; the window is half a second each way.
    for (const Case& c : std::vector<Case>{{0.5f, 2.0f, true}, {0.5f, 1.5f, true}, {0.5f, 1.49f, false},
                                           {0.5f, 2.5f, true}, {0.5f, 2.51f, false}, {1.0f, 0.9f, false}}) {
        EXPECT_EQ(CowboyRules::InCatchRange(true, c.offset, c.time, 5), c.hit) << c.offset << " " << c.time;
    }
    EXPECT_FALSE(CowboyRules::InCatchRange(false, 0.5f, 2.0f, 5));  // no cow, no catch
    EXPECT_FLOAT_EQ(CowboyRules::CatchOffset(-1.6f, 7.5f), 0.5f + 0.5f);
}

TEST_F(CowboyTest, RandomLevelWeights) {
    using W = std::vector<CowboyRules::LevelWeight>;
    // Flattens the pairs into level, weight, level, weight, so that one comparison checks the
    // values and their order.
    auto flat = [](const W& w) {
        std::vector<int> out;
        for (auto& x : w) {
            out.push_back(x.lv);
            out.push_back(x.weight);
        }
        return out;
    };
    // From level 5 on, the highest level on offer is three below the given one and has weight 10;
    // each lower level weighs 10 more. Level 9 gives 6, 5, 4 and 3 with 10, 20, 30 and 40.
    EXPECT_EQ(flat(CowboyRules::LevelWeights(4)), (std::vector<int>{1, 1}));
    EXPECT_EQ(flat(CowboyRules::LevelWeights(5)), (std::vector<int>{2, 10, 1, 20}));
    EXPECT_EQ(flat(CowboyRules::LevelWeights(6)), (std::vector<int>{3, 10, 2, 20, 1, 30}));
    EXPECT_EQ(flat(CowboyRules::LevelWeights(9)), (std::vector<int>{6, 10, 5, 20, 4, 30, 3, 40}));
    // A fixed seed: the draws over 1..100 land in proportion to the weights.
    runtime->random().Seed(7);
    // Level 10 offers 7, 6, 5 and 4 with weights that add up to 100, the same span as the draw, so
    // 10000 draws should give about 1000, 2000, 3000 and 4000.
    W weights = CowboyRules::LevelWeights(10);
    std::map<int, int> counts;
    for (int i = 0; i < 10000; ++i) ++counts[CowboyRules::PickLevel(weights, ToolMgr::Instance().RangeWithMax(1, 100))];
    EXPECT_NEAR(counts[7], 1000, 150);
    EXPECT_NEAR(counts[6], 2000, 200);
    EXPECT_NEAR(counts[5], 3000, 250);
    EXPECT_NEAR(counts[4], 4000, 250);
}

TEST_F(CowboyTest, CowKinds) {
    struct Case {
        std::vector<int> draws;
        bool canGold;
        CowboyAnimalType kind;
    };
    // A draw of 10 still wins and 11 loses, for Double as for Gold. With canGold false, a failed
    // first draw gives Normal without a second one.
    const std::vector<Case> cases = {{{10}, true, CowboyAnimalType::Double},
                                     {{11, 10}, true, CowboyAnimalType::Gold},
                                     {{11}, false, CowboyAnimalType::Normal},
                                     {{11, 11}, true, CowboyAnimalType::Normal}};
    for (const Case& c : cases) {
        size_t next = 0;
        // at() throws when RollKind draws more often than the case lists; the check on next
        // catches too few draws.
        auto draw = [&] { return c.draws.at(next++); };
        EXPECT_EQ(CowboyRules::RollKind(draw, c.canGold), c.kind);
        EXPECT_EQ(next, c.draws.size());  // the gold draw is made only when the Double draw fails
    }
}

TEST_F(CowboyTest, SlotPricesAndAnUnlockPaidFromTheStoredBalance) {
    // Slots 4 to 9 cost 200, doubled for each further slot. With 250 coins, slot 4 leaves 50, and
    // slot 5 can't be bought before it.
    const double prices[] = {200, 400, 800, 1600, 3200, 6400};
    for (int n = 4; n <= 9; ++n) EXPECT_EQ(Slot(n).GetUnlockCost(), prices[n - 4]) << n;
    OpenEvent();
    Cb().AddCoin(250);  // unsaved earnings
    EXPECT_TRUE(Slot(4).IsPreUnlock());
    EXPECT_FALSE(Slot(5).IsPreUnlock());
    Slot(4).Unlock();
    EXPECT_EQ(Cb().Coin(), 50);
    // The balance after the price is stored with the open slot, so a kill refunds nothing.
    EXPECT_EQ(LocalSave::GetDouble("CB_COIN", -1), 50);
    // The default of 0 is the level of a closed slot, so a key that was not written fails here.
    EXPECT_EQ(LocalSave::GetInt("1_4_CB_FLOOR_LV", 0), 1);
}

TEST_F(CowboyTest, SaveDataBeforeInitWritesNothing) {
    // Dropping the singletons makes the next Instance() call start from a manager that has not
    // been initialised. The storage is emptied as well, since a CB_COIN left by the set-up would
    // hide the result.
    SingletonRegistry::ResetAll();
    LocalSave::DeleteAll();
    CowboyMgr::Instance().SaveData();
    EXPECT_FALSE(LocalSave::HasKey("CB_COIN"));
}

TEST_F(CowboyTest, NoosesRunOutAndRefillAfterFiveMinutesInTheScene) {
    OpenEvent();
    // No time passes between the throws, so the refill is due 300 seconds from the present clock.
    for (int i = 0; i < 5; ++i) Board().UseNoose();
    EXPECT_EQ(Board().NooseCount(), 0);
    EXPECT_EQ(Board().RefreshNooseTime(), static_cast<int64_t>(wall->NowSeconds()) + 300);
    EXPECT_EQ(Cb().GuideID(), 2);  // the first throw passed the noose step
    Play(150);                     // outside the scene: the stamp runs, the check waits
    EXPECT_EQ(Board().GetRefreshNooseTime(), 150);
    Cb().inGame = true;
    // 150 + 149 = 299 seconds: one short of the refill. The next two seconds cross it, which
    // restores all five nooses and clears the stamp.
    Play(149);
    EXPECT_EQ(Board().NooseCount(), 0);
    Play(2);
    EXPECT_EQ(Board().NooseCount(), 5);
    EXPECT_EQ(Board().RefreshNooseTime(), 0);
}

TEST_F(CowboyTest, CompletionPaysByHighestLevelAndTheCoolDownRestartsAtMidnight) {
    OpenEvent();
    Factories().secondIncome = 2;
    Board().SetAnimalLv(10);
    // No time is played between this snapshot and the checks, so the differences are the payout
    // alone. The gold is 300 times the income of 2 set above.
    double gems = Wallet().m_diamond, gold = Wallet().m_gold;
    Cb().StartMergeGame(true);  // level 10: the end window instead of the scene
    EXPECT_FALSE(Cb().inGame);
    EXPECT_EQ(BattleMgr::Instance().state, BattleState::Game);
    Cb().Complete();
    EXPECT_DOUBLE_EQ(Wallet().m_diamond - gems, 82);
    EXPECT_DOUBLE_EQ(Wallet().m_gold - gold, 600);
    EXPECT_TRUE(Cb().IsComplete());
    Restart();
    EXPECT_TRUE(Cb().IsComplete());
    // One second past the next midnight. Play lets the manager notice the new day, which puts the
    // level and the guide back to 1.
    wall->Set(static_cast<double>(kMidnight + kDay + 1));
    Play(2);
    EXPECT_FALSE(Cb().IsComplete());
    EXPECT_EQ(Board().AnimalLv(), 1);
    EXPECT_EQ(Cb().GuideID(), 1);
}

TEST_F(CowboyTest, EveryKeyReadsBackAfterARestart) {
    OpenEvent();
    Cb().SetCoin(321);
    // The cows go into the first free slots in the order they are added: id 3 into slot 1, id 2
    // into slot 2.
    Board().AddAnimal(3);
    Board().AddAnimal(2);
    Board().SetAnimalLv(3);
    Board().UseNoose();
    // 321 + 300 - 200 for slot 4 gives the 421 expected below, so adding cows and throwing a noose
    // must cost no coins.
    Cb().SetCoin(Cb().Coin() + 300);
    Slot(4).Unlock();
    Restart();
    // Each check asks for the manager, board or slot anew; a reference kept from before Restart
    // might no longer be the current object.
    EXPECT_EQ(Cb().Coin(), 421);
    EXPECT_EQ(Cb().StartTime(), kMidnight);
    EXPECT_EQ(Cb().StartID(), 1);
    EXPECT_EQ(Cb().GuideID(), 2);
    EXPECT_EQ(Board().AnimalLv(), 3);
    EXPECT_EQ(Board().NooseCount(), 4);
    EXPECT_EQ(Slot(1).AnimalID(), 3);
    EXPECT_EQ(Slot(2).AnimalID(), 2);
    EXPECT_EQ(Slot(2).animalLv, 2);
    EXPECT_EQ(Slot(4).Lv(), 1);
    EXPECT_EQ(Slot(5).Lv(), 0);
}

// A board of three open slots, built without the window template.
class CowboyBoardTest : public CowboyFixture {
protected:
    void SetUp() override {
        CowboyFixture::SetUp();
        OpenEvent();
        auto* root = eng::GameObject::Create("CowPanel");
        panel = root->AddComponent<CowboyPanel>();
        panel->factoryInfo = &Board();
        // Slots count from 1 and viewList from 0, so viewList[0] shows slot 1.
        for (int i = 1; i <= 3; ++i) {
            panel->viewList.push_back(std::make_unique<CowboyUIView>(eng::GameObject::Create("slot", root)));
            panel->viewList.back()->SetData(&Slot(i));
        }
    }
    // Points to a component of the CowPanel object; the fixture does not delete it.
    CowboyPanel* panel = nullptr;
};

TEST_F(CowboyBoardTest, EqualCowsMergeUpToTheTopLevelAndNoFurther) {
    // The ids left in slots 1 and 2 after the attempt. A merge empties the dragged cow's slot,
    // which then reads 0, and raises the target by one: two 3s become 0 and 4.
    struct Case {
        int id;
        bool merges;
        int after1, after2;
    };
    // Start id 1: level 9 (id 9) merges into level 10; two level-10 cows stay as they are.
    for (const Case& c : std::vector<Case>{{3, true, 0, 4}, {9, true, 0, 10}, {10, false, 10, 10}}) {
        Slot(1).SetAnimal(c.id, false);
        Slot(2).SetAnimal(c.id, false);
        // The selected view is the source of the merge and the argument is its target. Both slots
        // and the selection are set again for each case, so nothing carries over from the one
        // before.
        panel->curSelectView = panel->viewList[0].get();
        EXPECT_EQ(panel->MergeAnimal(*panel->viewList[1]), c.merges) << c.id;
        EXPECT_EQ(Slot(1).AnimalID(), c.after1) << c.id;
        EXPECT_EQ(Slot(2).AnimalID(), c.after2) << c.id;
    }
    EXPECT_EQ(Board().AnimalLv(), 10);
}

TEST_F(CowboyBoardTest, TheBoardTakesNoInputUnderAnotherWindow) {
    // CanInput goes by the names in openList, so no window has to be built. The guide may lie over
    // the board without blocking it, while the other windows tried here do block.
    WindowMgr::Instance().openList = {"CowboyWindow"};
    EXPECT_TRUE(CowboyPanel::CanInput());
    WindowMgr::Instance().openList = {"CowboyWindow", "MergeGameGuideWindow"};
    EXPECT_TRUE(CowboyPanel::CanInput());
    for (const char* over : {"MergeGameInfoWindow", "CowboyGoldenWindow", "MsgTipWindow"}) {
        WindowMgr::Instance().openList = {"CowboyWindow", over};
        EXPECT_FALSE(CowboyPanel::CanInput()) << over;
    }
    // The list belongs to a shared manager and names windows that were never opened, so it is
    // emptied again.
    WindowMgr::Instance().openList.clear();
}

// The lasso object with two lanes, the hands and the rope, built without the scene template.
class CowboyThrowTest : public CowboyFixture {
protected:
    // The object tree is finished before the view is added and initialised, because the tests then
    // rely on its pointList and on the rootTr of each lane.
    void SetUp() override {
        CowboyFixture::SetUp();
        OpenEvent();
        auto* root = eng::GameObject::Create("Factory_Cowboy");
        auto* cows = eng::GameObject::Create("Cows", root);
        for (int i = 0; i < 2; ++i) {
            auto* lane = eng::GameObject::Create("Lane" + std::to_string(i), cows);
            lane->transform().SetLocalPosition({0, 0, 4.5f + 3.0f * i});
            eng::GameObject::Create("Root", lane);
        }
        for (const char* name : {"hand_01", "hand_02", "hand_03", "Rope_02", "Rope_03"}) eng::GameObject::Create(name, root);
        view = root->AddComponent<Cowboy::FactoryView>();
        view->Init(&Board());
    }

    // Puts a stand-in cow on a lane, its head at the centre line when the rope arrives.
    void CowInRange(int lane, int id, CowboyAnimalType kind) {
        // An offset of 0.3 puts the centre at 2.5 - 0.3 = 2.2 s, so the cow sits in the middle of
        // the catch window with half a second to spare on each side.
        auto& l = *view->pointList[lane];
        l.animalTr = eng::GameObject::Create("cow", l.rootTr);
        l.animalType = kind;
        l.curAnimalID = id;
        l.catchOffset = 0.3f;
        l.curTime = 2.2f;
    }

    // Returns the id handed to the callback, 0 if the throw brought none, or -1 if the callback
    // did not come at all.
    int Throw() {
        int caught = -1;
        view->UseNoose([&](int id) { caught = id; });
        // The throw plays out over frames, so the runtime is stepped until the callback has run,
        // for at most 200 * 0.05 = 10 seconds.
        for (int i = 0; i < 200 && caught < 0; ++i) runtime->Frame(0.05);
        return caught;
    }

    Cowboy::FactoryView* view = nullptr;
};

TEST_F(CowboyThrowTest, ATieGoesToTheFirstLaneAndADoubleCowPaysDouble) {
    // Both lanes get the same offset and time, so only their order can decide. The cow on lane 1
    // would hand on id 2 and pay 20, which tells the two results apart.
    CowInRange(0, 4, CowboyAnimalType::Double);
    CowInRange(1, 2, CowboyAnimalType::Normal);
    ASSERT_EQ(view->CatchLane(), view->pointList[0].get());
    double coin = Cb().Coin();
    EXPECT_EQ(Throw(), 4);
    EXPECT_EQ(Cb().Coin() - coin, 160);  // level 4: 80, twice for a Double cow
}

TEST_F(CowboyThrowTest, AGoldenCowHandsOnNoIdAndAMissNeither) {
    // Lane 0 stays empty, which also shows that the search goes on past a lane without a cow.
    CowInRange(1, 3, CowboyAnimalType::Gold);
    double coin = Cb().Coin();
    // The callback gets 0 although the cow's id is 3, and the balance stays as it was. The catch
    // also clears the lane, so the next throw finds nothing.
    EXPECT_EQ(Throw(), 0);
    EXPECT_EQ(Cb().Coin(), coin);
    EXPECT_EQ(Throw(), 0);  // nothing left in range: a miss
}

}  // namespace
