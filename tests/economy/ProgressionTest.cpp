/*
 * Tests what lies on top of the basic economy: research, manager cards, floor cards, achievements
 * and missions, each with its prices, its effect on income and its place in the save. Most tests
 * change one manager and then read the result from a factory's secondIncome or a floor's gain,
 * which shows that the bonus arrives where it counts. Expected figures come from the rows in
 * ProgressionFixture. Managers are singletons and are replaced by a restart, so objects taken from
 * them before RestartGame must be looked up again afterwards.
 */
#include <cmath>
#include <string>
#include <vector>

#include "economy/FloorCardMgr.h"
#include "economy/ManagerCardMgr.h"
#include "economy/UpgradeMgr.h"
#include "framework/flags/JsonMgr.h"
#include "framework/save/LocalSave.h"
#include "tests/economy/ProgressionFixture.h"

namespace {

class ProgressionTest : public ProgressionFixture {
protected:
    void SetUp() override {
        ProgressionFixture::SetUp();
        // The base class has loaded the tables by now; the game must not start before that.
        StartGame();
    }
    // The lookup runs on each call, so the helper also works after a restart. The index must exist
    // in the table, as the pointer is dereferenced at once.
    static UpgradeInfo& Research(int index) { return *UpgradeMgr::Instance().GetUpgradeInfo(index); }
    static ManagerCardInfo& Card(int index) { return *ManagerCardMgr::Instance().GetCardInfo(index); }
};

TEST_F(ProgressionTest, ResearchPricesPerTab) {
    struct Case {
        int index, lv;
        double price;
    };
    // gold: 10^trunc(y) x base x (1 + frac(y)), y = 0.86 x growth x (L + 1)
    // animal: 10 x trunc(growth x L + step); premium: growth x L + base diamonds
    std::vector<Case> cases = {{1, 0, 9.3}, {1, 1, 86}, {11, 0, 20}, {11, 3, 60}, {12, 2, 60}, {21, 0, 3}, {21, 4, 11}};
    // Research 1 at level 0 has y = 0.86, so 1 x 5 x 1.86 = 9.3; at level 1 y = 1.72 gives 10 x 5
    // x 1.72 = 86. Research 11 at level 3 gives 10 x trunc(4.5 + 2) = 60, and research 21 at level
    // 4 gives 8 + 3 = 11.
    for (const Case& c : cases) {
        // Writing the level directly avoids payment and locks, so research 12 can be priced though
        // it is still locked.
        Research(c.index).m_Lv = c.lv;
        EXPECT_NEAR(Research(c.index).GetCost(), c.price, c.price * 1e-6) << c.index << " lv " << c.lv;
    }
    // The cases leave levels behind. Research 21 must go back to 0 too, as its discount would
    // lower the gold price tested next.
    Research(1).m_Lv = 0;
    Research(21).m_Lv = 0;
    Factory(1).SetFactoryStep(1);
    Research(1).RefreshStep();  // each step of the world's start factory: x 10^40
    // Dividing by 1e40 brings the price back to a size where a small absolute tolerance means
    // something.
    EXPECT_NEAR(Research(1).GetCost() / 1e40, 9.3, 1e-5);
    Research(21).m_Lv = 2;      // premium research discounts gold research by 10%
    // Takes the 10^40 factor away again, so that the discount of 2 x 0.05 is the one thing
    // changing the base price.
    Research(1).m_factoryStep = 0;
    EXPECT_NEAR(Research(1).GetCost(), 9.3 * 0.9, 1e-5);
}

TEST_F(ProgressionTest, ResearchBuysLocksAndBonuses) {
    UpgradeMgr& research = UpgradeMgr::Instance();
    EXPECT_TRUE(Research(12).IsLock);
    research.AddResearchCoin(100);
    EXPECT_TRUE(Research(11).CanUpgrade());
    Research(11).Upgrade(false);
    // Level 0 of research 11 costs 10 x trunc(0 + 2) = 20, which leaves 80 of the 100 coins.
    EXPECT_DOUBLE_EQ(research.ResearchCoin(), 80);
    EXPECT_FALSE(Research(12).IsLock);  // its prerequisite reached level 1
    EXPECT_TRUE(Research(2).IsLock);    // other tabs are not re-checked
    EXPECT_FLOAT_EQ(research.GetProfit(ProfitType::ConveyorSpeed, 2, 100), 0.1f);
    EXPECT_FLOAT_EQ(research.GetProfit(ProfitType::ConveyorSpeed, 3, 100), 0);
    // With true the level rises without payment.
    Research(1).Upgrade(true);
    EXPECT_FLOAT_EQ(research.GetProfit(ProfitType::ProductPrice, 100), 0.1f);
    EXPECT_FLOAT_EQ(research.GetProfit(ProfitType::ProductPrice, 0), 0);  // world 0 sees all-world entries only
    EXPECT_EQ(Research(11).GetProfitStr(1), "+10%");
    // The argument is the level to describe, not the current one: two levels of 0.1 are 0.2
    // minutes, though this research is still at level 0. The sign and unit depend on the profit
    // type, as the neighbouring lines show.
    EXPECT_EQ(Research(12).GetProfitStr(2), "+0.2 min");
    EXPECT_EQ(Research(21).GetProfitStr(1), "-5%");
}

TEST_F(ProgressionTest, ResearchRaisesTheFloorsIncome) {
    Build(1, 1);
    Build(2, 1);
    double income1 = Factory(1).secondIncome, income2 = Factory(2).secondIncome;
    // The product price bonus covers the whole world, so factory 2 must gain the same 10% as
    // factory 1.
    Research(1).Upgrade(true);
    EXPECT_NEAR(Factory(1).secondIncome, income1 * 1.1, income1 * 1e-6);
    EXPECT_NEAR(Factory(2).secondIncome, income2 * 1.1, income2 * 1e-6);
}

TEST_F(ProgressionTest, StepUpResetsTheWorldsGoldResearchAndEveryFactorysIncome) {
    Build(1, 1);
    Build(2, 1);
    double income2 = Factory(2).secondIncome;
    Research(1).Upgrade(true);
    Research(11).Upgrade(true);
    // Makes sure the bonus had really arrived. Otherwise the last check would pass without
    // anything having been reset.
    ASSERT_GT(Factory(2).secondIncome, income2 * 1.05);
    Factory(1).StepUpgrade();
    // Gold research falls back to level 0 with the step and takes note of the new step, which
    // enters its price.
    EXPECT_EQ(Research(1).Lv(), 0);
    EXPECT_EQ(Research(11).Lv(), 1);  // animal research survives
    EXPECT_EQ(Research(1).m_factoryStep, 1);
    EXPECT_NEAR(Factory(2).secondIncome, income2, income2 * 1e-6);  // not only the stepped factory
}

TEST_F(ProgressionTest, CardSkillsHireAndLevels) {
    ManagerCardMgr& cards = ManagerCardMgr::Instance();
    EXPECT_EQ(Card(1).Lv(), 1);  // the first card is owned on a first start
    EXPECT_FLOAT_EQ(cards.GetRevenue(ManagerCardSkill::PriceUp, 1), 0.1f);
    EXPECT_FLOAT_EQ(cards.GetRevenue(ManagerCardSkill::PriceUp, 2), 0);
    Card(4).Unlock();
    Card(4).SetLv(3);
    // SetLv changes the number alone; the level row has to be refreshed before the revenue is
    // counted again.
    Card(4).RefreshLvRow();
    cards.CountAllRevenue();  // rare, level 3: 0.05 + 0.05 + 2 x 0.01
    EXPECT_FLOAT_EQ(cards.allRevenueMul, 0.12f);

    EXPECT_EQ(cards.GetHireCost(), 10);
    // One diamond short of the first price: no card is drawn.
    Wallet().SetDiamond(9);
    EXPECT_EQ(cards.RandomHire(), nullptr);
    Wallet().SetDiamond(100);
    ManagerCardInfo* first = cards.RandomHire();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Index(), 2);  // fixed for the first hire, though its factory is not built
    EXPECT_DOUBLE_EQ(Wallet().Diamond(), 90);
    // The price climbs by 10 with each hire: 10, then 20, then 30. That takes the wallet from 100
    // to 90 and then to 70.
    ManagerCardInfo* second = cards.RandomHire();
    ASSERT_NE(second, nullptr);
    // Card 1 is owned from the start, card 2 was just hired and card 4 belongs to the offer pool,
    // so 3 is the last one to draw.
    EXPECT_EQ(second->Index(), 3);
    EXPECT_EQ(second->Lv(), 1);
    EXPECT_DOUBLE_EQ(Wallet().Diamond(), 70);
    EXPECT_EQ(cards.GetHireCost(), 30);
    // Nothing left to hire: the draw comes first, so no diamonds go for nothing.
    EXPECT_FALSE(cards.HasMgrCardLock());
    EXPECT_EQ(cards.RandomHire(), nullptr);
    EXPECT_DOUBLE_EQ(Wallet().Diamond(), 70);
    EXPECT_EQ(cards.HireCount(), 2);
}

TEST_F(ProgressionTest, CardPiecesAndUpgrade) {
    Card(2).AddPiece(5);  // not owned: unlocks with one piece, keeps four
    EXPECT_EQ(Card(2).Lv(), 1);
    EXPECT_EQ(Card(2).Piece(), 4);
    Card(2).Unlock();     // owned: ten pieces
    EXPECT_EQ(Card(2).Piece(), 14);
    Wallet().SetDiamond(1);
    EXPECT_FALSE(Card(2).Upgrade(false));  // 2 diamonds at level 1
    Wallet().SetDiamond(2);
    // Takes the 10 pieces that level 2 needs from the 14, along with both diamonds.
    EXPECT_TRUE(Card(2).Upgrade(false));
    EXPECT_EQ(Card(2).Lv(), 2);
    EXPECT_EQ(Card(2).Piece(), 4);
    EXPECT_DOUBLE_EQ(Wallet().Diamond(), 0);
    EXPECT_TRUE(Card(2).Upgrade(true));  // the video form skips the piece test
    // Level 3 needs 20 pieces and they are still taken from the 4 held, so the count drops below
    // zero.
    EXPECT_EQ(Card(2).Piece(), -16);
    EXPECT_TRUE(Card(2).IsMax());
    // At the highest level the video form is refused as well.
    EXPECT_FALSE(Card(2).Upgrade(true));
}

TEST_F(ProgressionTest, CardRaisesTheFactorysIncome) {
    Build(1, 1);
    Build(2, 1);
    double income1 = Factory(1).secondIncome, income2 = Factory(2).secondIncome;
    // Exactly the number of pieces level 2 asks for.
    Card(1).SetPiece(10);
    Wallet().SetDiamond(2);
    ASSERT_TRUE(Card(1).Upgrade(false));  // 0.1 + 0.02: price x 1.12 / 1.10 in factory 1 only
    EXPECT_NEAR(Factory(1).secondIncome, income1 * 1.12 / 1.1, income1 * 1e-6);
    EXPECT_NEAR(Factory(2).secondIncome, income2, income2 * 1e-6);
}

TEST_F(ProgressionTest, ChestNewCardChanceAndDraw) {
    struct Case {
        int lv, chance;
    };
    // The chance depends on the chest level and does not rise steadily: 100 at level 3, then 12 at
    // level 4.
    for (Case c : std::vector<Case>{{1, 5}, {2, 30}, {3, 100}, {4, 12}, {5, 15}}) {
        EXPECT_EQ(ManagerCardMgr::NewCardChance(c.lv), c.chance) << c.lv;
    }
    int fresh = -1;
    std::vector<int> list =
        ManagerCardMgr::Instance().GetChestManagerCardList({ManagerCardRarity::Common}, 2, 3, fresh);
    // Card 1 is the one card owned here and card 4 is rare, so a new common card is 2 or 3. The
    // draw between them is random, hence both are accepted.
    EXPECT_TRUE(fresh == 2 || fresh == 3);
    EXPECT_EQ(list, (std::vector<int>{1, fresh}));  // one owned card, one new, sorted
}

TEST_F(ProgressionTest, CardSkillTexts) {
    EXPECT_EQ(ManagerCardInfo::PercentText(0.125f), "12.5%");
    EXPECT_EQ(ManagerCardInfo::PercentText(0.1f), "10%");
    // Neither a trailing nor a leading zero is written: 10% has no decimals, and half a percent
    // begins with the point.
    EXPECT_EQ(ManagerCardInfo::PercentText(0.005f), ".5%");
    EXPECT_EQ(Card(1).GetSkillDesc(), "Chicken price <color='#11ca12'>+10%</color>");
    // Cards 3 and 4 are not owned yet and are described as at level 1, without a share for levels:
    // 10 seconds, and 0.05 + 0.05 for the rare card.
    EXPECT_EQ(Card(3).GetSkillDesc(), "chest <color='#11ca12'>-10s</color>");
    EXPECT_EQ(Card(4).GetSkillDesc(), "all <color='#11ca12'>+10%</color>");
}

TEST_F(ProgressionTest, FloorCardCandidatesOnTheNewMap) {
    JsonMgr::Instance().jsonInfo.floor_card_enable = true;
    struct Case {
        int floorID, step;
        std::vector<int> ids;
    };
    // factory 1: chicken, 32 variants; floor i has product i
    std::vector<Case> cases = {{9, 0, {9, 10, 19, 20}}, {10, 0, {10, 1, 20, 11}}, {7, 3, {5, 6, 15, 16}}};
    // The candidates are the floor's product, its neighbour, and the same two ten places on.
    // Neighbours wrap within their ten: 10 goes to 1, and 20 to 11. At step 3 floor 7 stands at 7
    // + 30 = 37, which past the 32 variants comes round to 5.
    for (const Case& c : cases) {
        Factory(1).SetFactoryStep(c.step);
        FloorCardInfo* info = FloorCardMgr::Instance().GetInfo(c.floorID);
        // Rebuilds cardList from the current step, so it must run after SetFactoryStep and before
        // the list is read.
        info->CheckCanUseCardID();
        std::vector<int> ids;
        std::vector<float> profits;
        for (auto& card : info->cardList) {
            ids.push_back(card.cardID);
            profits.push_back(card.profit);
        }
        EXPECT_EQ(ids, c.ids) << c.floorID;
        EXPECT_EQ(profits, (std::vector<float>{0, 0.2f, 0.4f, 0.6f}));
    }
    Factory(1).SetFactoryStep(0);
    FloorCardMgr::Instance().GetInfo(8)->SetFloorCardID(10);  // the previous floor chose b
    FloorCardInfo* info = FloorCardMgr::Instance().GetInfo(9);
    info->CheckCanUseCardID();
    // Product 10 is taken by the floor below, so the neighbour offered turns to the other side, 9
    // - 1 = 8.
    EXPECT_EQ(info->cardList[1].cardID, 8);
    EXPECT_FALSE(FloorCardMgr::Instance().GetInfo(25)->canGetCard);
    EXPECT_TRUE(FloorCardMgr::Instance().GetInfo(30)->canGetCard);
}

TEST_F(ProgressionTest, FloorCardPriceAndRainbowWeight) {
    FloorCardInfo* info = FloorCardMgr::Instance().GetInfo(6);
    std::vector<float> probs;
    for (int i = 0; i < 6; ++i) {
        // Each extra profit granted halves the chance of the next one, from 0.5 down to 0.0625,
        // where it stays.
        info->SetExtraProfit(3, 2);
        probs.push_back(info->FloorCardProb());
    }
    EXPECT_EQ(probs, (std::vector<float>{0.5f, 0.25f, 0.125f, 0.0625f, 0.0625f, 0.0625f}));
    info->Use({7, 0.4f, true});
    // The card's 0.4 is added to 1, and the extra profit of 2 multiplies the result, giving 2.8.
    EXPECT_FLOAT_EQ(info->GetProfit(), 1.4f * 2);
}

TEST_F(ProgressionTest, FloorCardMultipliesTheFloorsGain) {
    JsonMgr::Instance().jsonInfo.floor_card_enable = true;
    Restart();
    Build(1, 6);
    double before = Floor(6).gain;
    Floor(6).cardInfo->Use({7, 0.2f, true});
    // The gain is a stored figure; it takes in the chosen card when the floor's data is refreshed.
    Floor(6).RefreshData();
    EXPECT_NEAR(Floor(6).gain, before * 1.2, before * 1e-6);
    EXPECT_EQ(Floor(6).GetProductID(), 7);
}

TEST_F(ProgressionTest, AchievementsCountClaimAndRaiseIncome) {
    AchievementMgr& goals = AchievementMgr::Instance();
    AchievementInfo* world = goals.GetInfo(100);
    AchievementData& line1 = *world->dataList[0];
    EXPECT_EQ(line1.GetCondition(), 75);
    EXPECT_EQ(line1.factoryLv, 0);
    EXPECT_EQ(line1.floorID, 1);
    EXPECT_EQ(world->dataList[2]->factoryLv, 1);
    // Five more than the 75 needed, to show that the count stops. The same messages also feed the
    // goal for any line, which stops at 10.
    for (int i = 0; i < 80; ++i) Send::SendMsg(SendType::AddAchievement, {AchievementType::Product, 1, 1, 100});
    EXPECT_EQ(line1.CurValue(), 75);  // stops at the target
    EXPECT_EQ(world->dataList[1]->CurValue(), 10);  // any line
    EXPECT_EQ(goals.GetCanCompleteCount(), 2);

    Build(1, 1);
    double income = Factory(1).secondIncome;
    line1.Complete();
    world->dataList[1]->Complete();
    EXPECT_FLOAT_EQ(goals.GetProfit(100), 1.5f);
    // The claimed profits add up to 1.0 + 0.5 and the sum itself is the factor. If it were added
    // to 1, the income would rise 2.5 times.
    EXPECT_NEAR(Factory(1).secondIncome, income * 1.5, income * 1e-6);
    // Claims count for their own world; 101 has no goals in the table.
    EXPECT_EQ(goals.GetProfit(101), 0);
    world->dataList[2]->Complete();  // not reached: nothing
    EXPECT_EQ(world->dataList[2]->State(), AchievementState::Doing);
}

TEST_F(ProgressionTest, AchievementListHidesLowerSteps) {
    EXPECT_EQ(AchievementMgr::Instance().GetDataList().size(), 3u);
    Factory(1).SetFactoryStep(1);
    // The goals left are 1002, which is for any line, and 1003, which belongs to step 1.
    EXPECT_EQ(AchievementMgr::Instance().GetDataList().size(), 2u);  // the step-0 goal of line 1 is gone
}

TEST_F(ProgressionTest, MissionsFixedThenRandom) {
    MissionMgr& missions = MissionMgr::Instance();
    // Slots 0 and 1 take the two table missions in order; slot 2 is filled at random.
    MissionInfo* a = missions.GetMissionInfo(0);
    MissionInfo* b = missions.GetMissionInfo(1);
    MissionInfo* c = missions.GetMissionInfo(2);
    EXPECT_EQ(a->Type(), MissionType::ReachFloor);
    EXPECT_EQ(b->Type(), MissionType::UnlockFactory);
    EXPECT_EQ(c->Type(), MissionType::PlayTime);  // no income: only play time
    EXPECT_GE(c->TargetValue(), 5);
    EXPECT_LE(c->TargetValue(), 8);
    EXPECT_EQ(c->Reward(), c->TargetValue());  // r + 4 both

    // Two floors in factory 1 meet the condition of mission 1. The progress reached is written to
    // the save under the type and factory.
    Build(1, 2);
    EXPECT_TRUE(a->CanComplete());
    EXPECT_EQ(LocalSave::GetString("ReachFloor_1", ""), "2");
    Wallet().SetDiamond(0);
    EXPECT_TRUE(a->CompleteMission());
    EXPECT_DOUBLE_EQ(Wallet().Diamond(), 3);
    EXPECT_EQ(missions.GetMissionData(1)->State(), MissionState::Complete);
    // The refill is random: earn or spend, scaled to the income.
    ASSERT_TRUE(a->Type() == MissionType::Earn || a->Type() == MissionType::Spend);
    // The pointer stands for the slot, which now holds the new mission. The roll r is found from
    // the reward, which is r + 4: a reward of 6 means r = 2 and a target of 3 x 600 seconds of
    // income.
    int r = a->Reward() - 4;
    EXPECT_DOUBLE_EQ(a->TargetValue(), std::nearbyint(Factories().secondIncome * (r + 1) * 600));
    // A mission short of its target pays nothing and reports false.
    EXPECT_FALSE(c->CompleteMission());
}

TEST_F(ProgressionTest, EverythingReadsBackAfterARestart) {
    UpgradeMgr::Instance().AddResearchCoin(55);
    Research(11).Upgrade(true);
    // One of the three pieces unlocks the card and two stay. Owning card 2 now also changes what
    // the hire below can bring.
    Card(2).AddPiece(3);
    Wallet().SetDiamond(50);
    ManagerCardMgr::Instance().RandomHire();
    FloorCardMgr::Instance().GetInfo(6)->SetExtraProfit(4, 1.5f);
    for (int i = 0; i < 7; ++i) Send::SendMsg(SendType::AddAchievement, {AchievementType::Product, 0, 1, 100});
    for (int i = 0; i < 75; ++i) Send::SendMsg(SendType::AddAchievement, {AchievementType::Product, 1, 1, 100});
    AchievementMgr::Instance().GetInfo(100)->dataList[0]->Complete();
    Send::SendMsg(SendType::MissionValueAdd, {MissionType::PlayTime, 1.0, 0});
    double play = MissionMgr::Instance().GetMissionInfo(2)->CurValue();
    // The target was rolled at random, so it is noted here; a mission rolled anew instead of
    // loaded would be likely to differ.
    double target = MissionMgr::Instance().GetMissionInfo(2)->TargetValue();

    RestartGame();
    EXPECT_DOUBLE_EQ(UpgradeMgr::Instance().ResearchCoin(), 55);
    // The free upgrade left the 55 coins untouched, and both the level and the unlocking of
    // research 12 that follows from it must come back.
    EXPECT_EQ(Research(11).Lv(), 1);
    EXPECT_FALSE(Research(12).IsLock);
    EXPECT_EQ(Card(2).Lv(), 1);
    EXPECT_EQ(Card(2).Piece(), 2);
    EXPECT_EQ(Card(3).Lv(), 1);  // the first hire's card was owned already: a free one came instead
    EXPECT_EQ(ManagerCardMgr::Instance().HireCount(), 1);
    FloorCardInfo* card = FloorCardMgr::Instance().GetInfo(6);
    EXPECT_EQ(card->FloorCardID(), 4);
    EXPECT_FLOAT_EQ(card->FloorCardExtraProfit(), 1.5f);
    // The number of extra profits granted is saved too: after one, the chance is 0.5.
    EXPECT_FLOAT_EQ(card->FloorCardProb(), 0.5f);
    EXPECT_EQ(AchievementMgr::Instance().GetInfo(100)->dataList[1]->CurValue(), 10);  // any line: stopped at its target
    EXPECT_EQ(AchievementMgr::Instance().GetInfo(100)->dataList[0]->State(), AchievementState::Complete);
    // Goal 1002 is full but was not claimed, so just the 1.0 of goal 1001 counts.
    EXPECT_FLOAT_EQ(AchievementMgr::Instance().GetProfit(100), 1.0f);
    EXPECT_EQ(MissionMgr::Instance().GetMissionData(1)->State(), MissionState::Doing);
    EXPECT_DOUBLE_EQ(MissionMgr::Instance().GetMissionInfo(2)->CurValue(), play);
    EXPECT_DOUBLE_EQ(MissionMgr::Instance().GetMissionInfo(2)->TargetValue(), target);
    EXPECT_EQ(MissionMgr::Instance().GetMissionInfo(0)->Type(), MissionType::ReachFloor);
}

}  // namespace
