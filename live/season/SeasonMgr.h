/*
 * Keeps the whole state of the season pass in one singleton: level, exp, dates, premium flag,
 * reward rows, challenge slots and leaderboard rows. Panels and row objects read it through the
 * getters and the public lists. The row objects are owned here through unique_ptr, so pointers
 * taken from rewardList or returned by Slots are borrowed and must not outlive their entries.
 */
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/bus/BroadcastCallBack.h"
#include "framework/core/Singleton.h"
#include "framework/refdata/RewardType.h"
#include "live/season/SeasonChallengeInfo.h"
#include "live/season/SeasonRankInfo.h"
#include "live/season/SeasonRewardInfo.h"

namespace eng {
class Runtime;
}

// The season pass: a ten-day UTC cycle of challenges, exp, levels, a reward track and a
// simulated leaderboard. Runs only in the purchase modes that sell it.
class SeasonMgr : public Singleton<SeasonMgr> {
public:
    static constexpr int SeasonDay = 10;
    // SeasonRewardPanel prints this number on the pro offer, as "Season Lv +15".
    static constexpr int PremiumProLv = 15;
    // 24 * 60 * 60, so SeasonDay days span 864000 seconds.
    static constexpr int64_t DaySeconds = 86400;

    ~SeasonMgr() override;

    static bool IsEnable();
    static bool IsNewFeatureEnable();

    void Init();
    void StartSeason();
    void CheckSeasonTime();
    void CheckDailyChallenge(bool isInit);
    void Reset();

    int Lv() const { return m_lv; }
    void SetLv(int value);
    int Exp() const { return m_exp; }
    // Raises levels for every MaxExp; one exp message per change.
    void SetExp(int value);
    int TotalExp() const { return m_totalExp; }
    void SetTotalExp(int value);
    int64_t StartTime() const { return m_startTime; }
    void SetStartTime(int64_t value);
    int64_t DailyTime() const { return m_dailyTime; }
    void SetDailyTime(int64_t value);
    bool IsPremium() const { return m_isPremium; }
    void SetIsPremium(bool value);
    int Rank() const { return m_rank; }
    void SetRank(int value);
    int PlayerCount() const { return m_playerCount; }
    void SetPlayerCount(int value);

    void AddExp(int exp);
    // The cost of a level is a flat 5 exp whatever the current level, the same as the field's
    // initial value.
    void CheckMaxExp() { MaxExp = 5; }
    // MaxLv starts at 0, so this is already true at level 0 until MaxLv has been filled in.
    bool IsMax() const { return m_lv >= MaxLv; }
    float GetExpProgress() const;
    std::string GetSeasonTime();
    void UnlockPremiun(bool isPro);

    // Challenges.
    void RefreshChallenge(SeasonChallengeType type);
    void ResetChallenge(SeasonChallengeType type);
    void AddValue(SeasonChallengeTarget target, double value);
    bool CheckChallengeComplete() const;
    bool CheckWeeklyChallengeComplete() const;
    std::vector<SeasonChallengeInfo*> Slots(SeasonChallengeType type) const;
    // Writes counted progress; runs with each frame's commit.
    void WriteChallengeValues();

    // Reward track.
    bool CheckCanCollectReward() const;
    // Gives the sprite name that the tip panel loads from "UI".
    static std::string GetIconStr(RewardType type, int value, bool isExtra);

    // Ranking.
    void CheckTotalExp();
    void RefreshRank();

    // Whole UTC days from one stamp to the UTC date of another, truncated.
    static int64_t DaysBetween(int64_t from, int64_t to);
    static int64_t UtcDate(int64_t stamp);
    static int64_t Now();

    int MaxExp = 5;
    int MaxLv = 0;
    // SeasonRewardPanel copies raw pointers out of this list on each OnPreOpen, so the rows have
    // to outlive that use.
    std::vector<std::unique_ptr<SeasonRewardInfo>> rewardList;
    // A vector of pairs keeps the written order Daily, Season, Weekly, where a std::map would sort
    // by enum value; finding a type takes a scan. The counts add up to 7.
    std::vector<std::pair<SeasonChallengeType, int>> maxChallengeCountDic{
        {SeasonChallengeType::Daily, 4}, {SeasonChallengeType::Season, 2}, {SeasonChallengeType::Weekly, 1}};
    const RefSeasonChallenge* refChallengeFarm = nullptr;
    std::map<SeasonChallengeType, std::vector<const RefSeasonChallenge*>> refDic;
    std::vector<std::pair<SeasonChallengeType, std::vector<std::unique_ptr<SeasonChallengeInfo>>>> challengeInfoDic;
    int showRankCount = 5;
    std::vector<std::unique_ptr<SeasonRankInfo>> rankInfoList;
    // The sign picks the arrow in SeasonRankView: above 0 is up, below 0 is down, and 0 hides the
    // change text.
    int rankChange = 0;
    bool firstDay = false;
    int64_t timeSpan = 0;
    int totalSeasonCanGetExp = 0;

private:
    void InitMsg();
    void OnAddSeasonChallengeValue(const Payload& payload);
    void OnFloorUnlock(const Payload& payload);
    int SlotCount(SeasonChallengeType type) const;

    int m_lv = 0;
    int m_exp = 0;
    int m_totalExp = 0;
    int64_t m_startTime = 0;
    int64_t m_dailyTime = 0;
    bool m_isPremium = false;
    int m_rank = 0;
    int m_playerCount = 0;

    bool subscribed = false;
    eng::Runtime* hookRuntime = nullptr;
    int writeHook = 0;
};
