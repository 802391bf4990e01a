/*
 * Builds small stages out of bare game objects and checks how a fight shares out hit points, takes
 * damage and breaks. MakeStage assembles the hierarchy and initialises the view, StartFight deals
 * out ids, levels and hit points, and the tests then strike through Hurt, HitRange or HitChicken.
 * Results are read back from chickenPointList, which Levels and HPs copy in list order. The inputs
 * are picked so that the share per level is exact, which lets hit points be compared without a
 * tolerance.
 */
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "framework/bus/Send.h"
#include "minigames/eggshot/EggShotFightStageView.h"
#include "tests/support/EngineFixture.h"

namespace {

class EggShotFightStageTest : public EngineFixture {
protected:
    // A stage of places one unit apart along z; the named one "Boss" last when asked.
    EggShotFightStageView* MakeStage(int places, bool boss = false) {
        // The whole tree stands before Init runs: stage_01 holds Root, Root holds model and
        // Chicken, and the places hang under Chicken in index order. The tests rely on that order,
        // taking chickenPointList[i] to be the place at z = i.
        eng::GameObject* root = eng::GameObject::Create("stage_01");
        eng::GameObject* inner = eng::GameObject::Create("Root", root);
        eng::GameObject::Create("model", inner);
        eng::GameObject* chickens = eng::GameObject::Create("Chicken", inner);
        for (int i = 0; i < places; ++i) {
            // The conditional binds looser than &&, so with boss set only the last index is
            // renamed: six places become Point_0 to Point_4 and Point_Boss.
            std::string name = boss && i == places - 1 ? "Point_Boss" : "Point_" + std::to_string(i);
            eng::GameObject* place = eng::GameObject::Create(name, chickens);
            place->transform().SetLocalPosition({0, 0, static_cast<float>(i)});
        }
        auto* stage = root->AddComponent<EggShotFightStageView>();
        stage->Init();
        return stage;
    }

    static std::vector<int> Levels(const EggShotFightStageView& stage) {
        std::vector<int> out;
        for (const auto& p : stage.chickenPointList) out.push_back(p->curLv);
        return out;
    }
    static std::vector<double> HPs(const EggShotFightStageView& stage) {
        std::vector<double> out;
        for (const auto& p : stage.chickenPointList) out.push_back(p->curHP);
        return out;
    }
};

TEST_F(EggShotFightStageTest, HitPointsAreSharedByLevel) {
    auto* stage = MakeStage(5);
    // Six lanes spread evenly from -2 to 2, a gap of 4 / 5 = 0.8.
    std::vector<float> lanes{-2, -1.2f, -0.4f, 0.4f, 1.2f, 2};
    ASSERT_EQ(stage->offsetXList.size(), lanes.size());
    for (size_t i = 0; i < lanes.size(); ++i) EXPECT_FLOAT_EQ(stage->offsetXList[i], lanes[i]);
    // Levels fall by one per place from the top level and stop at 1: 3 + 2 + 1 + 1 + 1 = 8. A
    // level is then worth 1000 / 8 = 125 hit points, so the first place gets 3 x 125 = 375.
    stage->StartFight({1, 2, 3, 4, 5}, 3, 1000, 20, false);
    EXPECT_EQ(Levels(*stage), (std::vector<int>{3, 2, 1, 1, 1}));
    EXPECT_EQ(HPs(*stage), (std::vector<double>{375, 250, 125, 125, 125}));
    EXPECT_EQ(stage->GetCurHP(), 1000);
    EXPECT_EQ(stage->curPower, 20);
    // Ids beyond the places are dropped, with their share of the levels.
    auto* small = MakeStage(3);
    // The divisor is 10 + 9 + 8 = 27, so a level is worth 100. If the two dropped ids still
    // counted with levels 7 and 6, the divisor would be 40 and the places would hold less than
    // 2700.
    small->StartFight({1, 2, 3, 4, 5}, 10, 2700, 1, false);
    EXPECT_EQ(Levels(*small), (std::vector<int>{10, 9, 8}));
    EXPECT_EQ(small->GetCurHP(), 2700);
}

TEST_F(EggShotFightStageTest, BossStandsAtTheTopLevelOnItsPlace) {
    auto* stage = MakeStage(6, true);
    // The boss id leads the list but lands on the last place, while the falling levels start at
    // place 0. The levels add up to 8, so a level is worth 100 and the boss holds 200, as much as
    // place 0.
    stage->StartFight({12, 2, 1, 2, 1, 1}, 2, 800, 30, true);
    EXPECT_EQ(Levels(*stage), (std::vector<int>{2, 1, 1, 1, 1, 2}));
    ASSERT_NE(stage->bossPoint, nullptr);
    EXPECT_TRUE(stage->bossPoint->isBoss);
    EXPECT_EQ(stage->bossPoint->chickenID, 12);
    EXPECT_EQ(stage->bossPoint->curHP, stage->chickenPointList[0]->curHP);
    EXPECT_FLOAT_EQ(stage->bossPoint->HitRadius(), 1.5f);
    EXPECT_FLOAT_EQ(stage->chickenPointList[0]->HitRadius(), 1.0f);
}

TEST_F(EggShotFightStageTest, DamageFollowsTheLevelGap) {
    struct Case {
        int placeLv, eggLv;
        double hpLeft;
    };
    // 1000 hit points, 100 damage: factor 1 - (place - egg) x 0.05 within [0.75, 1.25].
    for (Case c : std::vector<Case>{{1, 3, 890}, {2, 2, 900}, {3, 1, 910}, {10, 1, 925}, {1, 10, 875}}) {
        auto* stage = MakeStage(1);
        stage->StartFight({1}, c.placeLv, 1000, 1, false);
        // Egg level 3 against place level 1 gives 1 + 2 x 0.05 = 1.1, so 110 damage. Egg level 1
        // against 10 would give 0.55 but is held at 0.75, so 75.
        stage->Hurt(*stage->chickenPointList[0], c.eggLv, 100);
        EXPECT_EQ(stage->chickenPointList[0]->curHP, c.hpLeft) << c.placeLv << " vs " << c.eggLv;
    }
}

TEST_F(EggShotFightStageTest, HitPointsStayWholeAndAHalfLeftKnocksOff) {
    auto* stage = MakeStage(2);
    stage->StartFight({1, 1}, 1, 201, 1, false);
    auto& place = *stage->chickenPointList[0];
    place.SetHP(100.5);
    // The 0.5 left over rounds half to even, to 0, and a place at 0 must also switch its collider
    // off.
    stage->Hurt(place, 1, 100);
    EXPECT_EQ(place.curHP, 0);
    EXPECT_FALSE(place.collider->enabled());
    place.SetHP(50);
    stage->Hurt(place, 1, 2.5);  // 47.5 rounds to 48
    EXPECT_EQ(place.curHP, 48);
}

TEST_F(EggShotFightStageTest, RangeHitSkipsEmptyAndBrokenPlaces) {
    auto* stage = MakeStage(5);
    stage->StartFight({1, 2, 3}, 1, 300, 1, false);  // places 3 and 4 stay empty
    stage->chickenPointList[1]->SetHP(0);            // knocked off already
    int posted = 0;
    struct Counter {
        int* n;
        void On(const Payload&) { ++*n; }
    } counter{&posted};
    // Registered after the setup, so only messages sent from HitRange on are counted. Two places
    // lose hit points, yet one message is expected for the whole hit.
    Send::RegisterMsg(SendType::EggShotHPChange, BroadcastCallBack::Of<&Counter::On>(&counter));
    // Centres at z = 0..4, height 0.6, radius 1: from z = 1.5 within 1.5 reach the places at 0..3.
    stage->HitRange({0, 0.6f, 1.5f}, 1.5f, 1, 40);
    EXPECT_EQ(HPs(*stage), (std::vector<double>{60, 0, 60, 0, 0}));
    EXPECT_EQ(Levels(*stage), (std::vector<int>{1, 1, 1, 0, 0}));
    // A chicken already down is not hurt again, so it is not sent flying a second time.
    ASSERT_NE(stage->chickenPointList[1]->chickenGO, nullptr);
    EXPECT_FALSE(stage->chickenPointList[1]->tweener.active());
    EXPECT_EQ(posted, 1);
    // The bus was given the address of a local, so the registration must end before counter goes
    // out of scope.
    Send::UnregisterMsg(SendType::EggShotHPChange, BroadcastCallBack::Of<&Counter::On>(&counter));
}

TEST_F(EggShotFightStageTest, DirectHitOnlyCountsItsOwnPlaces) {
    auto* stage = MakeStage(2);
    auto* other = MakeStage(1);
    stage->StartFight({1, 1}, 1, 200, 1, false);
    // An object belonging to another stage is ignored without touching this stage's total.
    stage->HitChicken(other->chickenPointList[0]->ItemGO, 1, 50);
    EXPECT_EQ(stage->GetCurHP(), 200);
    stage->HitChicken(stage->chickenPointList[1]->ItemGO, 1, 50);
    EXPECT_EQ(HPs(*stage), (std::vector<double>{100, 50}));
}

TEST_F(EggShotFightStageTest, CentreChickenAndTheCleanWarning) {
    auto* stage = MakeStage(5);
    stage->StartFight({1, 2, 3, 4, 5}, 5, 1000, 1, false);
    // The middle is taken among the places still standing: 5 / 2 = 2 picks place 2. With place 0
    // gone, the standing ones are 1 to 4, and 4 / 2 = 2 picks place 3.
    EXPECT_EQ(stage->GetCenterChicken(), &stage->chickenPointList[2]->ItemGO->transform());
    stage->chickenPointList[0]->SetHP(0);
    EXPECT_EQ(stage->GetCenterChicken(), &stage->chickenPointList[3]->ItemGO->transform());
    for (auto& p : stage->chickenPointList) p->SetHP(0);
    std::vector<std::string> warnings;
    // Subscribed only around the call with nothing standing, so the single warning must come from
    // that call.
    int id = eng::Log::Subscribe([&](eng::LogLevel level, const std::string& text) {
        if (level == eng::LogLevel::Warning) warnings.push_back(text);
    });
    EXPECT_EQ(stage->GetCenterChicken(), nullptr);
    eng::Log::Unsubscribe(id);
    EXPECT_EQ(warnings, (std::vector<std::string>{"EggShotWarning:Lv-1:5:5"}));
}

TEST_F(EggShotFightStageTest, ABeatenStageBreaksAndComesBackWhole) {
    auto* stage = MakeStage(2);
    stage->StartFight({1, 1}, 3, 200, 1, false);
    // Levels 3 and 2 share 200 as 120 and 80, so both hits overshoot; the total must still stop at
    // 0.
    stage->HitChicken(stage->chickenPointList[0]->ItemGO, 3, 200);
    stage->HitChicken(stage->chickenPointList[1]->ItemGO, 3, 200);
    EXPECT_EQ(stage->GetCurHP(), 0);
    eng::GameObject* model = stage->modelTr;
    EXPECT_TRUE(model->activeSelf());
    // The model hides after a short delay, not in the call that beats the stage, so frames have to
    // run first.
    Seconds(0.3);
    EXPECT_FALSE(model->activeSelf());
    stage->Recycle();
    EXPECT_TRUE(model->activeSelf());
    // Reused for a smaller team: no stale hit points or levels.
    stage->StartFight({1}, 1, 50, 1, false);
    EXPECT_EQ(HPs(*stage), (std::vector<double>{50, 0}));
}

}  // namespace
