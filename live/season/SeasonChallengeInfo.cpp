/*
 * Holds the progress of one challenge slot and keeps it in LocalSave under keys of its own. A slot
 * goes from Idle to Complete in AddValue, to GetReward in Collect and back to Idle in Reset;
 * AddValue and Collect announce the change by message. ID and state are saved at once, while
 * counted progress waits in memory under valueDirty until WriteValue.
 */
#include "live/season/SeasonChallengeInfo.h"

#include "engine/core/Culture.h"
#include "framework/bus/Send.h"
#include "framework/save/LocalSave.h"
#include "live/season/SeasonMgr.h"

namespace {
constexpr const char* kIdKey = "SEASON_CHALLENGE_ID";
constexpr const char* kValueKey = "SEASON_CHALLENGE_CUR_VALUE";
constexpr const char* kStateKey = "SEASON_CHALLENGE_STATE";
}  // namespace

SeasonChallengeInfo::SeasonChallengeInfo(SeasonChallengeType type, int _index) : challengeType(type), index(_index) {
    m_challengeID = LocalSave::GetInt(Key(kIdKey), 0);
    std::string text = LocalSave::GetString(Key(kValueKey), "");
    m_curValue = text.empty() ? 0 : LocalSave::ParseDouble(Key(kValueKey), text);
    int state = LocalSave::GetInt(Key(kStateKey), 0);
    // A stored number outside 0 to 2 falls back to Idle instead of becoming an invalid enum value.
    m_state = state >= 0 && state <= 2 ? static_cast<SeasonChallengeState>(state) : SeasonChallengeState::Idle;
    if (m_challengeID != 0) refChallenge = RefSeasonChallenge::GetRef(m_challengeID);
}

// Type and index tell the slots' keys apart, so changing an index or an enum name loses touch with
// saved progress.
std::string SeasonChallengeInfo::Key(const char* word) const {
    return std::string(word) + "_" + EnumName(challengeType) + "_" + std::to_string(index);
}

void SeasonChallengeInfo::SetChallengeID(int value) {
    m_challengeID = value;
    LocalSave::SetInt(Key(kIdKey), value);
}

void SeasonChallengeInfo::SetCurValue(double value) {
    m_curValue = value;
    valueDirty = false;
    LocalSave::SetDoubleWhole(Key(kValueKey), value);
}

void SeasonChallengeInfo::SetState(SeasonChallengeState value) {
    m_state = value;
    LocalSave::SetInt(Key(kStateKey), static_cast<int>(value));
}

void SeasonChallengeInfo::WriteValue() {
    if (valueDirty) SetCurValue(m_curValue);
}

void SeasonChallengeInfo::Reset() {
    SetChallengeID(0);
    SetCurValue(0);
    SetState(SeasonChallengeState::Idle);
    refChallenge = nullptr;
}

// Leaves progress and state as they are, so a slot that is reused needs Reset first.
void SeasonChallengeInfo::SetData(const RefSeasonChallenge* row) {
    refChallenge = row;
    SetChallengeID(row ? row->Index : 0);
}

// Can exceed 1, since AddValue does not cap: 13 of 10 gives 1.3. A zero target returns 0 to avoid
// the division.
float SeasonChallengeInfo::GetProgress() const {
    if (!refChallenge || refChallenge->TargetCount == 0) return 0;
    return static_cast<float>(m_curValue / refChallenge->TargetCount);
}

std::string SeasonChallengeInfo::GetProgressStr() const {
    if (!refChallenge) return "";
    return eng::culture::FormatDouble(m_curValue) + "/" + std::to_string(refChallenge->TargetCount);
}

std::string SeasonChallengeInfo::GetDesc() const { return refChallenge ? refChallenge->Desc : ""; }

int SeasonChallengeInfo::GetReward() const { return refChallenge ? refChallenge->RewardValue : 0; }

void SeasonChallengeInfo::AddValue(SeasonChallengeTarget target, double value) {
    if (!refChallenge || refChallenge->ChallengeTarget != target || m_state != SeasonChallengeState::Idle) return;
    m_curValue += value;
    valueDirty = true;
    if (m_curValue >= static_cast<double>(refChallenge->TargetCount)) {
        // The final value is saved ahead of the state, so a stored Complete has its full progress
        // beside it.
        WriteValue();
        SetState(SeasonChallengeState::Complete);
        Send::SendMsg(SendType::SeasonChallengeStateChange);
    } else {
        Send::SendMsg(SendType::SeasonChallengeValueChange);
    }
}

void SeasonChallengeInfo::Collect() {
    if (!refChallenge || m_state != SeasonChallengeState::Complete) return;
    // Leaving Complete before the exp is added makes a second call stop at the check above.
    SetState(SeasonChallengeState::GetReward);
    SeasonMgr::Instance().AddExp(refChallenge->RewardValue);
    Send::SendMsg(SendType::SeasonChallengeStateChange);
}
