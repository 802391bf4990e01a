/*
 * Checks the farm buildings as the economy sees them: hire and level prices, the summed skill
 * bonuses, where those bonuses act, and the repair made at launch. Buildings go by the indices 1,
 * 100, 200, 300 and 400, with level 0 meaning not hired and 5 the top level. A test sets levels,
 * lets the manager sum the skills per kind, then compares prices, gains and timers with values
 * taken before.
 */
#include <vector>

#include "framework/flags/JsonMgr.h"
#include "framework/save/LocalSave.h"
#include "tests/farm/FarmFixture.h"

namespace {

class FarmBuildingTest : public FarmFixture {
protected:
    void SetUp() override {
        FarmFixture::SetUp();
        StartGame();
    }
    static CEOMgr& Ceo() { return CEOMgr::Instance(); }
    static CEOInfo& Building(int index) { return *CEOMgr::Instance().GetInfo(index); }
    // SetLv by itself sends no message, so the helper sends CEOUpgrade as well to let listeners
    // learn of the new level.
    static void SetLevel(int index, int level) {
        Building(index).SetLv(level);
        Send::SendMsg(SendType::CEOUpgrade);
    }
};

TEST_F(FarmBuildingTest, HireAndLevelPrices) {
    SetDiamonds(0);
    EXPECT_EQ(Ceo().GetHireCost(0), 0);  // no random hire was ever made
    EXPECT_TRUE(Ceo().CanHire(0));
    EXPECT_EQ(Ceo().GetHireCost(3), 60);
    Ceo().SetHireCount(2);
    // Factor 0 prices by the number of random hires, 2 x 20 = 40, while factor 3 is a fixed 3 x 20
    // = 60.
    EXPECT_EQ(Ceo().GetHireCost(0), 40);
    Ceo().SetHireCount(0);
    SetDiamonds(100);
    Ceo().HireCEO(Building(300));
    EXPECT_EQ(Building(300).Lv(), 1);
    EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 40);
    // A hire at a fixed price does not raise the random hire count, so factor 0 stays free.
    EXPECT_EQ(Ceo().HireCount(), 0);
    std::vector<double> prices;
    SetDiamonds(1000);
    while (!Building(300).IsMax()) {
        prices.push_back(Building(300).GetCost());
        Building(300).Upgrade(false);
    }
    // Levels 1 to 5 take four steps, each 2 dearer than the last, 92 in all.
    EXPECT_EQ(prices, (std::vector<double>{20, 22, 24, 26}));
    EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 1000 - 92);
    EXPECT_EQ(LocalSave::GetInt("CEOLv_300", 0), 5);
    // Not enough diamonds: nothing happens and nothing is sent.
    SetDiamonds(5);
    int sent = 0;
    BroadcastCallBack cb(this, &sent, [&](const Payload&) { ++sent; });
    Send::RegisterMsg(SendType::CEOUpgrade, cb);
    // Set directly, without the helper, because a message here would spoil the count of sent ones.
    Building(200).SetLv(1);
    Building(200).Upgrade(false);
    EXPECT_EQ(Building(200).Lv(), 1);
    EXPECT_EQ(sent, 0);
    Send::UnregisterMsg(SendType::CEOUpgrade, cb);
    // Names and icons follow the farm-building flag.
    EXPECT_EQ(Building(200).GetName(), "SiloB");
    EXPECT_EQ(Building(200).GetCEOIcon(), "iconBuiliding03");
    // The flag is read at the call, so the name and icon change without a restart.
    JsonMgr::Instance().jsonInfo.farm_build_enable = false;
    EXPECT_EQ(Building(200).GetName(), "Silo");
    EXPECT_EQ(Building(200).GetCEOIcon(), "c3");
}

TEST_F(FarmBuildingTest, SkillsSumPerKindAndSkipBadPieces) {
    EXPECT_EQ(Ceo().GetTypeAddition(CEOSkillType::Profits), 0);
    EXPECT_EQ(Building(300).skillList.size(), 2u);  // "99" and "x" name no skill
    EXPECT_TRUE(Building(400).skillList.empty());
    SetLevel(1, 3);
    // 0.05 per level at level 3. The same building also gives one minute away per level, summed
    // under its own kind.
    EXPECT_FLOAT_EQ(Ceo().GetTypeAddition(CEOSkillType::Profits), 0.15f);
    EXPECT_FLOAT_EQ(Ceo().GetTypeAddition(CEOSkillType::AwayTime), 3);
    SetLevel(300, 2);
    // Time bonuses are negative shares, here -0.1 and -0.2 per level, and callers apply them as 1
    // plus the sum.
    EXPECT_FLOAT_EQ(Ceo().GetTypeAddition(CEOSkillType::FactorTime), -0.2f);
    EXPECT_FLOAT_EQ(Ceo().GetTypeAddition(CEOSkillType::FloorTime), -0.4f);
    // Back at level 0 the building drops out of the sum.
    SetLevel(1, 0);
    EXPECT_EQ(Ceo().GetTypeAddition(CEOSkillType::Profits), 0);
}

TEST_F(FarmBuildingTest, EveryBonusKindActsOnTheEconomy) {
    Floor(1).Upgrade(true, true, false);  // 10 per second
    Floor(7).Upgrade(true, true, false);
    struct Case {
        int index, level;
        CEOSkillType kind;
    };
    // Taken while no building has a level, so they are free of bonuses. Floors 1 and 7 stand for
    // the two price ranges.
    double basePrice1 = Floor(1).GetUpgradeCost();
    double basePrice7 = Floor(7).GetUpgradeCost();
    double baseGain = Floor(1).GetGain(1, 0, true);
    float basePermit = Floor(6).GetUnlockTime();
    // The mill (away profit, prices of lines 1-5) and the silo (prices of lines 6-10) at level 2.
    SetLevel(100, 2);
    SetLevel(200, 2);
    // The mill takes 0.04 per level and the silo 0.05, which gives 8 and 10 percent at level 2.
    // The tolerance scales with the price.
    EXPECT_NEAR(Floor(1).GetUpgradeCost(), basePrice1 * (1 - 0.08), basePrice1 * 1e-6);
    EXPECT_NEAR(Floor(7).GetUpgradeCost(), basePrice7 * (1 - 0.10), basePrice7 * 1e-6);
    // The shop: permit timers of the first line and of the others.
    SetLevel(300, 1);
    EXPECT_FLOAT_EQ(Floor(6).GetUnlockTime(), basePermit * (1 - 0.2f));
    RefFloor* first = RefFloor::GetRef(1);
    // The first line gets a timer of 10 for this check, because a share of zero would show
    // nothing. The row belongs to the loaded table, so it is set back to 0 right after.
    first->UnlockTime = 10;
    EXPECT_FLOAT_EQ(Floor(1).GetUnlockTime(), 10 * (1 - 0.1f));
    first->UnlockTime = 0;
    // The barn: product value and +1 minute away per level.
    SetLevel(1, 2);
    EXPECT_NEAR(Floor(1).GetGain(1, 0, true), baseGain * 1.1, baseGain * 1e-6);
    OfflineMgr& offline = OfflineMgr::Instance();
    SaveOnFocusLoss();
    // Two hours away exceed the limit, so the result is the cap: 300 seconds plus two minutes from
    // the barn, 420.
    wall->Advance(7200);
    EXPECT_EQ(offline.CountOffTime(), 300 + 2 * 60);
    // Away profit: the mill's 0.1 on top of 1.
    float withMill = offline.GetOffTimeRewardMul();
    SetLevel(100, 0);
    EXPECT_FLOAT_EQ(withMill, offline.GetOffTimeRewardMul() * 1.1f);
}

TEST_F(FarmBuildingTest, CanUnlockOrUpgrade) {
    SetDiamonds(0);
    EXPECT_TRUE(Ceo().CanUnlockOrUpgrade());  // the barn is hired for free
    Ceo().HireCEO(Building(1));
    EXPECT_FALSE(Ceo().CanUnlockOrUpgrade());  // its level-up costs 5, the mill is locked
    // 20 diamonds cover the barn's level-up of 5.
    SetDiamonds(20);
    EXPECT_TRUE(Ceo().CanUnlockOrUpgrade());
    // At level 5 nothing is left to hire or raise, so even a billion diamonds must not bring the
    // hint back.
    for (int index : {1, 100, 200, 300, 400}) Building(index).SetLv(5);
    SetDiamonds(1e9);
    EXPECT_FALSE(Ceo().CanUnlockOrUpgrade());
}

TEST_F(FarmBuildingTest, LaunchRepairHiresTheStoredCount) {
    // A save that counts a hire but holds no building level. The launch gives the hire back, and
    // its bonus is in the sum from the start.
    LocalSave::SetInt("HireCEOCount", 1);
    RestartFarm();
    EXPECT_EQ(Building(1).Lv(), 1);
    EXPECT_FLOAT_EQ(Ceo().GetTypeAddition(CEOSkillType::Profits), 0.05f);
    // All levels are cleared again so that the second launch has both counted hires to restore.
    for (int index : {1, 100, 200, 300, 400}) LocalSave::SetInt("CEOLv_" + std::to_string(index), 0);
    LocalSave::SetInt("HireCEOCount", 2);
    RestartFarm();
    int hired = 0;
    // Adds levels rather than counting buildings, so the total is right whether the two hires fall
    // on one building or on two.
    for (const auto& info : Ceo().infoList) hired += info->Lv();
    EXPECT_EQ(hired, 2);
}

}  // namespace
