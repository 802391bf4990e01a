/*
 * Checks what shop items cost and grant, how special and milestone offers start and end with the
 * UTC day, and how animal skins are placed on floors. Tests prepare tables, clock and saved values
 * first and then call Start(), since the shop builds its lists and restores its offers from them.
 * After that they move the clock and call CheckTime() themselves, because the shop and a milestone
 * offer are checked separately. Saved keys are read back where a state has to survive a restart.
 */
#include <gtest/gtest.h>

#include <set>

#include "economy/BoostMgr.h"
#include "economy/CurrencyMgr.h"
#include "economy/FactoryMgr.h"
#include "economy/WorldInfo.h"
#include "economy/WorldMgr.h"
#include "engine/core/Log.h"
#include "framework/bus/PayloadRead.h"
#include "framework/save/LocalSave.h"
#include "ShopFixture.h"

namespace {

constexpr double kDay = 86400;
// 00:00 UTC of a day: the fixture's clock starts on 2027-01-15.
constexpr double kMidnight = 1'799'971'200;

class ShopModelTest : public ShopFixture {
protected:
    // The checked access throws when a table has fewer items than a test expects.
    static ShopItemInfo& Item(ItemType type, size_t i = 0) { return *Shop().GetTypeList(type).at(i); }
    void At(double seconds) { wall->Set(seconds); }
};

TEST(SpecialRewardTest, TextsAndSpritesByKind) {
    struct Case {
        RewardType type;
        int value;
        const char* text;
        const char* icon;
    };
    // The value means something different for each kind. For a chest, 2 picks the sprite chest_02
    // while the text stays +1. Times are in seconds and shown in whole minutes, so 1800 reads
    // 30min and 90 reads 1min.
    const Case cases[] = {{RewardType::Chest, 2, "+1", "chest_02"},      {RewardType::SpeedUp, 1800, "30min", "energy"},
                          {RewardType::AutoCollect, 90, "1min", "Bonus_5B"}, {RewardType::Diamond, 300, "+300", "diamond_11"},
                          {RewardType::FreeSpin, 2, "+2", "spinIcon"}};
    for (const Case& c : cases) {
        SpecialReward reward(c.type, c.value);
        EXPECT_EQ(reward.RewardText(), c.text) << c.icon;
        EXPECT_EQ(reward.iconStr, c.icon);
    }
    SpecialReward reward(RewardType::Diamond, 5);
    reward.SetReward(RewardType::Item, 1);  // a kind without an icon keeps the sprite
    EXPECT_EQ(reward.iconStr, "diamond_11");
}

TEST_F(ShopModelTest, ItemsPayTheirPriceAndGrantEachTime) {
    Start();
    Watch(SendType::UnLockItemSuccess);
    // With an income of 5 per second, one warp of 3600 seconds pays 18000 gold and two pay 36000.
    // Each costs 20 of the 50 diamonds, which leaves 10.
    FactoryMgr::Instance().secondIncome = 5;
    CurrencyMgr::Instance().AddDiamond(50);
    ShopItemInfo& warp = Item(ItemType::TimeWarp);
    ASSERT_TRUE(warp.CanUnLock());
    warp.UnLock();
    warp.UnLock();
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Diamond(), 10);
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Gold(), 2 * 5 * 3600);
    EXPECT_FALSE(warp.CanUnLock());  // 10 left, 20 asked
    // The gold-threshold boost takes no gold; the boost runs its hour.
    CurrencyMgr::Instance().AddCoin(100);
    double gold = CurrencyMgr::Instance().Gold();
    ShopItemInfo& goldBoost = Item(ItemType::Boost, 1);
    ASSERT_TRUE(goldBoost.CanUnLock());
    goldBoost.UnLock();
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Gold(), gold);
    // TotalTime is compared with the clock as an end time, so the difference is the hour still to
    // run.
    EXPECT_EQ(BoostMgr::Instance().GetTimer(BoostType::Boost_x2)->TotalTime() - static_cast<int64_t>(wall->NowSeconds()), 3600);
    // Two warps and one boost, so each purchase sends its own message, repeats included.
    EXPECT_EQ(Count(SendType::UnLockItemSuccess), 3);
    // A type with no items gives an empty list and not an error.
    EXPECT_TRUE(Shop().GetTypeList(static_cast<ItemType>(7)).empty());
}

// Rows that name nothing they could sell are left out at load with one line each.
TEST_F(ShopModelTest, RowsNamingNothingAreLeftOutAtLoad) {
    auto& data = RefDataMgr::Instance();
    data.LoadTableText<RefShop>(Table("ItemId\tUnLockType\tItemType\tParam\tValue\tDesc",
                                      "1\tDiamond\tBoost\t10\t9\tno such boost\n"
                                      "2\tDiamond\tTimeWarp\t-5\t60\tnegative price\n"
                                      "3\tDiamond\tResearchCoin\t20\t100\t100\n"));
    data.LoadTableText<RefShopPackage>(Table(kPackageColumns,
                                             "1\tS\tSpecialOffer\tMilestoneOffer2\t0\t0\t0\t0\t100\t0\t0\t0\t0\t0\n"
                                             "2\tS\tSpecialOffer\tSpecialOffer2\t0\t0\t0\t0\t-1\t0\t0\t0\t0\t0\n"
                                             "3\tS\tSpecialOffer\tSpecialOffer3\t0\t0\t0\t0\t50\t0\t0\t0\t0\t0\n"
                                             "11\tM\tMilestoneOffer\tMilestoneOffer2\t3\t0\t0\t0\t200\t0\t0\t0\t0\t0\n"));
    // The capture has to begin before Start, where the rows are judged. The five are the two shop
    // rows with an unknown boost and a negative price, special rows 1 and 2 with a milestone
    // purchase type and a negative diamond amount, and milestone row 11, which pairs
    // MilestoneOffer2 with factory 3.
    eng::LogCapture log;
    Start();
    EXPECT_TRUE(Shop().GetTypeList(ItemType::Boost).empty());
    EXPECT_TRUE(Shop().GetTypeList(ItemType::TimeWarp).empty());
    EXPECT_EQ(Shop().GetTypeList(ItemType::ResearchCoin).size(), 1u);
    EXPECT_EQ(Special().PackageID(), 3);
    EXPECT_TRUE(Shop().milestoneList.empty());
    EXPECT_EQ(log.Count("row left out"), 5);
}

TEST_F(ShopModelTest, AStoredSpecialOfferWhoseRowIsGoneIsRedrawn) {
    LocalSave::SetInt("PACKAGE_ID_SpecialOffer", 99);
    // The saved start is today's midnight, so the offer has not run out and only its missing row
    // can cause the redraw.
    LocalSave::SetLong("PACKAGE_START_TIME_SpecialOffer", static_cast<int64_t>(kMidnight));
    eng::LogCapture log;
    Start();
    EXPECT_TRUE(log.Contains("error RefShopPackage key:99"));
    ASSERT_NE(Special().refPackage, nullptr);
    // Row 1 is the only special offer in the table, so the redraw has a single possible result,
    // which is also saved.
    EXPECT_EQ(Special().PackageID(), 1);
    EXPECT_EQ(LocalSave::GetInt("PACKAGE_ID_SpecialOffer", 0), 1);
}

// The day boundary is 00:00 UTC: an offer of 23:59 has one minute left and ends at 00:01.
TEST_F(ShopModelTest, OffersEndAtTheUtcDayBoundary) {
    // A second special row is needed, since the next day's draw must be able to differ from the
    // first.
    LoadShopTables(std::string(kPackages) + "2\tSpecial\tSpecialOffer\tSpecialOffer2\t0\t0\t0\t0\t50\t0\t0\t0\t0\t0\n");
    At(kMidnight + kDay - 60);  // 23:59:00
    Start();
    int first = Special().PackageID();
    Shop().AddMilestoneOffer(2);
    ShopPackageInfo& milestone = *Shop().GetMilestoneOffer(2);
    EXPECT_EQ(milestone.GetTime(), "00:01:00");
    // The start is saved as the midnight of the day and not as 23:59, so an offer ends with the
    // day however late it began.
    EXPECT_EQ(Special().StartTime(), static_cast<int64_t>(kMidnight));
    Shop().CheckTime();
    milestone.CheckTime();
    EXPECT_EQ(Special().PackageID(), first);
    EXPECT_EQ(milestone.PackageID(), 11);

    At(kMidnight + kDay + 60);  // 00:01:00 next day
    EXPECT_EQ(milestone.GetTime(), "00:01:00");  // past the end, without sign
    Shop().CheckTime();
    EXPECT_EQ(milestone.PackageID(), 11);  // the shop's check leaves milestones alone
    milestone.CheckTime();
    EXPECT_EQ(milestone.PackageID(), 0);
    // The default of -1 tells a stored 0 apart from a key that was never written.
    EXPECT_EQ(LocalSave::GetLong("PACKAGE_START_TIME_MilestoneOffer_2", -1), 0);
    EXPECT_NE(Special().PackageID(), first);
    EXPECT_EQ(Special().StartTime(), static_cast<int64_t>(kMidnight + kDay));
}

TEST_F(ShopModelTest, TheDailyDrawAvoidsYesterdaysUnboughtRowAndABoughtOfferWaitsForTheDay) {
    LoadShopTables(std::string(kPackages) + "2\tSpecial\tSpecialOffer\tSpecialOffer2\t0\t0\t0\t0\t50\t0\t0\t0\t0\t0\n");
    At(kMidnight + 3600);
    Start();
    // With two rows, avoiding yesterday's means strict alternation. A plain even draw would pass
    // all eight days only once in 256 runs.
    for (int day = 1; day <= 8; ++day) {
        int before = Special().PackageID();
        At(kMidnight + day * kDay + 10);
        Shop().CheckTime();
        EXPECT_NE(Special().PackageID(), before) << day;
    }
    // Bought at 10:00: gone, and opening the shop later that day changes nothing.
    At(kMidnight + 9 * kDay + 36000);
    Shop().CheckTime();
    Special().Collect();
    EXPECT_EQ(Special().refPackage, nullptr);
    // Still the same day, so the check must not draw a replacement for the offer just bought.
    At(kMidnight + 9 * kDay + 80000);
    Shop().CheckTime();
    EXPECT_EQ(Special().PackageID(), 0);
    // After a purchase any row may come: both turn up over the following days.
    std::set<int> drawn;
    for (int day = 10; day <= 40 && drawn.size() < 2; ++day) {
        At(kMidnight + day * kDay + 10);
        Shop().CheckTime();
        drawn.insert(Special().PackageID());
        // Buying each day's offer lifts the rule against repeating yesterday's row, so the draw is
        // free again. The loop stops once both rows were seen, and its 31 days leave ample room
        // for that.
        Special().Collect();
    }
    EXPECT_EQ(drawn, (std::set<int>{1, 2}));
}

// A world whose first factory has a milestone row starts that offer when it is bought.
TEST_F(ShopModelTest, AWorldUnlockStartsItsFirstFactorysMilestoneOffer) {
    // World 101 covers factories 2 to 4, and both 2 and 3 have a milestone row. Unlocking it must
    // start the offer of factory 2 alone.
    RefDataMgr::Instance().LoadTableText<RefWorld>(Table("Index\tMapName\tStartFactory\tEndFactory\tPortalName\tIconStr",
                                                         "100\tFarm\t1\t1\tP\ti\n101\tHills\t2\t4\tP\ti\n"));
    Start();
    WorldInfo& world = *WorldMgr::Instance().GetInfo(101);
    // One more than the cost, so the purchase cannot fail on an exact comparison.
    CurrencyMgr::Instance().AddCoin(world.GetCost() + 1);
    world.Unlock();
    ASSERT_TRUE(world.WorldUnlock());
    EXPECT_EQ(Shop().GetMilestoneOffer(2)->PackageID(), 11);
    EXPECT_EQ(Shop().GetMilestoneOffer(3)->PackageID(), 0);
}

TEST_F(ShopModelTest, ARestartOnALaterDayLeavesTheMilestoneIdle) {
    Start();
    Shop().AddMilestoneOffer(3);
    EXPECT_EQ(LocalSave::GetInt("PACKAGE_ID_MilestoneOffer_3", 0), 12);
    // Plays a restart: state is saved before the singletons are dropped, and the tables are loaded
    // again because SetUp does not run a second time. The clock moves two days, past the end of
    // the offer.
    SaveOnFocusLoss();
    SingletonRegistry::ResetAll();
    wall->Advance(2 * kDay);
    LoadTables();
    LoadShopTables();
    Start();
    EXPECT_EQ(Shop().GetMilestoneOffer(3)->PackageID(), 0);
    // The ended offer is also cleared in the save, as a stored 0 and not a missing key.
    EXPECT_EQ(LocalSave::GetInt("PACKAGE_ID_MilestoneOffer_3", -1), 0);
}

TEST_F(ShopModelTest, SkinsArePlacedMovedAndResetByTheirFactorysStepUp) {
    Start();
    Watch(SendType::ClearIAPTip);
    AmazingAnimalInfo& chicken = *Shop().GetAnimalInfo(IAPRewardType::AmazingChicken1);
    AmazingAnimalInfo& cow = *Shop().GetAnimalInfo(IAPRewardType::AmazingChicken4);
    // Purchase types that are not skins have no animal info, so callers have to expect null.
    EXPECT_EQ(Shop().GetAnimalInfo(IAPRewardType::SpecialOffer1), nullptr);
    EXPECT_FALSE(chicken.IsUnlock());
    EXPECT_TRUE(chicken.FreeReplace());
    EXPECT_FALSE(cow.IsFactoryUnlock());  // the cow factory has no floor yet
    chicken.Unlock();
    EXPECT_EQ(Count(SendType::ClearIAPTip), 1);
    chicken.Replace(3);
    cow.Replace(12);
    EXPECT_FALSE(chicken.FreeReplace());
    EXPECT_EQ(LocalSave::GetInt("AmazingChicken1_FLOORID", 0), 3);
    // The step up names factory 1, which is the chicken's, so only the chicken loses its floor.
    // The cow belongs to another factory and stays on floor 12.
    Send::SendMsg(SendType::FactoryStepUpgrade, {1});
    EXPECT_TRUE(chicken.FreeReplace());
    EXPECT_EQ(chicken.FloorID(), 0);
    EXPECT_FALSE(cow.FreeReplace());
    EXPECT_EQ(cow.FloorID(), 12);
    // Losing the floor does not undo the purchase: the skin stays unlocked and can be placed
    // again.
    EXPECT_TRUE(LocalSave::GetBool("AmazingChicken1_ISUNLOCK", false));
}

}  // namespace
