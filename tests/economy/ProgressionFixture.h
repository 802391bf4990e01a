/*
 * Loads a small set of hand-written progression tables on top of the economy fixture, and offers a
 * full restart and a quick way to build floors. The tables are tied together by index, and the
 * tests compute their expected figures from these rows, so a changed cell changes expectations
 * elsewhere. SetUp stops short of starting the game; a derived fixture does that once the tables
 * are in.
 */
#pragma once
#include <string>

#include "economy/AchievementMgr.h"
#include "economy/MissionMgr.h"
#include "framework/refdata/RefAchievement.h"
#include "framework/refdata/RefManagerCard.h"
#include "framework/refdata/RefManagerCardLv.h"
#include "framework/refdata/RefManagerCardSkill.h"
#include "framework/refdata/RefMission.h"
#include "framework/refdata/RefUpgrade.h"
#include "tests/economy/EconomyFixture.h"

// The small game plus a few rows of research, cards, goals and missions.
//   research 1 (gold, world 100): +10% product price, base 5, growth 1;
//   research 2 (gold, world 100): +10% revenue of lines 1-5; needs 1;
//   research 11 (chicken tab): price 10 x trunc(1.5 L + 2); research 12 needs 11;
//   research 21 (premium): 2 L + 3 diamonds.
//   cards 1 (common, +10% price of factory 1), 2 and 3 (common, hireable; 2 is the 1st hire),
//   4 (rare, offer pool, +5% all factories); levels 1-3 need 0, 10, 20 pieces.
//   goals 1001 (line 1, 50 x 1.5), 1002 (any line, 10, profit 0.5); missions 1 and 2.
class ProgressionFixture : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        LoadProgressTables();
    }

    static void LoadProgressTables() {
        auto& data = RefDataMgr::Instance();
        // Cells are split by tabs and must follow the header's order. Two tabs in a row leave a
        // cell empty, as in the Floors column of research 1, which is not tied to certain lines.
        data.LoadTableText<RefUpgrade>(Table(
            "Index\tWorldID\tUpgradeType\tName\tIcon\tDesc\tBaseCost\tProfit\tProfitType\tFloors\tMax\tGrindRate\tStep\tConditions",
            "1\t100\tCommon\tA\ti\t{0}\t5\t0.1\tProductPrice\t\t10\t1\t0\t0\n"
            "2\t100\tCommon\tB\ti\t{0} {1}\t5\t0.1\tRevenue\t1,2,3,4,5\t10\t1\t0\t1\n"
            "11\t0\tChicken\tC\ti\t{0}\t0\t0.1\tConveyorSpeed\t1,2\t5\t1.5\t2\t0\n"
            "12\t0\tChicken\tD\ti\t{0}\t0\t0.1\tAutoCollectTime\t\t5\t1.5\t3\t11\n"
            "21\t0\tEpic\tE\ti\t{0}\t3\t0.05\tResearchCost\t\t5\t2\t0\t0\n"));
        data.LoadTableText<RefManagerCardSkill>(
            Table("Index\tSkill\tIconStr\tValue\tRarityMul\tLvMul\tFactoryID\tDesc",
                  "1\tPriceUp\ts\t0.1\t0.05\t0.02\t1\t{0} price {1}\n"
                  "2\tProduceSpeedUp\ts\t0.1\t0.05\t0.02\t2\t{0} speed {1}\n"
                  "3\tAllFactoryUp\ts\t0.05\t0.05\t0.01\t0\tall +{0}\n"
                  "4\tRandomChestTime\ts\t10\t0\t2\t0\tchest -{0}\n"));
        // The Skills column points at the skill table and does not run parallel to the card index:
        // card 3 has skill 4, and card 4 has skill 3.
        data.LoadTableText<RefManagerCard>(Table("Index\tName\tIconStr\tRarity\tSkills\tTargetCount\tIAPGet\tProb",
                                                 "1\tM1\tm\tCommon\t1\t0\t0\t10\n"
                                                 "2\tM2\tm\tCommon\t2\t1\t0\t10\n"
                                                 "3\tM3\tm\tCommon\t4\t0\t0\t10\n"
                                                 "4\tM4\tm\tRare\t3\t0\t1\t10\n"));
        // Each rarity needs its own rows: 101 to 103 for common, 201 to 203 for rare. Exp is the
        // number of pieces for reaching that level, so level 1 costs none.
        data.LoadTableText<RefManagerCardLv>(Table("Index\tLevel\tRarity\tExp",
                                                   "101\t1\tCommon\t0\n102\t2\tCommon\t10\n103\t3\tCommon\t20\n"
                                                   "201\t1\tRare\t0\n202\t2\tRare\t10\n203\t3\tRare\t20\n"));
        // Goal 1001 is met at 50 x 1.5 = 75. Product 11 of goal 1003 belongs to factory step 1,
        // while product 1 belongs to step 0.
        data.LoadTableText<RefAchievement>(
            Table("Index\tWorldID\tAchievementType\tDesc\tProductID\tCondition\tProfit\tDifficulty",
                  "1001\t100\tProduct\tline {0} {1}\t1\t50\t1.0\t1.5\n"
                  "1002\t100\tProduct\tany {0}\t0\t10\t0.5\t1\n"
                  "1003\t100\tProduct\tstep {0} {1} {2}\t11\t10\t0.5\t1\n"));
        data.LoadTableText<RefMission>(
            Table("MissionId\tMissionType\tMissionMethod\tFactorId\tCondition\tDesc\tRewardType\tRewardValue",
                  "1\tReachFloor\tSingle\t1\t2\tline {0}\tDiamond\t3\n"
                  "2\tUnlockFactory\tGlobal\t0\t2\tfactory {0}\tDiamond\t5\n"));
    }

    // Achievements get a save of their own before the singletons are dropped. Both sets of tables
    // are then loaded again, before StartGame, because the managers start up from them.
    void RestartGame() {
        SaveOnFocusLoss();
        AchievementMgr::Instance().SaveData();
        SingletonRegistry::ResetAll();
        LoadTables();
        LoadProgressTables();
        StartGame();
    }

    static void Build(int factory, int floors, int lv = 1) {
        for (int i = 1; i <= floors; ++i) {
            // Floors are numbered through all factories, ten to each: floor 1 of factory 2 is 11.
            FloorInfo& f = Floor((factory - 1) * 10 + i);
            while (f.Lv() < lv) f.Upgrade(true, true, false);
        }
    }
};
