/*
 * Checks how tab-separated text becomes typed table rows, and what is logged when a line, key,
 * cell or column is wrong. The parser tests call D2TableMgr on raw text; most others pass text
 * through Load and read the rows back from the row type's static lookups. A bad cell usually costs
 * only its own value, which falls back to a default, so the log is checked along with the rows.
 * The last test runs the startup routine over several frames and reads the order of the tables
 * from the log.
 */
#include <gtest/gtest.h>

#include "framework/refdata/D2TableMgr.h"
#include "framework/refdata/RefDataMgr.h"
#include "framework/refdata/RefEggShotLevel.h"
#include "framework/refdata/ManagerCardSkill.h"
#include "framework/refdata/RefFloor.h"
#include "framework/refdata/RefLanguage.h"
#include "framework/refdata/RefMap.h"
#include "framework/refdata/RefMission.h"
#include "framework/refdata/RefShopPackage.h"
#include "framework/refdata/RefTask.h"
#include "framework/refdata/RefUpgrade.h"
#include "framework/refdata/RefWorld.h"
#include "framework/refdata/TipGuildShowType.h"
#include "framework/startup/CoDelegator.h"
#include "support/EngineFixture.h"

namespace {

class RefDataTest : public EngineFixture {
protected:
    // Treats the text as the whole table of T. Loading the same type again replaces its rows,
    // which the second RefMission load below relies on.
    template <typename T>
    void Load(std::string_view text) {
        RefDataMgr::Instance().LoadTableText<T>(text);
    }
    // Gathers lines across all loads of a test, so an exact count means something only after a
    // Clear.
    eng::LogCapture log;
};

constexpr const char* kFloorHead = "desc\nFloorID\tFactory\tGrindRate\tUnlockTime\tProductID\tNumFloor\n";

TEST_F(RefDataTest, ParserLineRules) {
    // Line 1 is never parsed; runs of line feeds make no line; a blank-looking line keeps its number.
    auto table = D2TableMgr::LoadTableByText("t", "A\tB\n\n\nK\tV\n   \n1\tx\n2\n3\ty\tz\n", 2, 3);
    // The row with key 2 has no other cell and is left out, while the surplus z of row 3 does not
    // cost that row its place.
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table.rows[0].first, "1");
    EXPECT_EQ(*table.rows[0].second.Find("V"), "x");
    EXPECT_EQ(table.rows[1].first, "3");
    EXPECT_EQ(table.rows[0].second.Find("A"), nullptr);
    EXPECT_TRUE(log.Contains("这是一个空行,表:t , 行:5"));

    // CRLF reads like LF.
    auto lf = D2TableMgr::LoadTableByText("t", "d\nK\tV\n1\ta\n2\tb\n", 2, 3);
    auto crlf = D2TableMgr::LoadTableByText("t", "d\r\nK\tV\r\n1\ta\r\n2\tb\r\n", 2, 3);
    ASSERT_EQ(crlf.size(), lf.size());
    for (size_t i = 0; i < lf.size(); ++i) {
        EXPECT_EQ(crlf.rows[i].first, lf.rows[i].first);
        // Comparing all cells would reveal a carriage return left on the last cell of a line.
        EXPECT_EQ(crlf.rows[i].second.cells, lf.rows[i].second.cells);
    }
}

TEST_F(RefDataTest, ParserShortRowsDuplicatesAndRepeatedColumns) {
    auto table = D2TableMgr::LoadTableByText("t", "d\nK\tV\tV\tW\n1\ta\tb\n1\tdup\n", 2, 3);
    ASSERT_EQ(table.size(), 1u);
    const TableRow& row = table.rows[0].second;
    // With V named twice the right-hand cell wins. The row has no cell for W, which still reads as
    // empty text and not as null.
    EXPECT_EQ(*row.Find("V"), "b");
    EXPECT_EQ(*row.Find("W"), "");
    EXPECT_TRUE(log.Contains("t : 键:1 , 行:4"));
}

TEST_F(RefDataTest, BlankColumnLineEmptiesTable) {
    Load<RefWorld>("d\n \t \n100\tA\n");
    EXPECT_TRUE(RefWorld::GetList().empty());
    EXPECT_TRUE(log.Contains("ParseTable fieldCnt null(fieldLine: 2), name: world"));
    EXPECT_TRUE(log.Contains("LoadTable:<world> end !!! cnt:0"));
}

TEST_F(RefDataTest, CellReaders) {
    Load<RefFloor>(std::string(kFloorHead) + "1\t1\t1,5\t2.5\t1\t1\n2\t1\t\t2\t2\n");
    const RefFloor* a = RefFloor::GetRef(1);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GrindRate, 0);  // int column: "1,5" is no integer
    // The field is a float, but its cell is read as a whole number: 2 gives 2.0, while 2.5 is
    // logged and leaves 0.
    EXPECT_EQ(a->UnlockTime, 0.0f);
    EXPECT_TRUE(log.Contains("表\"RefFloor\"：第3行第UnlockTime列数据填写错误: 2.5"));
    EXPECT_EQ(RefFloor::GetRef(2)->UnlockTime, 2.0f);
    EXPECT_EQ(RefFloor::GetRef(2)->GrindRate, 0);
    EXPECT_TRUE(log.Contains("LoadTable:<floor> end !!! cnt:2"));

    Load<RefUpgrade>("d\nIndex\tGrindRate\tProfit\tFloors\tUpgradeType\tProfitType\n"
                     "1\t1,5\t1.5\t101,102,,103\tepic\tRevenue\n2\tx\t\t\t\t\n");
    const RefUpgrade* up = RefUpgrade::GetRef(1);
    // In a float column the comma is skipped as a digit separator, so "1,5" is 15; the int column
    // above refuses the same text.
    EXPECT_FLOAT_EQ(up->GrindRate, 15.0f);
    EXPECT_FLOAT_EQ(up->Profit, 1.5f);
    // The empty piece between the two commas is skipped and does not become a 0.
    EXPECT_EQ(up->FloorIDList, (std::vector<int>{101, 102, 103}));
    EXPECT_EQ(up->UpgradeType, UpgradeType::Epic);
    EXPECT_EQ(up->ProfitType, ProfitType::Revenue);
    EXPECT_TRUE(RefUpgrade::GetRef(2)->FloorIDList.empty());
    EXPECT_TRUE(log.Contains("x Error:"));
    // Columns the file lacks: one column error per read.
    EXPECT_TRUE(log.Contains("表\"RefUpgrade\"：第3行第Name列数据填写错误: "));
}

TEST_F(RefDataTest, KeysAndLookup) {
    // "abc" is no integer, so its row is filed under key 0. " 7" and "7" differ as text and both
    // pass the parser, but both become 7, so four lines give three rows.
    Load<RefFloor>(std::string(kFloorHead) + "abc\t9\n 7\t1\n7\t2\n8\t3\n");
    EXPECT_EQ(RefFloor::GetRef(0)->Factory, 9);
    ASSERT_EQ(RefFloor::GetList().size(), 3u);
    EXPECT_EQ(RefFloor::GetList()[1]->Factory, 2);  // the later row, at the first one's place
    EXPECT_EQ(RefFloor::GetList()[2]->FloorID, 8);
    EXPECT_EQ(RefFloor::GetRef(7)->line, 5);

    log.Clear();
    EXPECT_EQ(RefFloor::GetRef(42), nullptr);
    // RefTask was not loaded in this test; the lookup still answers null and logs one error, as
    // for an unknown key.
    EXPECT_EQ(RefTask::GetRef(3), nullptr);
    EXPECT_TRUE(log.Contains("error RefFloor key:42"));
    EXPECT_TRUE(log.Contains("error RefTask key:3"));
    EXPECT_EQ(log.ErrorCount(), 2);

    Load<RefLanguage>("d\nKey\tCN\tDE\nHello\t你好\tHallo\n");
    EXPECT_EQ(RefLanguage::GetMap().at("Hello")->DE, "Hallo");
}

TEST_F(RefDataTest, Enumerations) {
    const char* head = "d\nMissionId\tMissionType\tMissionMethod\tRewardType\n";
    // Names match in any letter case, an unknown name is logged and gives the default, and a
    // number such as 300 stands for the member with that value.
    Load<RefMission>(std::string(head) + "1\tEarn\tSingle\tdiamond\n2\tSpend\t\tGold2\n3\t300\t\t\n");
    EXPECT_EQ(RefMission::GetRef(1)->RewardType, RewardType::Diamond);
    EXPECT_EQ(RefMission::GetRef(2)->RewardType, RewardType::Coin);
    EXPECT_TRUE(log.Contains("字段名RewardType:填写错误 RewardType枚举不存在Gold2这个值, 将返回一个默认值"));
    EXPECT_EQ(RefMission::GetRef(3)->MissionType, MissionType::Spend);

    Load<RefMap>("d\nIndex\tMapName\tShowZoo\tAnimalType\tAnimalTypeCount\n1\tA\tTrue\t\t1\n2\tB\t false \tcow\t2\n");
    // An empty cell gives 0, which is no member of AnimalType, hence the comparison as int.
    EXPECT_EQ(static_cast<int>(RefMap::GetRef(1)->AnimalType), 0);
    EXPECT_EQ(RefMap::GetRef(2)->AnimalType, AnimalType::Cow);
    EXPECT_TRUE(RefMap::GetRef(1)->ShowZoo);
    EXPECT_FALSE(RefMap::GetRef(2)->ShowZoo);

    Load<RefShopPackage>("d\nIndex\tIAPType\tPackageType\n1\tpremium\tMilestoneOffer\n");
    EXPECT_EQ(RefShopPackage::GetRef(1)->IAPType, IAPRewardType::Premium);

    // An enumeration column the file lacks drops every row.
    log.Clear();
    Load<RefMission>("d\nMissionId\tMissionMethod\tRewardType\n1\tGlobal\tCoin\n2\tGlobal\tCoin\n");
    EXPECT_TRUE(RefMission::GetList().empty());
    EXPECT_EQ(log.Count("mission表第"), 2);

    EXPECT_EQ(EnumName(ManagerCardSkill::AllFacotrySpeedUp), "AllFacotrySpeedUp");
    EXPECT_EQ(EnumParse<TipGuildShowType>("sigle"), TipGuildShowType::Sigle);
    // A number is accepted only when a member has that value.
    EXPECT_EQ(EnumParse<AnimalType>("0"), std::nullopt);
}

TEST_F(RefDataTest, EggShotLevelDerivedValues) {
    // The text has no DifficultMul column, so the value is worked out from the row. Levels 4 and
    // 12 get 1.3, while 5 and 9, each just after a multiple of four, are back at 1.0.
    Load<RefEggShotLevel>("d\nLevel\tEnvID\tStageID\n1\t1\t1\n4\t1\t1\n5\t1\t1\n9\t1\t1\n12\t1\t1\n");
    EXPECT_FLOAT_EQ(RefEggShotLevel::GetRef(1)->DifficultMul, 1.0f);
    EXPECT_FLOAT_EQ(RefEggShotLevel::GetRef(4)->DifficultMul, 1.3f);
    EXPECT_FLOAT_EQ(RefEggShotLevel::GetRef(5)->DifficultMul, 1.0f);
    EXPECT_FLOAT_EQ(RefEggShotLevel::GetRef(9)->DifficultMul, 1.0f);
    EXPECT_FLOAT_EQ(RefEggShotLevel::GetRef(12)->DifficultMul, 1.3f);
}

TEST_F(RefDataTest, StartupLoadsTablesInOrder) {
    RefDataMgr::Instance().InitBasic();
    CoDelegator::StartRoutine(RefDataMgr::Instance().Init());
    Frames(30);
    std::vector<std::string> ends;
    for (const auto& line : log.Lines()) {
        if (line.text.rfind("LoadTable:<", 0) == 0 && line.text.find("> end") != std::string::npos) {
            // "LoadTable:<" is 11 characters long. In "LoadTable:<world> end" the closing bracket
            // is at 16, so 16 - 11 = 5 characters are cut out: world.
            ends.push_back(line.text.substr(11, line.text.find('>') - 11));
        }
    }
    const std::vector<std::string> expected = {
        "shop", "units", "world", "map", "floor", "producespeed", "spin", "mission", "ceo",
        "ceoskill", "boost", "tipgift", "tipguide", "tipnews", "farmanimal", "upgrade", "achievement",
        "seasonreward", "seasonchallenge", "shoppackage", "managercard", "managercardlv",
        "managercardskill", "eggshotlevel", "language"};
    // The whole sequence is compared, so a table added to the startup or moved within it must
    // change here as well.
    EXPECT_EQ(ends, expected);
    EXPECT_TRUE(log.Contains("RefDataMgr Init End!!!"));
    EXPECT_EQ(RefDataMgr::Instance().pendings, 0);
}

}  // namespace
