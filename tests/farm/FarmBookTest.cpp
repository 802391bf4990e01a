/*
 * Checks the book's records and their stored form: which variants are accepted, which slot they
 * take, and what a restart makes of saved keys. Variants enter through CheckCanUnlock or through a
 * floor's first upgrade, fill the animal's slots in order of discovery and are written to
 * LocalSave under keys numbered from 1. RestartFarm rebuilds the singletons from the same store,
 * so tests edit keys first and then restart to see how loading treats them. Settings that shape
 * the groups, such as the shop mode and the feature flag, have to be in place before the game
 * starts.
 */
#include <vector>

#include "economy/WorldMgr.h"
#include "framework/flags/JsonMgr.h"
#include "framework/refdata/EnumText.h"
#include "framework/save/LocalSave.h"
#include "platform/iap/IAPManager.h"
#include "tests/farm/FarmFixture.h"

namespace {

class FarmBookTest : public FarmFixture {
protected:
    static FarmBookMgr& Book() { return FarmBookMgr::Instance(); }
    // Returns the ids of the first slots, with 0 for an empty one. The animal must have a group
    // with at least that many slots, since neither is checked.
    static std::vector<int> Ids(AnimalType type, int first) {
        std::vector<int> ids;
        auto* group = Book().GetGroup(type);
        for (int i = 0; i < first; ++i) ids.push_back(group->infoList[i]->AnimalID());
        return ids;
    }
};

TEST_F(FarmBookTest, SlotsFillInTheOrderFound) {
    StartGame();
    EXPECT_EQ(Book().GetGroup(AnimalType::Chicken)->maxCount, 32);
    EXPECT_EQ(Book().GetGroup(AnimalType::Cow)->maxCount, 30);
    EXPECT_EQ(Book().GetGroup(AnimalType::Sheep)->maxCount, 20);
    EXPECT_EQ(Book().GetGroup(AnimalType::Duck), nullptr);
    int unlocks = 0;
    BroadcastCallBack cb(this, &unlocks, [&](const Payload&) { ++unlocks; });
    Send::RegisterMsg(SendType::FarmBookUnlock, cb);
    // The second 7 is a duplicate and 0 names no variant, so five calls leave three records. Ducks
    // have no group, so the call after the loop adds nothing.
    for (int id : {7, 3, 7, 12, 0}) Book().CheckCanUnlock(AnimalType::Cow, id);
    Book().CheckCanUnlock(AnimalType::Duck, 2);
    // The callback holds a reference to the local counter, so it must be gone before the test
    // returns.
    Send::UnregisterMsg(SendType::FarmBookUnlock, cb);
    EXPECT_EQ(Ids(AnimalType::Cow, 4), (std::vector<int>{7, 3, 12, 0}));
    EXPECT_EQ(unlocks, 3);
    EXPECT_EQ(Book().CanUnlockCount, 3);
    EXPECT_TRUE(Book().CheckIsUnlock(AnimalType::Cow, 3));
    EXPECT_FALSE(Book().CheckIsUnlock(AnimalType::Duck, 2));
    // Stored slots count from 1: slot 2 is infoList[1], which holds cow 3. State 2 is the unlocked
    // state.
    EXPECT_EQ(LocalSave::GetInt("Cow_FarmBookState_2", 0), 2);
    EXPECT_EQ(LocalSave::GetInt("Cow_FarmBookAnimalID_2", 0), 3);
    EXPECT_EQ(Book().GetCanUseList().size(), 3u);
    // A full group ignores further variants.
    for (int id = 1; id <= 20; ++id) Book().CheckCanUnlock(AnimalType::Sheep, id);
    // 20 sheep fill the 20 slots and join the three cows.
    EXPECT_EQ(Book().GetCanUseList().size(), 23u);
}

TEST_F(FarmBookTest, IdsAboveTheVariantCountAreRefusedAndStoredOnesEmptied) {
    StartGame();
    // Chickens have 32 variants here, so 33 is the first id above the range.
    Book().CheckCanUnlock(AnimalType::Chicken, 33);
    Book().CheckCanUnlock(AnimalType::Chicken, -1);
    EXPECT_EQ(Book().CanUnlockCount, 0);
    EXPECT_EQ(Ids(AnimalType::Chicken, 1), (std::vector<int>{0}));
    Book().CheckCanUnlock(AnimalType::Chicken, 5);
    // An older save holding an id out of range, and a slot left waiting.
    LocalSave::SetInt("Chicken_FarmBookState_2", 2);
    LocalSave::SetInt("Chicken_FarmBookAnimalID_2", 40);
    // State 1 marks a slot still waiting. Loading completes it to 2 and keeps its id, while the id
    // 40 above is cleared together with its state.
    LocalSave::SetInt("Sheep_FarmBookState_1", 1);
    LocalSave::SetInt("Sheep_FarmBookAnimalID_1", 4);
    RestartFarm();
    EXPECT_EQ(Ids(AnimalType::Chicken, 2), (std::vector<int>{5, 0}));
    // The repair is written back to the store as well as made in memory, so the next launch does
    // not meet the bad id again.
    EXPECT_EQ(LocalSave::GetInt("Chicken_FarmBookState_2", -1), 0);
    EXPECT_EQ(Book().GetGroup(AnimalType::Sheep)->infoList[0]->State(), FarmBookState::Unlock);
    EXPECT_EQ(LocalSave::GetInt("Sheep_FarmBookState_1", 0), 2);
}

// The shop's paid animals raise the variant counts, and with them the book's slots and its id rule.
TEST_F(FarmBookTest, VariantCountsFollowTheShopsPaidAnimals) {
    struct Case {
        IAPType mode;
        AnimalType type;
        int count;
    };
    const Case cases[] = {
        {IAPType::None, AnimalType::Chicken, 32},     {IAPType::None, AnimalType::Cow, 30},
        {IAPType::None, AnimalType::Sheep, 20},       {IAPType::None, AnimalType::Duck, 30},
        {IAPType::Purchase, AnimalType::Chicken, 42}, {IAPType::Purchase, AnimalType::Cow, 32},
        {IAPType::Purchase, AnimalType::Sheep, 22},   {IAPType::Purchase, AnimalType::Duck, 30},
        {IAPType::Video, AnimalType::Chicken, 42},    {IAPType::Video, AnimalType::Sheep, 22},
    };
    StartGame();
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.mode) + " " + EnumName(c.type));
        // The mode is set before the restart because the restart rebuilds the groups, and their
        // slot counts come from it.
        IAPManager::iapType = c.mode;
        RestartFarm();
        EXPECT_EQ(WorldMgr::GetAnimalTypeCount(c.type), c.count);
        // GetGroup returns null for ducks, so the checks below would dereference null.
        if (c.type == AnimalType::Duck) continue;  // the book keeps no ducks
        EXPECT_EQ(Book().GetGroup(c.type)->maxCount, c.count);
        // The upper bound is inclusive: with 42 chickens, id 42 is accepted and 43 refused.
        EXPECT_TRUE(FarmBookMgr::IsRecordable(c.type, c.count));
        EXPECT_FALSE(FarmBookMgr::IsRecordable(c.type, c.count + 1));
    }
    // iapType is a static member that the restarts leave as set, so it is put back by hand.
    IAPManager::iapType = IAPType::None;
}

TEST_F(FarmBookTest, OlderSavesCatchUpOnceFromTheirFloors) {
    StartGame();
    for (int id : {1, 2, 3, 12}) Floor(id).Upgrade(true, true, false);  // chicken 1..3, cow 2
    // Forget the book as a save from before it would have it.
    for (int slot = 1; slot <= 32; ++slot) {
        LocalSave::SetInt("Chicken_FarmBookState_" + std::to_string(slot), 0);
        LocalSave::SetInt("Chicken_FarmBookAnimalID_" + std::to_string(slot), 0);
        LocalSave::SetInt("Cow_FarmBookState_" + std::to_string(slot), 0);
        LocalSave::SetInt("Cow_FarmBookAnimalID_" + std::to_string(slot), 0);
    }
    // Clearing this flag makes the next start fill the book from the floors already opened.
    LocalSave::SetBool("FarmBookSync", false);
    LocalSave::SetInt("CountMinute", 12);
    RestartFarm();
    EXPECT_EQ(Ids(AnimalType::Chicken, 4), (std::vector<int>{1, 2, 3, 0}));
    EXPECT_EQ(Ids(AnimalType::Cow, 2), (std::vector<int>{2, 0}));
    // Three chickens and one cow, counted as new finds.
    EXPECT_EQ(Book().CanUnlockCount, 4);
    EXPECT_TRUE(LocalSave::GetBool("FarmBookSync", false));
    // The cow's floor is still open but the sync flag is now true, so the emptied slot stays
    // empty: the catch-up does not run a second time.
    LocalSave::SetInt("Cow_FarmBookAnimalID_1", 0);
    RestartFarm();
    EXPECT_EQ(Book().CanUnlockCount, 0);
    EXPECT_EQ(Ids(AnimalType::Cow, 1), (std::vector<int>{0}));
}

TEST_F(FarmBookTest, ANewGameSyncsAtOnceAndAFloorUnlockRecordsOnce) {
    StartGame();
    EXPECT_TRUE(LocalSave::GetBool("FarmBookSync", false));
    // The first upgrade opens the floor, and that is what records its variant.
    Floor(1).Upgrade(true, true, false);
    EXPECT_EQ(Book().CanUnlockCount, 1);
    Floor(1).Upgrade(true, true, false);  // level 2: nothing new
    EXPECT_EQ(Book().CanUnlockCount, 1);
}

TEST_F(FarmBookTest, TheFlagOffLeavesEveryKeyAlone) {
    // Turned off before the start, so no groups are built and the later CheckCanUnlock finds
    // nothing to write to.
    JsonMgr::Instance().jsonInfo.farm_book_enable = false;
    StartGame();
    EXPECT_TRUE(Book().groupDic.empty());
    Book().CheckCanUnlock(AnimalType::Chicken, 1);
    EXPECT_FALSE(LocalSave::HasKey("FarmBookSync"));
    EXPECT_FALSE(LocalSave::HasKey("Chicken_FarmBookState_1"));
    EXPECT_FALSE(LocalSave::HasKey("Chicken_FarmBookAnimalID_1"));
}

}  // namespace
