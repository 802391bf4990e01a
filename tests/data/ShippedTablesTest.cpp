/*
 * Loads the game's data tables through RefDataMgr and reads the rows back through GetRef, GetList
 * and GetMap of the row types. One list of name and loader pairs drives both the per-table load
 * test and LoadAll, which the other tests call first because they compare rows across tables.
 * LoadAll returns the names it found, and Has turns them into a skipped test or a skipped block
 * when a needed table is absent. The tests go from fixed ids and counts, over links between
 * tables, to sums of bonuses and the texts that rows point to.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>

#include "engine/resources/Resources.h"
#include "framework/refdata/ListText.h"
#include "framework/refdata/RefAchievement.h"
#include "framework/refdata/RefBoost.h"
#include "framework/refdata/RefCEO.h"
#include "framework/refdata/RefCEOSkill.h"
#include "framework/refdata/RefDataMgr.h"
#include "framework/refdata/RefEggShotLevel.h"
#include "framework/refdata/RefFarmAnimal.h"
#include "framework/refdata/RefFloor.h"
#include "framework/refdata/RefLanguage.h"
#include "framework/refdata/RefManagerCard.h"
#include "framework/refdata/RefManagerCardLv.h"
#include "framework/refdata/RefManagerCardSkill.h"
#include "framework/refdata/RefMap.h"
#include "framework/refdata/RefMission.h"
#include "framework/refdata/RefProduceSpeed.h"
#include "framework/refdata/RefSeasonChallenge.h"
#include "framework/refdata/RefSeasonReward.h"
#include "framework/refdata/RefShop.h"
#include "framework/refdata/RefShopPackage.h"
#include "framework/refdata/RefSpin.h"
#include "framework/refdata/RefTipGift.h"
#include "framework/refdata/RefTipGuide.h"
#include "framework/refdata/RefTipNews.h"
#include "framework/refdata/RefUnits.h"
#include "framework/refdata/RefUpgrade.h"
#include "framework/refdata/RefWorld.h"
#include "support/EngineFixture.h"

// The tables shipped in data/refdata: each loads without an error line, and the rows keep
// the limits the economy relies on. A table whose file is not there yet is skipped.
namespace {

using Loader = std::function<void(std::string_view)>;

// Wraps the typed LoadTableText call in a plain function of the text, so that tables with
// different row types fit in one list. The name paired with it in AllTables has to match the type,
// because the load test looks for that name in the loader's log line.
template <typename T>
Loader LoaderOf() {
    return [](std::string_view text) { RefDataMgr::Instance().LoadTableText<T>(text); };
}

// The static list is built on first use and stays in place, so references into it remain valid. A
// table's position is its test parameter: shop is 0 and language is 24. A table added at the end
// also needs a higher upper bound in the Range below, or it gets no load test; a removed one needs
// a lower bound, or the last index runs past the list.
const std::vector<std::pair<std::string, Loader>>& AllTables() {
    static const std::vector<std::pair<std::string, Loader>> tables = {
        {"shop", LoaderOf<RefShop>()},
        {"units", LoaderOf<RefUnits>()},
        {"world", LoaderOf<RefWorld>()},
        {"map", LoaderOf<RefMap>()},
        {"floor", LoaderOf<RefFloor>()},
        {"producespeed", LoaderOf<RefProduceSpeed>()},
        {"spin", LoaderOf<RefSpin>()},
        {"mission", LoaderOf<RefMission>()},
        {"ceo", LoaderOf<RefCEO>()},
        {"ceoskill", LoaderOf<RefCEOSkill>()},
        {"boost", LoaderOf<RefBoost>()},
        {"tipgift", LoaderOf<RefTipGift>()},
        {"tipguide", LoaderOf<RefTipGuide>()},
        {"tipnews", LoaderOf<RefTipNews>()},
        {"farmanimal", LoaderOf<RefFarmAnimal>()},
        {"upgrade", LoaderOf<RefUpgrade>()},
        {"achievement", LoaderOf<RefAchievement>()},
        {"seasonreward", LoaderOf<RefSeasonReward>()},
        {"seasonchallenge", LoaderOf<RefSeasonChallenge>()},
        {"shoppackage", LoaderOf<RefShopPackage>()},
        {"managercard", LoaderOf<RefManagerCard>()},
        {"managercardlv", LoaderOf<RefManagerCardLv>()},
        {"managercardskill", LoaderOf<RefManagerCardSkill>()},
        {"eggshotlevel", LoaderOf<RefEggShotLevel>()},
        {"language", LoaderOf<RefLanguage>()},
    };
    return tables;
}

// Shared base of the tests: they call LoadAll to fill the tables, then ask Has whether the ones
// they compare are there.
class ShippedTablesTest : public EngineFixture {
protected:
    // Loads every shipped table; returns the names that exist.
    std::set<std::string> LoadAll() {
        std::set<std::string> present;
        for (const auto& [name, load] : AllTables()) {
            // A null text means there is no such file, and the table is then left out of the
            // returned set instead of failing the test.
            const std::string* text = eng::Resources::Current().LoadText("refdata/" + name);
            if (!text) continue;
            load(*text);
            // The name is recorded once the loader has run, whatever it logged; error lines are
            // judged in the per-table test and not here.
            present.insert(name);
        }
        return present;
    }
    // True when the whole list of names is present; one missing name is enough for false.
    bool Has(const std::set<std::string>& present, std::initializer_list<const char*> names) {
        for (const char* name : names) {
            if (!present.count(name)) return false;
        }
        return true;
    }
};

// Adds an index into AllTables as the parameter, which gives one separately reported test per
// table.
class ShippedTableLoads : public ShippedTablesTest, public ::testing::WithParamInterface<size_t> {};

TEST_P(ShippedTableLoads, WithoutErrorLines) {
    const auto& [name, load] = AllTables()[GetParam()];
    const std::string* text = eng::Resources::Current().LoadText("refdata/" + name);
    if (!text) GTEST_SKIP() << "no data/refdata/" << name << ".txt yet";
    // The capture is created right before the load, so that the lines checked below come from
    // parsing this table.
    eng::LogCapture log;
    load(*text);
    for (const auto& line : log.Lines()) {
        EXPECT_NE(line.level, eng::LogLevel::Error) << name << ": " << line.text;
    }
    // The end line proves that the loader ran through to its end; a load that stopped early
    // without an error line would fail here.
    EXPECT_TRUE(log.Contains("LoadTable:<" + name + "> end !!! cnt:"));
    // Searching for the start of the count is enough: a table of 10 rows logs cnt:10, which does
    // not contain cnt:0.
    EXPECT_FALSE(log.Contains("LoadTable:<" + name + "> end !!! cnt:0")) << name << " is empty";
}

// The upper bound is exclusive, so indices 0 to 24 cover the 25 entries of AllTables. The
// generator names each test after its table; GoogleTest wants such names unique and made of
// letters, digits and underscores, which also binds the names in the list.
INSTANTIATE_TEST_SUITE_P(All, ShippedTableLoads, ::testing::Range<size_t>(0, 25),
                         [](const auto& info) { return AllTables()[info.param].first; });

// Fixes the numbering the worlds, factories and lines share: world 100 has factories 1 to 4, world
// 101 has 5 to 8, and each factory has ten lines.
TEST_F(ShippedTablesTest, WorldsMapsAndFloorsFormTheLadder) {
    auto present = LoadAll();
    if (!Has(present, {"world", "map", "floor"})) GTEST_SKIP() << "world, map or floor missing";
    ASSERT_EQ(RefWorld::GetList().size(), 2u);
    const RefWorld* first = RefWorld::GetRef(100);
    const RefWorld* second = RefWorld::GetRef(101);
    // An ASSERT, because the checks below read through both pointers.
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->StartFactory, 1);
    EXPECT_EQ(first->EndFactory, 4);
    EXPECT_EQ(second->StartFactory, 5);
    EXPECT_EQ(second->EndFactory, 8);
    for (const RefWorld* world : RefWorld::GetList()) {
        // Four factories per world and a set of size 4 mean that no two factories of a world keep
        // the same animal.
        std::set<AnimalType> animals;
        for (int f = world->StartFactory; f <= world->EndFactory; ++f) {
            const RefMap* map = RefMap::GetRef(f);
            ASSERT_NE(map, nullptr) << "factory " << f;
            EXPECT_NE(static_cast<int>(map->AnimalType), 0) << "factory " << f;
            animals.insert(map->AnimalType);
        }
        EXPECT_EQ(animals.size(), 4u) << "world " << world->Index;
    }
    EXPECT_EQ(RefMap::GetList().size(), 8u);
    ASSERT_EQ(RefFloor::GetList().size(), 80u);
    for (int f = 1; f <= 8; ++f) {
        for (int i = 1; i <= 10; ++i) {
            int id = (f - 1) * 10 + i;
            const RefFloor* floor = RefFloor::GetRef(id);
            ASSERT_NE(floor, nullptr) << id;
            EXPECT_EQ(floor->Factory, f) << id;
            EXPECT_EQ(floor->ProductID, i) << id;
            EXPECT_EQ(floor->NumFloor, id) << id;
            EXPECT_GT(floor->GrindRate, 0) << id;
            EXPECT_GE(floor->UnlockTime, 0) << id;
            if (i == 1 || i == 6) {
                EXPECT_GT(floor->UnlockTime, 0) << id;
            }
        }
    }
}

// Checks two tables whose ids must run without a gap: speed levels 1 to 25 and unit suffixes 0 to
// 102. The exact row counts also rule out extra rows outside these ranges.
TEST_F(ShippedTablesTest, SpeedsAndUnits) {
    auto present = LoadAll();
    if (!Has(present, {"producespeed", "units"})) GTEST_SKIP() << "producespeed or units missing";
    {
        ASSERT_EQ(RefProduceSpeed::GetList().size(), 25u);
        // Starting from 0 makes the first level's speed positive as well; after that each level
        // must be strictly faster than the one before, so two equal speeds fail.
        float last = 0;
        for (int lv = 1; lv <= 25; ++lv) {
            const RefProduceSpeed* row = RefProduceSpeed::GetRef(lv);
            ASSERT_NE(row, nullptr) << lv;
            EXPECT_GT(row->Speed, last) << lv;
            last = row->Speed;
        }
    }
    {
        ASSERT_EQ(RefUnits::GetList().size(), 103u);
        std::set<std::string> suffixes;
        for (int id = 0; id <= 102; ++id) {
            const RefUnits* unit = RefUnits::GetRef(id);
            ASSERT_NE(unit, nullptr) << id;
            // Unit 0 may have an empty suffix, as for numbers too small to need one; the later
            // ones may not.
            if (id > 0) {
                EXPECT_FALSE(unit->Part.empty()) << id;
            }
            // insert reports false for a suffix already in the set, so two units can't be shown
            // with the same letters.
            EXPECT_TRUE(suffixes.insert(unit->Part).second) << "repeated suffix " << unit->Part;
        }
    }
}

// Follows the ids that rows hold into the tables they point to. Each block runs when its own
// tables are present, so one missing file doesn't stop the other checks.
TEST_F(ShippedTablesTest, ReferencesPointAtExistingRows) {
    auto present = LoadAll();
    if (present.empty()) GTEST_SKIP() << "no shipped tables yet";
    // In these two lookups 0 counts as valid and stands for no particular world or factory; other
    // ids must exist.
    auto world = [](int id) { return id == 0 || RefWorld::GetMap().count(id); };
    auto factory = [](int id) { return id == 0 || RefMap::GetMap().count(id); };
    if (Has(present, {"upgrade", "world"})) {
        for (const RefUpgrade* row : RefUpgrade::GetList()) {
            EXPECT_TRUE(world(row->WorldID)) << "research " << row->Index;
            EXPECT_GT(row->Max, 0) << "research " << row->Index;
            // The entries are line indices 1 to 10 within a factory, not the running ids 1 to 80
            // of the floor table. An empty list passes.
            for (int index : row->FloorIDList) EXPECT_TRUE(index >= 1 && index <= 10) << "research " << row->Index;
            // A 0 among the conditions means no prerequisite, so it needs no row.
            for (int id : ParseIntList(row->Conditions)) {
                EXPECT_TRUE(id == 0 || RefUpgrade::GetMap().count(id)) << "research " << row->Index << " needs " << id;
            }
        }
    }
    if (Has(present, {"ceo", "ceoskill"})) {
        for (const RefCEO* row : RefCEO::GetList()) {
            auto skills = ParseIntList(row->Skills);
            EXPECT_FALSE(skills.empty()) << "building " << row->Index;
            for (int id : skills) EXPECT_TRUE(RefCEOSkill::GetMap().count(id)) << "building " << row->Index;
        }
    }
    if (Has(present, {"managercard", "managercardskill", "managercardlv"})) {
        for (const RefManagerCard* card : RefManagerCard::GetList()) {
            EXPECT_NE(static_cast<int>(card->Rarity), 0) << "card " << card->Index;
            for (int id : ParseIntList(card->Skills)) {
                EXPECT_TRUE(RefManagerCardSkill::GetMap().count(id)) << "card " << card->Index;
            }
        }
        // Rarities 1 to 4 each need a row for level 1, the level a card's progress starts from.
        for (int rarity = 1; rarity <= 4; ++rarity) {
            bool levelOne = false;
            for (const RefManagerCardLv* lv : RefManagerCardLv::GetList()) {
                if (static_cast<int>(lv->Rarity) == rarity && lv->Level == 1) levelOne = true;
            }
            EXPECT_TRUE(levelOne) << "rarity " << rarity;
        }
    }
    if (Has(present, {"managercardskill", "map"})) {
        for (const RefManagerCardSkill* skill : RefManagerCardSkill::GetList()) {
            EXPECT_TRUE(factory(skill->FactoryID)) << "card skill " << skill->Index;
        }
    }
    if (Has(present, {"achievement", "world"})) {
        for (const RefAchievement* row : RefAchievement::GetList()) {
            // Here 0 is not accepted, unlike for research: an achievement must belong to an
            // existing world.
            EXPECT_TRUE(RefWorld::GetMap().count(row->WorldID)) << "achievement " << row->Index;
            EXPECT_GT(row->Condition, 0) << "achievement " << row->Index;
        }
    }
    if (Has(present, {"mission", "map"})) {
        for (const RefMission* row : RefMission::GetList()) {
            EXPECT_GT(row->Condition, 0) << "mission " << row->MissionId;
            EXPECT_TRUE(factory(row->FactorId)) << "mission " << row->MissionId;
        }
    }
    if (Has(present, {"shoppackage", "managercard", "map"})) {
        for (const RefShopPackage* row : RefShopPackage::GetList()) {
            EXPECT_TRUE(factory(row->Factory)) << "package " << row->Index;
            // A package without a manager card holds 0.
            EXPECT_TRUE(row->ManagerCard == 0 || RefManagerCard::GetMap().count(row->ManagerCard))
                << "package " << row->Index;
        }
    }
}

// Guards the numbers that would break a calculation or a goal, such as a target of 0 or a summed
// discount that reaches the full price. The first loops look at one table at a time and so need no
// Has check.
TEST_F(ShippedTablesTest, TargetsAndBonusesStayInRange) {
    auto present = LoadAll();
    if (present.empty()) GTEST_SKIP() << "no shipped tables yet";
    for (const RefSeasonChallenge* row : RefSeasonChallenge::GetList()) EXPECT_GT(row->TargetCount, 0) << row->Index;
    for (const RefSeasonReward* row : RefSeasonReward::GetList()) EXPECT_GT(row->TargetLv, 0) << row->Index;
    for (const RefSpin* row : RefSpin::GetList()) EXPECT_GT(row->Probability, 0) << row->Index;
    for (const RefBoost* row : RefBoost::GetList()) {
        EXPECT_GT(row->Multiple, 0) << row->Index;
        EXPECT_GT(row->Time, 0) << row->Index;
    }
    for (const RefFarmAnimal* row : RefFarmAnimal::GetList()) {
        EXPECT_NE(static_cast<int>(row->AnimalType), 0) << row->Index;
        EXPECT_GT(row->MaxLv, 0) << row->Index;
    }
    for (const RefEggShotLevel* row : RefEggShotLevel::GetList()) EXPECT_GT(row->Level, 0);
    // Cost reductions of research add up per world and line index and must stay below the whole price.
    if (Has(present, {"upgrade", "world"})) {
        // The two kinds of cost are summed separately. For instance, 0.05 over 10 levels and 0.02
        // over 20 levels give 0.5 + 0.4 = 0.9, which passes; a further 0.04 over 5 levels makes
        // 1.1 and fails, since the cost would turn negative.
        for (ProfitType kind : {ProfitType::UpgradeCost, ProfitType::ResearchCost}) {
            for (const RefWorld* world : RefWorld::GetList()) {
                for (int index = 1; index <= 10; ++index) {
                    double sum = 0;
                    for (const RefUpgrade* row : RefUpgrade::GetList()) {
                        // World 0 makes a row count in both worlds, so it enters the sum of each.
                        if (row->ProfitType != kind || (row->WorldID != 0 && row->WorldID != world->Index)) continue;
                        const auto& floors = row->FloorIDList;
                        // An empty list means the row applies to the ten lines alike; otherwise it
                        // counts just for the lines it names.
                        if (!floors.empty() && std::find(floors.begin(), floors.end(), index) == floors.end()) continue;
                        // Takes the research at its highest level, the worst case for the price.
                        sum += static_cast<double>(row->Profit) * row->Max;
                    }
                    EXPECT_LT(sum, 1.0) << EnumName(kind) << " world " << world->Index << " line " << index;
                }
            }
        }
    }
    // Negative farm-building bonuses of one kind, all at the top level, stay above -1.
    if (Has(present, {"ceoskill"})) {
        constexpr int kTopLevel = 5;
        std::map<CEOSkillType, double> negative;
        for (const RefCEOSkill* skill : RefCEOSkill::GetList()) {
            // Needed beside the sum: a NaN is not less than 0, so it would slip past the next line
            // unnoticed.
            EXPECT_TRUE(std::isfinite(skill->Add)) << skill->Index;
            // Bonuses of one kind add up over the skills. Four skills of -0.04 give 4 * -0.04 * 5
            // = -0.8 and pass; six give -1.2 and fail.
            if (skill->Add < 0) negative[skill->CEOSkillType] += skill->Add * kTopLevel;
        }
        for (const auto& [kind, sum] : negative) EXPECT_GT(sum, -1.0) << EnumName(kind);
    }
}

// The research tree, the card skills and every text of the progression windows.
TEST_F(ShippedTablesTest, ProgressionRowsFitTheirWindows) {
    // This test needs the whole group of tables, as the texts of the other five are looked up in
    // language.
    auto present = LoadAll();
    if (!Has(present, {"upgrade", "managercard", "managercardskill", "achievement", "mission", "language"})) {
        GTEST_SKIP() << "a progression table is missing";
    }
    auto known = [](const std::string& key) { return RefLanguage::GetMap().count(key) > 0; };
    // Steps of a tab are numbered 1, 2, 3 ... in order of first appearance; a prerequisite
    // stands earlier in the same tab, in an earlier step.
    std::map<UpgradeType, int> lastStep;
    // Holds the rows already passed, by index. A row is entered at the end of its turn, so a
    // prerequisite that names the row itself or a later one is not found. The order of rows in the
    // table therefore matters.
    std::map<int, const RefUpgrade*> seen;
    for (const RefUpgrade* row : RefUpgrade::GetList()) {
        EXPECT_TRUE(known(row->Name)) << "research " << row->Index << " name";
        EXPECT_TRUE(known(row->Desc)) << "research " << row->Index << " text";
        EXPECT_NE(row->Desc.find("{0}"), std::string::npos) << "research " << row->Index;
        // These three kinds of research name the lines they act on, so their text needs the second
        // placeholder {1}. The comparison below works both ways: a {1} in the text of another kind
        // fails too.
        bool lines = row->ProfitType == ProfitType::ConveyorSpeed || row->ProfitType == ProfitType::Revenue ||
                     row->ProfitType == ProfitType::UpgradeCost;
        EXPECT_EQ(row->Desc.find("{1}") != std::string::npos, lines) << "research " << row->Index;
        // Common and Epic research has no steps to check, but its prerequisites must still come
        // earlier and be of the same type.
        bool tree = row->UpgradeType != UpgradeType::Common && row->UpgradeType != UpgradeType::Epic;
        if (tree) {
            // A new tab starts at 0. Steps 1, 1, 2, 3 pass, while 1, 3 fails at the 3. Taking the
            // maximum afterwards lets the check go on from 3, so one gap is reported once.
            int& last = lastStep[row->UpgradeType];
            EXPECT_TRUE(row->Step == last || row->Step == last + 1) << "research " << row->Index << " step";
            last = std::max(last, row->Step);
        }
        for (int id : ParseIntList(row->Conditions)) {
            if (id == 0) continue;
            // An ASSERT, because seen[id] would otherwise insert a null pointer for a missing id
            // and the next line would read through it.
            ASSERT_TRUE(seen.count(id)) << "research " << row->Index << " needs a later row " << id;
            EXPECT_EQ(seen[id]->UpgradeType, row->UpgradeType) << "research " << row->Index;
            if (tree) EXPECT_LT(seen[id]->Step, row->Step) << "research " << row->Index;
        }
        seen[row->Index] = row;
    }
    std::set<int> hireNumbers;
    for (const RefManagerCard* card : RefManagerCard::GetList()) {
        EXPECT_TRUE(known(card->Name)) << "card " << card->Index;
        // Cards with a non-zero TargetCount must differ in it; 0 is exempt and may repeat.
        if (card->TargetCount != 0) EXPECT_TRUE(hireNumbers.insert(card->TargetCount).second) << "card " << card->Index;
    }
    for (const RefManagerCardSkill* skill : RefManagerCardSkill::GetList()) {
        EXPECT_TRUE(known(skill->Desc)) << "card skill " << skill->Index;
        EXPECT_NE(skill->Desc.find("{0}"), std::string::npos) << "card skill " << skill->Index;
        // Price and speed skills act on a factory, which their text names through {1}; the other
        // skills must not have that placeholder.
        bool perFactory = skill->Skill == ManagerCardSkill::PriceUp || skill->Skill == ManagerCardSkill::ProduceSpeedUp;
        EXPECT_EQ(skill->Desc.find("{1}") != std::string::npos, perFactory) << "card skill " << skill->Index;
    }
    std::map<int, int> goalsPerWorld;
    for (const RefAchievement* row : RefAchievement::GetList()) {
        ++goalsPerWorld[row->WorldID];
        EXPECT_TRUE(known(row->Desc)) << "achievement " << row->Index;
    }
    // Both ends are allowed: 20 and 30 goals pass, 19 and 31 fail.
    for (const auto& [world, count] : goalsPerWorld) {
        EXPECT_TRUE(count >= 20 && count <= 30) << "world " << world << " has " << count << " goals";
    }
    for (const RefMission* row : RefMission::GetList()) EXPECT_TRUE(known(row->Desc)) << "mission " << row->MissionId;
}

}  // namespace
