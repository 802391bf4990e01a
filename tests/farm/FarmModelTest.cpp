/*
 * Checks the rules of the farm's model: prices, incomes, locks, worker jobs, the task timer and
 * what a restart reads back. Tests set up a state through accessors such as Pen, Road and Worker,
 * let time pass, and compare the model, the saved strings or the messages sent. Two clocks are in
 * use: Tick advances play, which drives jobs and the task timer, while wall->Advance moves the
 * clock behind the pens' last times and the old mode's bar. Pens depend on one another and on the
 * road, so they have to be built in order.
 */
#include <vector>

#include "framework/bus/PayloadRead.h"
#include "framework/flags/JsonMgr.h"
#include "framework/save/LocalSave.h"
#include "tests/farm/FarmFixture.h"

namespace {

class FarmModelTest : public FarmFixture {
protected:
    void SetUp() override {
        FarmFixture::SetUp();
        StartGame();
    }
    // Unlocks the pens up to the given type on a road of level 8.
    void BuildPens(AnimalType last) {
        // The road comes first because the pens' locks depend on its level. The list order matters
        // too: the cow pen needs the chicken pen and the sheep pen needs the cow pen. A type
        // outside the list does not end the loop early, so all three pens would be built.
        SetRoad(8);
        for (AnimalType t : {AnimalType::Chicken, AnimalType::Cow, AnimalType::Sheep}) {
            Pen(t).Upgrade(true);
            if (t == last) return;
        }
    }
};

TEST_F(FarmModelTest, PenIncomeIsRebasedOnTheFactoriesHalfToEven) {
    struct Case {
        double factory, income, expected;
    };
    // Behind: jump to the factory; below 1.5x: x1.5; else x1.1 (single precision).
    std::vector<Case> cases = {{3, 3, 4},   {5, 5, 8},    {10, 15, 17},  {10, 14, 21},
                               {50, 5, 50}, {0, 7, 8},    {8.5, 0, 8},   {0, 0, 0}};
    FarmAnimalUpgradeInfo& count = *Pen(AnimalType::Chicken).GetUpgradeInfo(FarmAnimalUpgradeType::Count);
    // Traced: 3 with a factory of 3 is level, so 4.5 rounds to the even 4, while 5 gives 7.5 and
    // the even 8. With a factory of 10, an income of 14 is below 15 and becomes 21. An income of
    // 15 is not, and 15 x 1.1f lies just above 16.5, so it becomes 17 and not the even 16. With
    // 8.5 against 0 the income jumps to 8.5, which rounds to 8.
    for (const Case& c : cases) {
        Factories().secondIncome = c.factory;
        Pen(AnimalType::Chicken).SetIncome(c.income);
        count.Upgrade(true);
        EXPECT_EQ(Pen(AnimalType::Chicken).Income(), c.expected) << c.factory << " " << c.income;
    }
    // The last case left an income of 0, and the save holds it as text with two decimals.
    EXPECT_EQ(LocalSave::GetString("1_FarmAnimal_1_Cash", ""), "0.00");
    Pen(AnimalType::Chicken).SetIncome(100);
    EXPECT_EQ(LocalSave::GetString("1_FarmAnimal_1_Cash", ""), "100.00");
    // A job is worth 60 seconds of income times 1.8. The factor is widened from single precision,
    // which gives slightly less than 10800; a plain 1.8 would miss by more than this comparison
    // allows.
    EXPECT_DOUBLE_EQ(Pen(AnimalType::Chicken).GetIncome(), 100 * 60 * static_cast<double>(1.8f));
}

TEST_F(FarmModelTest, UnlockGivesTheFirstAnimalAndRebasesTwice) {
    Factories().secondIncome = 8.5;
    SetRoad(3);
    SetDiamonds(10);
    FarmAnimalInfo& pen = Pen(AnimalType::Chicken);
    EXPECT_EQ(pen.GetCost(), 2);
    std::vector<int> indices;
    // Keeps the second field of each message in order of arrival, so both the number of messages
    // and their content can be checked.
    auto listener = [&](const Payload& p) { indices.push_back(PayloadValue<int>(p, 1, "FarmAnimalUpgrade")); };
    BroadcastCallBack cb(this, &indices, listener);
    Send::RegisterMsg(SendType::FarmAnimalUpgrade, cb);
    pen.Upgrade(false);
    // The callback refers to a local list, so it has to be removed before the test's scope ends.
    Send::UnregisterMsg(SendType::FarmAnimalUpgrade, cb);
    EXPECT_EQ(pen.Lv(), 1);
    EXPECT_EQ(pen.Count(), 1);
    // The first pass turns 8.5 into 8. The second must treat 8 as level with the factory and give
    // 8 x 1.5 = 12; if it counted 8 as behind 8.5, the income would jump again and stay at 8.
    EXPECT_EQ(pen.Income(), 12);  // 8, then x1.5
    EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 8);
    EXPECT_EQ(indices, (std::vector<int>{1, 1}));
    EXPECT_EQ(pen.LastTime(), wall->NowUnixSeconds());
    // Track prices: 2 x price base + level.
    EXPECT_EQ(pen.GetCost(), 3);
    // With a base of 1 at level 1, both tracks cost 2 x 1 + 1 = 3.
    EXPECT_EQ(pen.GetUpgradeInfo(FarmAnimalUpgradeType::Count)->GetCost(), 3);
    EXPECT_EQ(Pen(AnimalType::Sheep).GetCost(), 10);
}

TEST_F(FarmModelTest, APenIsMaxedOnlyWhenLevelAndCountAreBoth) {
    BuildPens(AnimalType::Chicken);
    FarmAnimalInfo& pen = Pen(AnimalType::Chicken);
    while (!pen.lvUpgrade->IsMax()) pen.lvUpgrade->Upgrade(true);
    // Raising the level alone stops at 3 and leaves the count track open, which is why the pen as
    // a whole is not yet maxed.
    EXPECT_EQ(pen.Lv(), 3);
    EXPECT_FALSE(pen.IsMax());  // the other animals can still be bought
    FarmAnimalUpgradeInfo& count = *pen.GetUpgradeInfo(FarmAnimalUpgradeType::Count);
    while (!count.IsMax()) count.Upgrade(true);
    EXPECT_EQ(count.Level(), 10);
    EXPECT_TRUE(pen.IsMax());
}

TEST_F(FarmModelTest, RoadLevelsOpenPensDecorationsAndBuildings) {
    struct Case {
        int road;
        int chicken, cow, pumpkin, haystack, flower, house, b100, b200, b300, b400;
    };
    // Locked flags; the cow also needs the chicken pen, built from road 3 on here.
    std::vector<Case> cases = {
        {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {2, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1}, {3, 0, 1, 0, 1, 1, 1, 0, 1, 1, 1},
        {5, 0, 0, 0, 0, 1, 1, 0, 1, 1, 1}, {6, 0, 0, 0, 0, 0, 1, 0, 0, 1, 1}, {8, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1},
        {9, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0}};
    auto& ceo = CEOMgr::Instance();
    // Rows must stay in rising road order, because the chicken pen built in the row for road 3
    // remains built for the later ones. That row still expects the cow pen locked, which shows
    // that the chicken pen alone is not enough: the cow pen opens in the row for road 5.
    for (const Case& c : cases) {
        SetRoad(c.road);
        if (c.road >= 3 && Pen(AnimalType::Chicken).Lv() == 0) Pen(AnimalType::Chicken).Upgrade(true);
        // Asks about the decoration's first level; the cast makes a failure print the same 0 or 1
        // as the table.
        auto deco = [](FarmDecorationType t) { return static_cast<int>(Farm().GetDecorationInfo(t)->IsLock(1)); };
        EXPECT_EQ(static_cast<int>(Pen(AnimalType::Chicken).IsLock()), c.chicken) << c.road;
        EXPECT_EQ(static_cast<int>(Pen(AnimalType::Cow).IsLock()), c.cow) << c.road;
        EXPECT_EQ(deco(FarmDecorationType::Pumpkin), c.pumpkin) << c.road;
        EXPECT_EQ(deco(FarmDecorationType::Haystack), c.haystack) << c.road;
        EXPECT_EQ(deco(FarmDecorationType::Flower), c.flower) << c.road;
        EXPECT_EQ(deco(FarmDecorationType::House_1), c.house) << c.road;
        EXPECT_EQ(static_cast<int>(ceo.GetInfo(100)->IsLock()), c.b100) << c.road;
        EXPECT_EQ(static_cast<int>(ceo.GetInfo(200)->IsLock()), c.b200) << c.road;
        EXPECT_EQ(static_cast<int>(ceo.GetInfo(300)->IsLock()), c.b300) << c.road;
        EXPECT_EQ(static_cast<int>(ceo.GetInfo(400)->IsLock()), c.b400) << c.road;
        EXPECT_FALSE(ceo.GetInfo(1)->IsLock());
    }
    // The house stayed locked through road 9 in the table; owning the flower is what opens it.
    Farm().GetDecorationInfo(FarmDecorationType::Flower)->LvUp(true);
    EXPECT_FALSE(Farm().GetDecorationInfo(FarmDecorationType::House_1)->IsLock(1));
    EXPECT_TRUE(Farm().GetDecorationInfo(FarmDecorationType::Flower)->IsLock(1));  // bought
    // The sheep pen needs road 8 and the cow pen.
    EXPECT_TRUE(Pen(AnimalType::Sheep).IsLock());
    // The road already stands at 9, above the 8 the sheep pen needs, so the lock that goes away
    // here is due to the cow pen alone.
    Pen(AnimalType::Cow).Upgrade(true);
    EXPECT_FALSE(Pen(AnimalType::Sheep).IsLock());
    // Road pieces: only the very next one is buyable.
    SetRoad(4);
    EXPECT_FALSE(Road().IsLock(5));
    EXPECT_TRUE(Road().IsLock(6));
    SetRoad(5);
    // A piece already owned counts as locked too, since it can no longer be bought.
    EXPECT_TRUE(Road().IsLock(5));
    // A hired building is never locked again.
    SetRoad(0);
    // The table keeps this building locked below road 6, so at road 0 only the hire can account
    // for the open lock.
    ceo.GetInfo(200)->Upgrade(true);
    EXPECT_FALSE(ceo.GetInfo(200)->IsLock());
}

TEST_F(FarmModelTest, DecorationAndWorkerPrices) {
    SetDiamonds(1000);
    double road = 0;
    std::vector<double> roadPrices;
    // Buys the road to its end, noting each price before the purchase changes it. Piece n costs 2
    // x (n - 1), so nine pieces cost 0 + 2 + ... + 16 = 72.
    while (!Road().IsMax()) {
        roadPrices.push_back(Road().GetCost());
        road += Road().GetCost();
        Road().LvUp(false);
    }
    EXPECT_EQ(roadPrices, (std::vector<double>{0, 2, 4, 6, 8, 10, 12, 14, 16}));
    EXPECT_EQ(road, 72);
    EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 1000 - 72);
    std::vector<double> others;
    for (auto t : {FarmDecorationType::House_1, FarmDecorationType::Pumpkin, FarmDecorationType::Haystack,
                   FarmDecorationType::Flower}) {
        others.push_back(Farm().GetDecorationInfo(t)->GetCost());
    }
    EXPECT_EQ(others, (std::vector<double>{8, 2, 4, 6}));
    EXPECT_EQ(Worker(0).GetCost(), 0);
    EXPECT_EQ(Worker(1).GetCost(), 20);
    EXPECT_EQ(Worker(2).GetCost(), 30);
    // The free hire is done before the sum starts, so 54 covers only the upgrades from level 1 to
    // the last.
    Worker(0).Upgrade();
    double levels = 0;
    while (!Worker(0).IsMax()) {
        levels += Worker(0).GetCost();
        Worker(0).Upgrade();
    }
    EXPECT_EQ(levels, 54);
    // Speed fits 1 + 0.2 x (level - 1): level 6 gives the 2 used in the next test, and level 10
    // gives 2.8.
    EXPECT_FLOAT_EQ(Worker(0).GetSpeed(), 2.8f);
    EXPECT_FALSE(Worker(0).CanUpgrade());
    // Workers are numbered 0 to 2; an index beyond them yields null.
    EXPECT_EQ(Farm().GetAIInfo(3), nullptr);
}

TEST_F(FarmModelTest, WorkerJobsPayThePilesAndShareOneDiamondTimer) {
    BuildPens(AnimalType::Sheep);
    for (int i = 0; i < 3; ++i) Worker(i).Lv = 1;
    Worker(1).Lv = 6;  // speed 2: 30 s a job
    Factories().secondIncome = 0;
    Pen(AnimalType::Chicken).SetIncome(100);
    Worker(0).InWork(&Pen(AnimalType::Chicken), true);
    Worker(1).InWork(&Pen(AnimalType::Chicken), true);
    // A job takes 60 s divided by the worker's speed. After 58 ticks of 0.5 s the faster worker is
    // at 29 of 30 s, and two more ticks finish the job.
    Tick(58, 0.5);  // 29 s
    EXPECT_TRUE(Worker(1).inWork);
    Tick(2, 0.5);  // 30 s
    EXPECT_FALSE(Worker(1).inWork);
    EXPECT_FLOAT_EQ(Worker(1).GetProgress(), 1);
    EXPECT_FALSE(Worker(1).CanRewardDiamond());  // the diamond timer is at 30 of 120 s
    double job = Pen(AnimalType::Chicken).GetIncome();
    EXPECT_DOUBLE_EQ(Farm().rewardCash.Value(), job);
    Tick(60, 0.5);  // 60 s: worker 1 (position 0) done
    EXPECT_FALSE(Worker(0).inWork);
    // Both workers have now been credited the same amount, about 10800 each. The diamond timer
    // stands at 60 of 120 s, so that pile is still empty.
    EXPECT_DOUBLE_EQ(Farm().rewardCash.Value(), 2 * job);
    EXPECT_EQ(Farm().rewardDiamond.Value(), 0);
    // After 120 s all three end in one frame: only the first in worker order takes the diamond.
    Tick(120, 0.5);
    for (int i = 0; i < 3; ++i) Worker(i).InWork(&Pen(AnimalType::Chicken), true);
    // Placing all three at 59.9 lets a single tick of 0.5 s carry them past the end together,
    // whatever their speeds.
    for (int i = 0; i < 3; ++i) Worker(i).curTime = 59.9f;
    Worker(1).curTime = 59.9f;
    Tick(1, 0.5);
    // Worker 0 is handled first and uses up the full timer, so the others finish in the same frame
    // without a diamond.
    EXPECT_TRUE(Worker(0).CanRewardDiamond());
    EXPECT_FALSE(Worker(1).CanRewardDiamond());
    EXPECT_FALSE(Worker(2).CanRewardDiamond());
    EXPECT_EQ(Farm().rewardDiamond.Value(), 1);
    EXPECT_EQ(LocalSave::GetString("Farm_1_Reward_Diamond", ""), "1");
    // The figure carries what was credited, even when a purchase raised the income meanwhile.
    Pen(AnimalType::Chicken).SetIncome(1000);
    EXPECT_DOUBLE_EQ(Worker(2).creditedCash, job);
    // A job without a pen pays nothing.
    double before = Farm().rewardCash.Value();
    Worker(0).InWork(nullptr, false);
    // The flag is set by hand so that a job really runs without a pen; 200 ticks are 100 s, well
    // past the end of a 60-second job.
    Worker(0).inWork = true;
    Tick(200, 0.5);
    EXPECT_EQ(Farm().rewardCash.Value(), before);
}

TEST_F(FarmModelTest, ATaskComesEvery300SecondsOfPlayOnceTheChickenPenIsBuilt) {
    std::vector<bool> offers;
    auto listener = [&](const Payload& p) { offers.push_back(PayloadValue<bool>(p, 0, "FarmTaskRefresh")); };
    BroadcastCallBack cb(this, &offers, listener);
    Send::RegisterMsg(SendType::FarmTaskRefresh, cb);
    Tick(1300, 0.5);  // 650 s with the chicken pen locked
    EXPECT_TRUE(offers.empty());
    EXPECT_FALSE(Farm().hasTask);
    BuildPens(AnimalType::Chicken);
    // 650 s leave 50 s on a timer that wraps at 300, and 99 ticks add 49.5 s.
    Tick(99, 0.5);  // the timer went round twice unseen and stands at 99.5 s
    EXPECT_TRUE(offers.empty());
    // The offer is due after 200.5 s, which is 401 ticks. The other 100 run on with the offer
    // standing and must add no second message.
    Tick(501, 0.5);
    EXPECT_EQ(offers, (std::vector<bool>{true}));
    EXPECT_TRUE(Farm().hasTask);
    Tick(1000, 0.5);  // stands still while on offer
    EXPECT_EQ(offers.size(), 1u);
    EXPECT_EQ(Farm().GetTaskType(), AnimalType::Chicken);
    Farm().RefreshTask(true);
    EXPECT_FALSE(Farm().hasTask);
    EXPECT_EQ(offers, (std::vector<bool>{true, false}));
    // Clearing the task restarts the count from zero: 599 ticks reach 299.5 s and the next one
    // reaches 300.
    Tick(599, 0.5);
    EXPECT_EQ(offers.size(), 2u);
    Tick(1, 0.5);
    EXPECT_EQ(offers.size(), 3u);
    Send::UnregisterMsg(SendType::FarmTaskRefresh, cb);
    // A restart drops the offer.
    RestartFarm();
    EXPECT_FALSE(Farm().hasTask);
    EXPECT_EQ(FarmMgr::GetMiniGameTarget(AnimalType::Cow), 2);
    EXPECT_EQ(FarmMgr::GetMiniGameTarget(AnimalType::Duck), 0);
}

TEST_F(FarmModelTest, BadgeRule) {
    SetDiamonds(0);
    EXPECT_TRUE(FarmMgr::Instance().CanUnlockOrUpgrade());  // road 1 and worker 1 are free
    Road().LvUp(true);
    Worker(0).Upgrade();
    EXPECT_FALSE(FarmMgr::Instance().CanUnlockOrUpgrade());  // road 2 costs 2
    // Holding exactly the price is enough.
    SetDiamonds(2);
    EXPECT_TRUE(FarmMgr::Instance().CanUnlockOrUpgrade());
    // Only an animal of the built chicken pen is affordable: no badge.
    for (int id : {1, 11, 21}) Floor(id).Upgrade(true, true, false);
    // From here on the other purchases are taken out of play: decorations bought, road and workers
    // at their last level, all pens built. The chicken pen's own level is maxed as well, which
    // leaves its animals as the only thing 3 diamonds can buy.
    BuildPens(AnimalType::Chicken);
    for (auto t : {FarmDecorationType::Pumpkin, FarmDecorationType::Haystack, FarmDecorationType::Flower,
                   FarmDecorationType::House_1}) {
        Farm().GetDecorationInfo(t)->Lv = 1;
    }
    Road().Lv = 9;
    for (int i = 0; i < 3; ++i) Worker(i).Lv = 10;
    Pen(AnimalType::Cow).Upgrade(true);
    Pen(AnimalType::Sheep).Upgrade(true);
    SetDiamonds(3);
    auto& chicken = Pen(AnimalType::Chicken);
    while (!chicken.lvUpgrade->IsMax()) chicken.lvUpgrade->Upgrade(true);
    EXPECT_TRUE(chicken.GetUpgradeInfo(FarmAnimalUpgradeType::Count)->CanUpgrade());
    // The track itself reports an affordable purchase, yet the farm as a whole must not.
    EXPECT_FALSE(Farm().CanUpgrade());
    // The worker button counts affordable worker purchases.
    for (int i = 0; i < 3; ++i) Worker(i).Lv = 0;
    Worker(0).Lv = 3;
    SetDiamonds(30);
    // Each purchase is weighed against the full balance on its own: hires at 20 and 30 both count
    // with 30 held, although together they would cost 50.
    EXPECT_EQ(Farm().CanUpgradeCount(), 3);
}

TEST_F(FarmModelTest, EveryKeyReadsBackAfterARestart) {
    BuildPens(AnimalType::Cow);
    Factories().secondIncome = 40;
    Pen(AnimalType::Cow).GetUpgradeInfo(FarmAnimalUpgradeType::Count)->Upgrade(true);
    // Here and for worker 1 the level is simply assigned, and such a write has to reach the save
    // just as the upgrade calls do.
    Road().Lv = 7;
    Farm().GetDecorationInfo(FarmDecorationType::Pumpkin)->LvUp(true);
    Worker(0).Upgrade();
    Worker(1).Lv = 4;
    Farm().AddReward(123.5, 2);
    // Taken before the restart, so equality afterwards shows that the values were read back and
    // not worked out anew.
    int64_t cowTime = Pen(AnimalType::Cow).LastTime();
    double cowIncome = Pen(AnimalType::Cow).Income();
    RestartFarm(50);
    EXPECT_EQ(Pen(AnimalType::Chicken).Lv(), 1);
    EXPECT_EQ(Pen(AnimalType::Cow).Count(), 2);
    EXPECT_EQ(Pen(AnimalType::Cow).Income(), cowIncome);
    EXPECT_EQ(Pen(AnimalType::Cow).LastTime(), cowTime);
    EXPECT_EQ(Pen(AnimalType::Sheep).Lv(), 0);
    EXPECT_EQ(Road().Level(), 7);
    EXPECT_EQ(Farm().GetDecorationInfo(FarmDecorationType::Pumpkin)->Level(), 1);
    EXPECT_EQ(Worker(0).Level(), 1);
    EXPECT_EQ(Worker(1).Level(), 4);
    EXPECT_DOUBLE_EQ(Farm().rewardCash.Value(), 123.5);
    EXPECT_DOUBLE_EQ(Farm().rewardDiamond.Value(), 2);
    // Hired workers are pointed at distinct built pens, in table and worker order.
    EXPECT_EQ(Worker(0).curAnimalInfo, &Pen(AnimalType::Chicken));
    EXPECT_EQ(Worker(1).curAnimalInfo, &Pen(AnimalType::Cow));
    EXPECT_EQ(Worker(2).curAnimalInfo, nullptr);
    // A world reborn restarts the pens' clocks and keeps the rest.
    wall->Advance(500);
    Send::SendMsg(SendType::RebornMsg);
    EXPECT_EQ(Pen(AnimalType::Cow).LastTime(), wall->NowUnixSeconds());
    EXPECT_EQ(Pen(AnimalType::Cow).Count(), 2);
}

TEST_F(FarmModelTest, OldSavesGainTheFirstAnimalOfABoughtPen) {
    // Only the level is written, as a save without an animal count would have it. Loading must
    // fill in one animal and leave the level at 2.
    LocalSave::SetInt("1_FarmAnimal_2_Lv", 2);
    RestartFarm();
    EXPECT_EQ(Pen(AnimalType::Cow).Count(), 1);
    EXPECT_EQ(Pen(AnimalType::Cow).Lv(), 2);
}

TEST_F(FarmModelTest, OldFarmModeCollectBar) {
    JsonMgr::Instance().jsonInfo.new_farm_enable = false;
    BuildPens(AnimalType::Chicken);
    FarmAnimalInfo& pen = Pen(AnimalType::Chicken);
    pen.SetIncome(10);
    pen.SetLastTime(wall->NowUnixSeconds());
    EXPECT_FLOAT_EQ(pen.CheckProgress(), 0);
    wall->Advance(30);
    // The bar fills in 60 s: 30 s give 0.5, and the 130 s reached next are capped at 1.
    EXPECT_FLOAT_EQ(pen.CheckProgress(), 0.5f);
    wall->Advance(100);
    EXPECT_FLOAT_EQ(pen.CheckProgress(), 1);
    double gold = Wallet().Gold();
    pen.Collect(1);
    // A full bar pays one minute, 10 x 60 x 1.8 = 1080, and not the 130 s that went by. The
    // tolerance absorbs rounding in the factor.
    EXPECT_NEAR(Wallet().Gold() - gold, 10 * 60 * 1.8, 0.5);
    EXPECT_FLOAT_EQ(pen.CheckProgress(), 0);
    pen.SetLastTime(wall->NowUnixSeconds() + 100);  // clock set back
    // A last time in the future gives an empty bar and not a negative one.
    EXPECT_FLOAT_EQ(pen.CheckProgress(), 0);
    // The old mode's build timer starts on a paid unlock of a pen never timed.
    EXPECT_TRUE(FarmMgr::IsAnimalBuildingJsonEnable());
    // Lowers the road from 8 to 5, the level at which the cow pen opens once the chicken pen
    // stands.
    SetRoad(5);
    Pen(AnimalType::Cow).Upgrade(true);
    EXPECT_EQ(Pen(AnimalType::Cow).Lv(), 1);
    EXPECT_EQ(Pen(AnimalType::Cow).LastTime(), wall->NowUnixSeconds());
}

}  // namespace
