/*
 * Gives season tests a small, fully known world: hand-written challenge and reward tables, a
 * settable UTC clock, and recorders for bus messages and error lines. SetUp prepares the mode and
 * tables but starts no game, so a test sets the clock with At first and then calls StartSeasonGame
 * or StartGame. RestartSeason saves, drops the managers and starts again on the same save, which
 * is how tests reach start-up draws and check persistence.
 */
#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/bus/Send.h"
#include "framework/refdata/RefDataMgr.h"
#include "framework/refdata/RefSeasonChallenge.h"
#include "framework/refdata/RefSeasonReward.h"
#include "framework/save/LocalSave.h"
#include "live/season/SeasonMgr.h"
#include "platform/iap/IAPManager.h"
#include "../economy/EconomyFixture.h"

// Small season tables: five daily rows (one a farm visit), one weekly and two season rows; a
// track of four rows up to level 4.
struct SeasonTables {
    static constexpr int64_t kDay = 86400;
    // 00:00 UTC of the day the fake clock starts on.
    static constexpr int64_t kDay0 = 1'799'971'200;

    // The loader expects a description line, then the column names, then tab-separated rows; each
    // row brings its own line break.
    static std::string Text(const std::string& columns, const std::string& rows) { return "desc\n" + columns + "\n" + rows; }
    // Only the challenge rows can be swapped, which lets a test leave a whole type without rows.
    // The reward track stays the same.
    static void LoadSeasonTables(const std::string& challenges = kChallenges) {
        auto& data = RefDataMgr::Instance();
        data.LoadTableText<RefSeasonChallenge>(
            Text("Index\tChallengeType\tChallengeTarget\tDesc\tTargetCount\tRewardValue", challenges));
        data.LoadTableText<RefSeasonReward>(Text("Index\tTargetLv\tReward\tRewardValue\tExtraReward\tExtraRewardValue",
                                                  "1\t1\tCoin\t60\tDiamond\t20\n"
                                                  "2\t2\tDiamond\t10\tResearchCoin\t50\n"
                                                  "3\t3\tResearchCoin\t30\tDiamond\t30\n"
                                                  "4\t4\tDiamond\t5\tCoin\t120\n"));
    }
    // Row 32 is the only one counting ClickRandomEgg and row 5 the only one counting EnterFarm, so
    // a test can move one slot alone. GetProduct is shared by rows 1, 4's neighbours aside, 21 and
    // 31, and moves several slots at once.
    static inline const std::string kChallenges =
        "1\tDaily\tGetProduct\tMake 10 products\t10\t3\n"
        "2\tDaily\tWatchAD\tWatch 2 videos\t2\t3\n"
        "3\tDaily\tPlayTime\tPlay for 10 minutes\t10\t3\n"
        "4\tDaily\tGetGoldProduct\tSell 1 golden product\t1\t3\n"
        "5\tDaily\tEnterFarm\tVisit the farm\t1\t2\n"
        "21\tWeekly\tGetProduct\tMake 50 products\t50\t5\n"
        "31\tSeason\tGetProduct\tMake 100 products\t100\t15\n"
        "32\tSeason\tClickRandomEgg\tOpen 2 rainbow eggs\t2\t15\n";
};

// The small economy in a purchase mode that shows the season, a fake UTC clock and the small
// season tables. Bus messages and error lines are recorded.
class SeasonFixture : public EconomyFixture, protected SeasonTables {
protected:
    using SeasonTables::kDay;
    using SeasonTables::kDay0;

    void SetUp() override {
        EconomyFixture::SetUp();
        // Set before any game starts: with mode None the season builds no reward list.
        IAPManager::iapType = IAPType::Video;
        LoadSeasonTables();
        logId = eng::Log::Subscribe([this](eng::LogLevel level, const std::string& text) {
            if (level == eng::LogLevel::Error) errors.push_back(text);
        });
    }
    void TearDown() override {
        eng::Log::Unsubscribe(logId);
        // Unregistering needs a callback with the same owner and key as the registered one;
        // Recorder rebuilds it. The mode is static and would leak into later tests if it were not
        // put back.
        for (SendType type : watched) Send::UnregisterMsg(type, Recorder(type));
        IAPManager::iapType = IAPType::None;
        EconomyFixture::TearDown();
    }

    // Sets the clock to a moment counted from 00:00 UTC of day 0.
    void At(int64_t secondsFromDay0) { wall->Set(static_cast<double>(kDay0 + secondsFromDay0)); }
    // Opens the season gate (factory 1 stepped up) and starts the game.
    void StartSeasonGame() {
        StartGame();
        Factory(1).SetFactoryStep(1);
        // Opening the gate during play draws no challenges, so a second start is needed to fill
        // the slots.
        RestartSeason();
    }
    void RestartSeason(const std::string& challenges = kChallenges) {
        for (SendType type : watched) Send::UnregisterMsg(type, Recorder(type));
        // Saving comes before the reset, which would otherwise discard progress still held in
        // memory. References to the season or its slots taken earlier must be fetched again
        // afterwards.
        SaveOnFocusLoss();
        SingletonRegistry::ResetAll();
        LoadTables();
        LoadSeasonTables(challenges);
        StartGame();
        // Recorders return only after the start, so start-up messages do not enter the record.
        for (SendType type : watched) Send::RegisterMsg(type, Recorder(type));
    }

    void Watch(SendType type) {
        watched.push_back(type);
        Send::RegisterMsg(type, Recorder(type));
    }
    BroadcastCallBack Recorder(SendType type) {
        // The address of the type's element serves as the callback's key, so a type's value must
        // stay below 200, the size of keys. The contents are never used.
        return BroadcastCallBack(this, &keys[static_cast<int>(type)], [this, type](const Payload&) { sent.push_back(type); });
    }
    int Count(SendType type) const { return static_cast<int>(std::count(sent.begin(), sent.end(), type)); }

    static SeasonMgr& Season() { return SeasonMgr::Instance(); }
    static SeasonChallengeInfo& Slot(SeasonChallengeType type, int index) {
        // Slots are numbered from 1 as in the save keys; slot 1 is element 0, and 0 is not a valid
        // index.
        return *SeasonMgr::Instance().Slots(type)[static_cast<size_t>(index - 1)];
    }
    static void Progress(SeasonChallengeTarget target, double amount = 1.0) {
        Send::SendMsg(SendType::AddSeasonChallengeValue, {target, amount});
    }

    std::vector<SendType> watched;
    std::vector<SendType> sent;
    std::vector<std::string> errors;
    char keys[200]{};
    int logId = 0;
};
