/*
 * Checks the season's rules without any window: day and season rollover, challenge draws, exp and
 * levels, the reward track, and what survives a restart. Tests set the clock, start the game and
 * drive SeasonMgr directly or through bus messages, then read the slots, the save and the recorded
 * messages. Time-based changes take effect when a test calls CheckDailyChallenge or
 * CheckSeasonTime after moving the clock. The expected numbers rest on the fixture's small tables
 * and on five exp a level.
 */
#include "SeasonFixture.h"

namespace {
using Type = SeasonChallengeType;
using Target = SeasonChallengeTarget;
}  // namespace

class SeasonModelTest : public SeasonFixture {};

TEST_F(SeasonModelTest, TheClockRollsTheDayAtMidnightUtcAndEndsTheSeasonOnDayTen) {
    // The season starts one second before midnight, yet its start time is the day's 00:00. Of its
    // ten days 9 days and 1 second remain, shown as "9d 0h".
    At(kDay - 1);  // 23:59:59 on day 0
    StartSeasonGame();
    EXPECT_EQ(Season().StartTime(), kDay0);
    EXPECT_EQ(Season().GetSeasonTime(), "9d 0h");
    EXPECT_EQ(Slot(Type::Daily, 1).ChallengeID(), 5) << "the first day shows the farm visit";

    Season().CheckDailyChallenge(false);
    EXPECT_EQ(Slot(Type::Daily, 1).ChallengeID(), 5) << "still day 0";
    At(kDay);  // 00:00:00 on day 1
    Season().CheckDailyChallenge(false);
    EXPECT_EQ(Season().DailyTime(), kDay0 + kDay);
    // Two checks, because the slot must have been drawn anew and must not have got the farm visit
    // again: that row belongs to the first day.
    EXPECT_NE(Slot(Type::Daily, 1).ChallengeID(), 0);
    EXPECT_NE(Slot(Type::Daily, 1).ChallengeID(), 5);

    // Seven exp give level 1 with 2 left over, so the reset on day ten has something to clear.
    Season().AddExp(7);
    At(9 * kDay + 1);
    // With less than a day left the text changes to a clock: 86,400 seconds less one.
    EXPECT_EQ(Season().GetSeasonTime(), "23:59:59");
    At(10 * kDay - 1);
    Season().CheckSeasonTime();
    EXPECT_EQ(Season().Lv(), 1) << "day 9 still runs";
    At(10 * kDay);
    Season().CheckSeasonTime();
    EXPECT_EQ(Season().Lv(), 0);
    EXPECT_EQ(Season().TotalExp(), 0);
    // The next season begins at the midnight that ended the last one. Its slots stay empty, as the
    // loop below shows, since this check clears without drawing.
    EXPECT_EQ(Season().StartTime(), kDay0 + 10 * kDay);
    for (Type type : {Type::Daily, Type::Season, Type::Weekly})
        for (SeasonChallengeInfo* slot : Season().Slots(type)) EXPECT_FALSE(slot->HasChallenge());
}

TEST_F(SeasonModelTest, NothingStartsUntilTheGateOpensAndAFloorUnlockedSeasonDrawsAtTheNextStartUp) {
    At(3600);
    StartGame();
    EXPECT_EQ(Season().StartTime(), 0);
    // Progress sent before the season exists must pass without creating a challenge.
    Progress(Target::GetProduct);
    for (SeasonChallengeInfo* slot : Season().Slots(Type::Daily)) EXPECT_FALSE(slot->HasChallenge());

    // The eighth floor is the other way through the gate, besides stepping up factory 1. The start
    // time is again rounded down, from 01:00 to midnight.
    Floor(8).SetLv(1);
    Send::SendMsg(SendType::FloorUnlock, {8});
    EXPECT_EQ(Season().StartTime(), kDay0);
    EXPECT_FALSE(Slot(Type::Daily, 1).HasChallenge()) << "no draw during play";
    EXPECT_FALSE(Slot(Type::Weekly, 1).HasChallenge());

    // The season started during play is already saved; this start finds it running and fills every
    // slot.
    RestartSeason();
    for (Type type : {Type::Daily, Type::Season, Type::Weekly})
        for (SeasonChallengeInfo* slot : Season().Slots(type)) EXPECT_TRUE(slot->HasChallenge()) << EnumName(type);
}

TEST_F(SeasonModelTest, TheFarmVisitIsKeptOutOfThePoolsAndADrawWithoutRowsFailsClearly) {
    At(3600);
    StartSeasonGame();
    ASSERT_EQ(Slot(Type::Daily, 1).ChallengeID(), 5);
    // Draws are random, so one round could miss the farm row by luck; thirty make that very
    // unlikely.
    for (int round = 0; round < 30; ++round) {
        Season().ResetChallenge(Type::Daily);
        Season().RefreshChallenge(Type::Daily);
        std::vector<int> ids;
        for (SeasonChallengeInfo* slot : Season().Slots(Type::Daily)) ids.push_back(slot->ChallengeID());
        EXPECT_EQ(std::count(ids.begin(), ids.end(), 5), 0);
        // Four daily slots draw from four rows once the farm visit is left out, so the sorted ids
        // must be exactly 1 to 4. A repeat would push one of them out.
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4})) << "four pool rows, no repeats";
    }

    errors.clear();
    // Has no Weekly row at all. The errors were cleared just before, so the count below covers
    // this restart alone: one line, not one for each attempt.
    RestartSeason("1\tDaily\tGetProduct\tMake 10 products\t10\t3\n31\tSeason\tGetProduct\tMake 100\t100\t15\n");
    EXPECT_FALSE(Slot(Type::Weekly, 1).HasChallenge());
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                            [](const std::string& e) { return e.find("no Weekly row") != std::string::npos; }),
              1);
}

TEST_F(SeasonModelTest, ExpRaisesSeveralLevelsWithOneExpMessageAndGrowsPastTheTrack) {
    At(3600);
    StartSeasonGame();
    // Done before watching, so the jump to level 3 leaves no message in the record.
    Season().SetLv(3);
    Watch(SendType::SeasonLvChange);
    Watch(SendType::SeasonExpChange);
    // Twelve exp at five a level raise 3 to 5 and leave 2, while the total keeps all 12. Each
    // level gained sends its own message; the exp message follows once at the end.
    Season().AddExp(12);
    EXPECT_EQ(Season().Lv(), 5);
    EXPECT_EQ(Season().Exp(), 2);
    EXPECT_EQ(Season().TotalExp(), 12);
    EXPECT_EQ(sent, (std::vector<SendType>{SendType::SeasonLvChange, SendType::SeasonLvChange, SendType::SeasonExpChange}));

    EXPECT_TRUE(Season().IsMax()) << "the track ends at level 4";
    // Past the last row the progress reads full, although only 2 of 5 exp are held.
    EXPECT_FLOAT_EQ(Season().GetExpProgress(), 1.0f);
    // Levels keep growing beyond the track: 2 left over plus 10 make 12, which is two more levels.
    Season().AddExp(10);
    EXPECT_EQ(Season().Lv(), 7);

    sent.clear();
    Watch(SendType::SeasonPremiumChange);
    Season().SetLv(4);
    sent.clear();
    // With true the unlock also adds 15 levels, 4 to 19, and sends a single level message, unlike
    // AddExp with its one for each level. The premium message comes first.
    Season().UnlockPremiun(true);
    EXPECT_EQ(Season().Lv(), 19);
    EXPECT_TRUE(Season().IsPremium());
    EXPECT_EQ(sent, (std::vector<SendType>{SendType::SeasonPremiumChange, SendType::SeasonLvChange}));
}

TEST_F(SeasonModelTest, ProgressCountsInMemoryUntilTheFrameCommitsAndCompletesOnce) {
    At(3600);
    StartSeasonGame();
    // Both season rows are drawn; take the one no other slot counts.
    int at = Slot(Type::Season, 1).ChallengeID() == 32 ? 1 : 2;
    // Despite its name this refers to a season slot, the one holding row 32.
    SeasonChallengeInfo& daily = Slot(Type::Season, at);
    const std::string key = "SEASON_CHALLENGE_CUR_VALUE_Season_" + std::to_string(at);
    ASSERT_EQ(daily.ChallengeID(), 32);
    Target target = Target::ClickRandomEgg;
    // Amounts may be fractions: two halves add up to one whole step, and a half is exact in
    // binary, so the comparison with 1 is exact.
    Progress(target, 0.5);
    Progress(target, 0.5);
    EXPECT_EQ(daily.CurValue(), 1);
    EXPECT_EQ(LocalSave::GetString(key, ""), "0") << "not written before the frame ends";
    // One frame with no time passing: the frame itself writes the value, not elapsed play.
    Tick(1, 0.0);
    EXPECT_EQ(LocalSave::GetString(key, ""), "1");

    Watch(SendType::SeasonChallengeStateChange);
    // The slot stands at 1 and gets its full target of 2 on top, so it completes at 3. The
    // overshoot is kept, not cut back to the target, and the further step below adds nothing.
    Progress(target, daily.refChallenge->TargetCount);
    EXPECT_EQ(daily.State(), SeasonChallengeState::Complete);
    EXPECT_EQ(Count(SendType::SeasonChallengeStateChange), 1);
    Progress(target);
    EXPECT_EQ(daily.CurValue(), 1 + daily.refChallenge->TargetCount) << "a complete slot stops counting";
    EXPECT_TRUE(Season().CheckChallengeComplete());

    // Read before collecting; the second Collect further down must leave the total at this one
    // reward.
    int reward = daily.GetReward();
    daily.Collect();
    EXPECT_EQ(daily.State(), SeasonChallengeState::GetReward);
    EXPECT_EQ(Season().TotalExp(), reward);
    daily.Collect();
    EXPECT_EQ(Season().TotalExp(), reward) << "collected once";
}

TEST_F(SeasonModelTest, ACompleteSlotsExpIsLostAtTheDailyRolloverAndTheSeasonReset) {
    At(3600);
    StartSeasonGame();
    SeasonChallengeInfo& farm = Slot(Type::Daily, 1);
    Progress(Target::EnterFarm);
    ASSERT_EQ(farm.State(), SeasonChallengeState::Complete);
    SeasonChallengeInfo& weekly = Slot(Type::Weekly, 1);
    // Fills the weekly target of 50 in one message. Neither finished slot is collected, so the
    // total exp is still 0 and any exp found later would have been paid without a Collect.
    Progress(Target::GetProduct, 50);
    ASSERT_EQ(weekly.State(), SeasonChallengeState::Complete);

    At(kDay + 60);
    // The rollover reuses the slot objects, so farm and weekly remain valid here; only a restart
    // calls for new references.
    Season().CheckDailyChallenge(false);
    EXPECT_EQ(farm.State(), SeasonChallengeState::Idle);
    EXPECT_EQ(farm.CurValue(), 0);
    EXPECT_EQ(Season().TotalExp(), 0);
    EXPECT_EQ(weekly.State(), SeasonChallengeState::Complete) << "the weekly slot lasts the season";

    At(10 * kDay);
    Season().CheckSeasonTime();
    EXPECT_FALSE(weekly.HasChallenge());
    EXPECT_EQ(weekly.State(), SeasonChallengeState::Idle);
    EXPECT_EQ(Season().TotalExp(), 0);
    EXPECT_FALSE(Season().CheckWeeklyChallengeComplete());
}

TEST_F(SeasonModelTest, ASlotWhoseRowIsGoneStartsItsNextChallengeFresh) {
    At(3600);
    StartSeasonGame();
    // Writes a slot straight into the save with an id found in no row. Its value of 70 is beyond
    // row 21's target of 50 and its state says collected, so if either were carried over, the new
    // challenge would start out finished.
    LocalSave::SetInt("SEASON_CHALLENGE_ID_Weekly_1", 999);
    LocalSave::SetString("SEASON_CHALLENGE_CUR_VALUE_Weekly_1", "70");
    LocalSave::SetInt("SEASON_CHALLENGE_STATE_Weekly_1", static_cast<int>(SeasonChallengeState::GetReward));
    RestartSeason();
    SeasonChallengeInfo& weekly = Slot(Type::Weekly, 1);
    EXPECT_EQ(weekly.ChallengeID(), 21);
    EXPECT_EQ(weekly.CurValue(), 0);
    EXPECT_EQ(weekly.State(), SeasonChallengeState::Idle);
}

TEST_F(SeasonModelTest, EveryStoredKeyReadsBackAfterARestart) {
    At(3600);
    StartSeasonGame();
    Season().AddExp(7);
    Season().UnlockPremiun(false);
    Progress(Target::GetProduct, 3);
    // Takes both sides of the first row but only the extra side of the second, giving states 3 and
    // 2. The second row needs level 2 while the season is at level 1: Collect does not test the
    // level, so callers must use CanGet first.
    Season().rewardList[0]->Collect(false, nullptr);
    Season().rewardList[0]->Collect(true, nullptr);
    Season().rewardList[1]->Collect(true, nullptr);
    Season().RefreshRank();

    struct Snapshot {
        int lv, exp, total, rank, players;
        int64_t start, daily;
        bool premium;
        std::vector<int> ids, states, rewards, ranks, rankExp;
        std::vector<double> values;
        std::vector<std::string> names;
        // The defaulted comparison covers each field, so a field added to the struct is compared
        // without further code.
        bool operator==(const Snapshot&) const = default;
    };
    auto snap = [] {
        // Fetched on each call, because the restart between the two snapshots replaces the
        // manager.
        SeasonMgr& s = Season();
        Snapshot out;
        out.lv = s.Lv();
        out.exp = s.Exp();
        out.total = s.TotalExp();
        out.rank = s.Rank();
        out.players = s.PlayerCount();
        out.start = s.StartTime();
        out.daily = s.DailyTime();
        out.premium = s.IsPremium();
        for (const auto& entry : s.challengeInfoDic)
            for (const auto& slot : entry.second) {
                out.ids.push_back(slot->ChallengeID());
                out.states.push_back(static_cast<int>(slot->State()));
                out.values.push_back(slot->CurValue());
            }
        for (const auto& reward : s.rewardList) out.rewards.push_back(static_cast<int>(reward->State()));
        for (const auto& row : s.rankInfoList) {
            out.ranks.push_back(row->Rank());
            out.rankExp.push_back(row->Exp());
            out.names.push_back(row->Name());
        }
        return out;
    };
    Snapshot before = snap();
    // Pins the state before the restart; otherwise two equally empty snapshots would also compare
    // equal.
    EXPECT_EQ(before.rewards, (std::vector<int>{3, 2, 0, 0}));
    RestartSeason();
    EXPECT_TRUE(snap() == before);
    EXPECT_EQ(Season().Lv(), 1);
    EXPECT_EQ(Season().Exp(), 2);
}

TEST_F(SeasonModelTest, TheRewardTrackOpensByLevelAndGrantsEachSideOnce) {
    At(3600);
    StartSeasonGame();
    SeasonRewardInfo& first = *Season().rewardList[0];
    EXPECT_FALSE(first.CanGet(false));
    EXPECT_FALSE(Season().CheckCanCollectReward());
    Season().AddExp(5);
    EXPECT_TRUE(first.CanGet(false));
    // True although premium was not unlocked: CanGet tests the level and the state of the side, so
    // a caller must check IsPremium itself.
    EXPECT_TRUE(first.CanGet(true)) << "the flag is the caller's test";
    EXPECT_TRUE(Season().CheckCanCollectReward());

    Factories().secondIncome = 12.5;
    double cash = Wallet().Gold();
    int calls = 0;
    first.Collect(false, [&] { ++calls; });
    // A Coin reward is a number of seconds of income: 60 × 12.5 = 750.
    EXPECT_DOUBLE_EQ(Wallet().Gold() - cash, 750);
    EXPECT_EQ(first.State(), SeasonRewardState::GetReward);
    // The second call must not run its callback either, so a caller cannot treat the callback as
    // certain to come.
    first.Collect(false, [&] { ++calls; });
    EXPECT_EQ(calls, 1) << "a second free collection grants nothing";
    double diamonds = Wallet().Diamond();
    first.Collect(true, nullptr);
    EXPECT_EQ(first.State(), SeasonRewardState::AllCollected);
    EXPECT_DOUBLE_EQ(Wallet().Diamond() - diamonds, 20);
    // The first row is used up and the others need level 2 or more, so nothing is left to collect
    // at level 1.
    EXPECT_FALSE(Season().CheckCanCollectReward());
    EXPECT_EQ(SeasonMgr::GetIconStr(RewardType::Chest, 2, false), "chest_02");
    EXPECT_EQ(SeasonMgr::GetIconStr(RewardType::Coin, 60, true), "coin_time2");
}

TEST_F(SeasonModelTest, TheSeasonIsOffWithoutAPurchaseModeButExpStillSaves) {
    IAPManager::iapType = IAPType::None;
    At(3600);
    StartGame();
    Factory(1).SetFactoryStep(1);
    RestartSeason();
    // The gate is open and the game restarted, so the missing purchase mode alone keeps the season
    // from starting.
    EXPECT_TRUE(Season().rewardList.empty());
    EXPECT_EQ(Season().StartTime(), 0);
    Season().SetLv(3);
    Season().AddExp(12);
    // Read from the save with no frame in between: AddExp stores level, exp and total itself,
    // unlike challenge progress, which waits for the frame.
    EXPECT_EQ(LocalSave::GetInt("SEASON_LV", 0), 5);
    EXPECT_EQ(LocalSave::GetInt("SEASON_EXP", 0), 2);
    EXPECT_EQ(LocalSave::GetInt("SEASON_TOTAL_EXP", 0), 12);
}
