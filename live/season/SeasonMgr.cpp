/*
 * Runs the season: its clock, level and exp, challenge slots, reward track and a leaderboard made
 * up around the player. Init loads the saved counters, builds rewards and slots, then starts,
 * expires or refills the season before it subscribes to messages. Progress arrives as
 * AddSeasonChallengeValue, goes to the slots, and comes back as exp when a challenge is collected.
 * The counters' setters save at once, while slot progress is written at the end of the frame. An
 * m_startTime of 0 means that no season is running.
 */
#include "live/season/SeasonMgr.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "economy/FactoryInfo.h"
#include "economy/FactoryMgr.h"
#include "economy/FloorInfo.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "framework/bus/PayloadRead.h"
#include "framework/bus/Send.h"
#include "framework/refdata/RefManagerCard.h"
#include "framework/save/LocalSave.h"
#include "framework/util/TimeMgr.h"
#include "live/season/RandomName.h"
#include "platform/ads/TavoAdMgr.h"
#include "platform/iap/IAPManager.h"

namespace {
constexpr const char* kLvKey = "SEASON_LV";
constexpr const char* kExpKey = "SEASON_EXP";
constexpr const char* kTotalExpKey = "SEASON_TOTAL_EXP";
constexpr const char* kStartTimeKey = "SEASON_START_TIME";
constexpr const char* kDailyTimeKey = "SEASON_DAILY_TIME";
constexpr const char* kPremiumKey = "SEASON_PREMIUM";
constexpr const char* kRankKey = "SEASON_RANK";
constexpr const char* kPlayerCountKey = "SEASON_PLAYER_COUNT";
}  // namespace

// Pending progress is written and the hook removed just while the runtime that holds the hook is
// still current; without that check a stale pointer could be used.
SeasonMgr::~SeasonMgr() {
    if (!hookRuntime || eng::Runtime::TryCurrent() != hookRuntime) return;
    WriteChallengeValues();
    hookRuntime->RemoveFrameHook(writeHook);
}

bool SeasonMgr::IsEnable() { return IAPManager::iapType != IAPType::None; }

bool SeasonMgr::IsNewFeatureEnable() {
    FactoryInfo* factory = FactoryMgr::Instance().GetInfo(1);
    if (!factory) return false;
    if (factory->FactoryStep() > 0) return true;
    FloorInfo* floor = factory->GetFloorInfo(8);
    return floor && floor->Lv() > 0;
}

int64_t SeasonMgr::Now() { return TimeMgr::Instance().GetTimeStamp(); }

int64_t SeasonMgr::UtcDate(int64_t stamp) {
    // The second modulo keeps the remainder from going negative for stamps before 1970. With days
    // of 86400 seconds, 90000 gives 86400 and -1 gives -86400.
    int64_t rest = ((stamp % DaySeconds) + DaySeconds) % DaySeconds;
    return stamp - rest;
}

// Just the end is cut to midnight. From a midnight this counts calendar days, but from noon it
// gives 0 for the whole next day and 1 on the day after.
int64_t SeasonMgr::DaysBetween(int64_t from, int64_t to) { return (UtcDate(to) - from) / DaySeconds; }

// ---- life cycle and clock ----

void SeasonMgr::Init() {
    if (!IsEnable()) return;
    m_lv = LocalSave::GetInt(kLvKey, 0);
    m_exp = LocalSave::GetInt(kExpKey, 0);
    m_totalExp = LocalSave::GetInt(kTotalExpKey, 0);
    m_startTime = LocalSave::GetLong(kStartTimeKey, 0);
    m_dailyTime = LocalSave::GetLong(kDailyTimeKey, 0);
    m_isPremium = LocalSave::GetBool(kPremiumKey, false);
    m_rank = LocalSave::GetInt(kRankKey, 0);
    m_playerCount = LocalSave::GetInt(kPlayerCountKey, 0);

    for (const RefSeasonReward* row : RefSeasonReward::GetList()) {
        rewardList.push_back(std::make_unique<SeasonRewardInfo>(row));
        // Ends up as the target level of the last row, so the highest level must come last in the
        // table.
        MaxLv = row->TargetLv;
    }
    for (const auto& [type, count] : maxChallengeCountDic) {
        auto& slots = challengeInfoDic.emplace_back(type, std::vector<std::unique_ptr<SeasonChallengeInfo>>{}).second;
        for (int i = 1; i <= count; ++i) slots.push_back(std::make_unique<SeasonChallengeInfo>(type, i));
    }
    for (const RefSeasonChallenge* row : RefSeasonChallenge::GetList()) {
        auto& pool = refDic[row->ChallengeType];
        // Kept out of the pool, so a random draw cannot pick it; RefreshChallenge hands it out
        // while firstDay is set.
        if (row->ChallengeTarget == SeasonChallengeTarget::EnterFarm) refChallengeFarm = row;
        else pool.push_back(row);
    }

    // The order matters: a season has to exist before its age is checked, and expired or outdated
    // slots must be emptied before the loop below fills them.
    StartSeason();
    CheckSeasonTime();
    CheckDailyChallenge(true);
    // Nothing is drawn before the season has started: a season started during play draws
    // its challenges at the next start-up.
    if (m_startTime > 0)
        for (const auto& entry : challengeInfoDic) RefreshChallenge(entry.first);
    CheckMaxExp();
    CheckTotalExp();
    for (int i = 0; i < showRankCount; ++i) rankInfoList.push_back(std::make_unique<SeasonRankInfo>(i));
    if (m_startTime > 0) RefreshRank();
    InitMsg();
}

void SeasonMgr::InitMsg() {
    if (subscribed) return;
    subscribed = true;
    Send::RegisterMsg(SendType::AddSeasonChallengeValue,
                      BroadcastCallBack::Of<&SeasonMgr::OnAddSeasonChallengeValue>(this));
    Send::RegisterMsg(SendType::FloorUnlock, BroadcastCallBack::Of<&SeasonMgr::OnFloorUnlock>(this));
    hookRuntime = &eng::Runtime::Current();
    writeHook = hookRuntime->AddFrameHook(eng::Runtime::Phase::EndOfFrame, [this] { WriteChallengeValues(); });
}

// Runs at start-up and on each floor unlock; stamps already set are kept, so a running season is
// not restarted.
void SeasonMgr::StartSeason() {
    if (!IsNewFeatureEnable()) return;
    int64_t now = Now();
    if (m_startTime <= 0) SetStartTime(UtcDate(now));
    if (m_dailyTime <= 0) {
        // Set a day back so that the next midnight already counts as a day in DaysBetween. Started
        // at noon, the result is 0 today and 1 tomorrow.
        SetDailyTime(now - DaySeconds);
        firstDay = true;
    }
}

void SeasonMgr::CheckSeasonTime() {
    if (!IsEnable() || m_startTime <= 0) return;
    if (DaysBetween(m_startTime, Now()) >= SeasonDay) Reset();
}

// Empties every slot without drawing new challenges; at start-up Init does that afterwards. A
// player count of 0 makes RefreshRank draw a new one. The saved rank stays.
void SeasonMgr::Reset() {
    int64_t now = Now();
    SetLv(0);
    SetExp(0);
    SetTotalExp(0);
    SetPlayerCount(0);
    CheckMaxExp();
    SetStartTime(UtcDate(now));
    SetDailyTime(now - DaySeconds);
    firstDay = true;
    SetIsPremium(false);
    for (auto& reward : rewardList) reward->SetState(SeasonRewardState::Idle);
    for (const auto& entry : challengeInfoDic) ResetChallenge(entry.first);
}

void SeasonMgr::CheckDailyChallenge(bool isInit) {
    if (m_startTime <= 0) return;
    int64_t now = Now();
    if (DaysBetween(m_dailyTime, now) < 1) return;
    SetDailyTime(UtcDate(now));
    // Also drops a completed challenge whose reward was not collected. At start-up Init fills the
    // slots itself, so the draw below is skipped.
    ResetChallenge(SeasonChallengeType::Daily);
    if (!isInit) RefreshChallenge(SeasonChallengeType::Daily);
}

// ---- counters ----

void SeasonMgr::SetLv(int value) {
    m_lv = value;
    LocalSave::SetInt(kLvKey, value);
    CheckMaxExp();
    Send::SendMsg(SendType::SeasonLvChange);
}

// Carries exp over into levels: with MaxExp at 100, 125 becomes one level and 25 exp. MaxExp is
// read anew in each round because SetLv calls CheckMaxExp, and it must be above 0 for the loop to
// end.
void SeasonMgr::SetExp(int value) {
    while (value >= MaxExp) {
        value -= MaxExp;
        // Stored before SetLv sends its message, so listeners can read the reduced exp.
        m_exp = value;
        SetLv(m_lv + 1);
        TavoAdMgr::Instance().TrackEvent("SeasonLv:" + std::to_string(m_lv));
    }
    m_exp = value;
    LocalSave::SetInt(kExpKey, value);
    Send::SendMsg(SendType::SeasonExpChange);
}

void SeasonMgr::SetTotalExp(int value) {
    m_totalExp = value;
    LocalSave::SetInt(kTotalExpKey, value);
}

void SeasonMgr::SetStartTime(int64_t value) {
    m_startTime = value;
    LocalSave::SetLong(kStartTimeKey, value);
}

void SeasonMgr::SetDailyTime(int64_t value) {
    m_dailyTime = value;
    LocalSave::SetLong(kDailyTimeKey, value);
}

void SeasonMgr::SetIsPremium(bool value) {
    m_isPremium = value;
    LocalSave::SetBool(kPremiumKey, value);
    Send::SendMsg(SendType::SeasonPremiumChange);
}

void SeasonMgr::SetRank(int value) {
    m_rank = value;
    LocalSave::SetInt(kRankKey, value);
}

void SeasonMgr::SetPlayerCount(int value) {
    m_playerCount = value;
    LocalSave::SetInt(kPlayerCountKey, value);
}

// The level exp wraps at each level, while the total keeps the full sum and drives the rank.
void SeasonMgr::AddExp(int exp) {
    SetExp(m_exp + exp);
    SetTotalExp(m_totalExp + exp);
}

float SeasonMgr::GetExpProgress() const {
    return IsMax() ? 1.0f : static_cast<float>(m_exp) / static_cast<float>(MaxExp);
}

// Gives days and hours, or a clock once less than a day is left: 190800 seconds read "2d 5h" and
// 3725 read "01:02:05".
std::string SeasonMgr::GetSeasonTime() {
    timeSpan = UtcDate(m_startTime) + SeasonDay * DaySeconds - Now();
    int64_t days = timeSpan / DaySeconds;
    // Past the end the remainder is negative; the absolute value keeps a minus sign out of the
    // text.
    int64_t rest = std::llabs(timeSpan % DaySeconds);
    char text[32];
    if (days > 0) std::snprintf(text, sizeof text, "%lldd %lldh", static_cast<long long>(days), static_cast<long long>(rest / 3600));
    else
        std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(rest / 3600),
                      static_cast<long long>(rest / 60 % 60), static_cast<long long>(rest % 60));
    return text;
}

void SeasonMgr::UnlockPremiun(bool isPro) {
    SetIsPremium(true);
    if (isPro) SetLv(m_lv + PremiumProLv);
}

// ---- challenges ----

int SeasonMgr::SlotCount(SeasonChallengeType type) const {
    for (const auto& [t, count] : maxChallengeCountDic)
        if (t == type) return count;
    return 0;
}

std::vector<SeasonChallengeInfo*> SeasonMgr::Slots(SeasonChallengeType type) const {
    std::vector<SeasonChallengeInfo*> out;
    for (const auto& [t, slots] : challengeInfoDic)
        if (t == type)
            for (const auto& slot : slots) out.push_back(slot.get());
    return out;
}

// Fills the empty slots and leaves held challenges alone, so a repeated call does not replace
// them.
void SeasonMgr::RefreshChallenge(SeasonChallengeType type) {
    auto pool = refDic.find(type);
    if (pool == refDic.end()) {
        eng::Log::Error("SeasonMgr: the challenge table has no " + EnumName(type) + " row; its slots stay empty");
        return;
    }
    // A copy, so that rows can be struck off without shrinking the pool for later draws.
    std::vector<const RefSeasonChallenge*> rows = pool->second;
    std::vector<SeasonChallengeInfo*> empty;
    for (SeasonChallengeInfo* slot : Slots(type)) {
        // A challenge already held in another slot must not be drawn twice.
        if (slot->HasChallenge()) std::erase(rows, slot->refChallenge);
        else empty.push_back(slot);
    }
    auto next = empty.begin();
    if (type == SeasonChallengeType::Daily && firstDay && refChallengeFarm && next != empty.end()) {
        firstDay = false;
        (*next)->Reset();
        (*next)->SetData(refChallengeFarm);
        ++next;
    }
    // With fewer rows than empty slots, the last slots stay empty.
    for (; next != empty.end() && !rows.empty(); ++next) {
        int at = eng::Runtime::Current().random().Range(0, static_cast<int>(rows.size()));
        // A slot whose stored row is gone may still hold its old progress and state.
        (*next)->Reset();
        (*next)->SetData(rows[static_cast<size_t>(at)]);
        rows.erase(rows.begin() + at);
    }
    Send::SendMsg(SendType::SeasonChallengeStateChange);
}

void SeasonMgr::ResetChallenge(SeasonChallengeType type) {
    for (SeasonChallengeInfo* slot : Slots(type)) slot->Reset();
}

void SeasonMgr::AddValue(SeasonChallengeTarget target, double value) {
    for (const auto& entry : challengeInfoDic)
        for (const auto& slot : entry.second) slot->AddValue(target, value);
}

void SeasonMgr::WriteChallengeValues() {
    for (const auto& entry : challengeInfoDic)
        for (const auto& slot : entry.second) slot->WriteValue();
}

bool SeasonMgr::CheckChallengeComplete() const {
    for (const auto& [type, slots] : challengeInfoDic) {
        // Weekly challenges have their own check and red dot on the contest page.
        if (type == SeasonChallengeType::Weekly) continue;
        for (const auto& slot : slots)
            if (slot->State() == SeasonChallengeState::Complete) return true;
    }
    return false;
}

bool SeasonMgr::CheckWeeklyChallengeComplete() const {
    for (SeasonChallengeInfo* slot : Slots(SeasonChallengeType::Weekly))
        if (slot->State() == SeasonChallengeState::Complete) return true;
    return false;
}

void SeasonMgr::OnAddSeasonChallengeValue(const Payload& payload) {
    if (m_startTime <= 0) return;
    SeasonChallengeTarget target{};
    double amount = 0;
    if (!ReadPayload(payload, 0, target, "AddSeasonChallengeValue") ||
        !ReadPayload(payload, 1, amount, "AddSeasonChallengeValue"))
        return;
    AddValue(target, amount);
}

void SeasonMgr::OnFloorUnlock(const Payload&) { StartSeason(); }

// ---- reward track ----

bool SeasonMgr::CheckCanCollectReward() const {
    // An open premium reward counts just while the pass is held.
    for (const auto& reward : rewardList)
        if (reward->CanGet(false) || (m_isPremium && reward->CanGet(true))) return true;
    return false;
}

std::string SeasonMgr::GetIconStr(RewardType type, int value, bool isExtra) {
    switch (type) {
        case RewardType::Coin: return isExtra ? "coin_time2" : "coin_time1";
        case RewardType::Diamond: return "diamond_11";
        case RewardType::ResearchCoin: return "coinResearch@2x";
        case RewardType::FreeSpin: return "spinIcon";
        case RewardType::ManagerCard: {
            const RefManagerCard* card = RefManagerCard::GetRef(value);
            return card ? "charIcon/" + card->IconStr : "diamond_11";
        }
        case RewardType::ManagerCardPiece: return "ceoCard";
        case RewardType::Chest: {
            char name[24];
            // Pads to two digits, so 3 gives chest_03.
            std::snprintf(name, sizeof name, "chest_%02d", value);
            return name;
        }
        case RewardType::SpeedUp: return "energy";
        case RewardType::AutoCollect: return "Bonus_5B";
        case RewardType::Chicken: return "seasonAnimal_01";
        case RewardType::Cow: return "seasonAnimal_02";
        case RewardType::Sheep: return "seasonAnimal_03";
        default: return "";
    }
}

// ---- ranking ----

void SeasonMgr::CheckTotalExp() {
    // Rounded up, so 30 days count as 5 weeks. Four daily, one weekly and two season slots would
    // then make 360 + 25 + 30 = 415.
    int weeks = (SeasonDay + 6) / 7;
    totalSeasonCanGetExp = SlotCount(SeasonChallengeType::Daily) * SeasonDay * 3 +
                           SlotCount(SeasonChallengeType::Weekly) * weeks * 5 +
                           SlotCount(SeasonChallengeType::Season) * 15;
}

void SeasonMgr::RefreshRank() {
    eng::Random& random = eng::Runtime::Current().random();
    if (m_playerCount == 0) SetPlayerCount(random.Range(10000, 15000));
    int days = static_cast<int>(DaysBetween(m_startTime, Now()));
    // Exp needed per tenth of the field, growing with each season day. With a total of 415 over 30
    // days it is (13 + 30) * 10 / 10 = 43 on the tenth day.
    float step = static_cast<float>((totalSeasonCanGetExp / SeasonDay + 30) * (days + 1)) / 10.0f;
    int tier = std::min(static_cast<int>(static_cast<float>(m_totalExp) / step), 10);
    // At step 43, 86 exp and 12000 players the tier is 2 and the base 8 * 1200 = 9600. A full step
    // is still left, so the rank is 9643. At tier 10 the base is held at 1, so the rank does not
    // reach 0.
    int base = std::max((10 - tier) * (m_playerCount / 10), 1);
    float left = std::clamp(1.0f - std::fmod(static_cast<float>(m_totalExp), step) / step, 0.0f, 1.0f);
    int rank = base + static_cast<int>(step * left);

    int old = m_rank;
    // Positive when the player climbs: from 9643 to 9629 gives 14. The first ranking has no
    // earlier one to compare.
    if (old != 0 && old != rank) rankChange = old - rank;
    // The player comes first, then neighbours by turns: 100 gives 100, 101, 99, 102, 98, and rank
    // 1 gives 1 to 5.
    std::vector<int> candidates{rank};
    for (int j = 0; j < 4; ++j) {
        if (rank + 1 + j < m_playerCount && candidates.size() < 5) candidates.push_back(rank + 1 + j);
        if (rank - 1 - j > 0 && candidates.size() < 5) candidates.push_back(rank - 1 - j);
    }
    std::vector<bool> keep(rankInfoList.size(), false);
    std::vector<int> before(rankInfoList.size(), 0);
    for (size_t i = 0; i < rankInfoList.size(); ++i) {
        int r = before[i] = rankInfoList[i]->Rank();
        if (r <= 0) continue;
        // Moves the others as the player passes them: climbing from 100 to 98 pushes 99 to 100.
        // That is still a candidate, so the row gets no new random name.
        int shift = (old < r && r < rank) ? -1 : (rank < r && r < old) || r == rank ? 1 : 0;
        keep[i] = std::find(candidates.begin(), candidates.end(), r + shift) != candidates.end();
    }
    SetRank(rank);
    for (size_t i = 0; i < candidates.size() && i < rankInfoList.size(); ++i) {
        SeasonRankInfo& row = *rankInfoList[i];
        // Entry 0 stays the player, as the contest page expects. A newly named row behind the
        // player gets the player's total exp and one ahead gets 3 more: 86 or 89.
        if (i == 0) row.SetRank("You", rank, m_totalExp);
        else if (keep[i]) row.SetRank("", candidates[i], before[i] > rank ? m_totalExp : m_totalExp + 3);
        else
            row.SetRank(RandomName::Instance().RandomSpawn(random.Range(0.0f, 1.0f) >= 0.5f), candidates[i],
                        candidates[i] > rank ? m_totalExp : m_totalExp + 3);
    }
}
