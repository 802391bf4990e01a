#pragma once
#include <string>

#include "framework/refdata/RefSeasonChallenge.h"

enum class SeasonChallengeState { Idle = 0, Complete = 1, GetReward = 2 };

// One challenge slot of the season: the held row, its progress and state. Progress is
// counted in memory and written by WriteValue, which the season runs with the frame's commit.
class SeasonChallengeInfo {
public:
    SeasonChallengeInfo(SeasonChallengeType type, int index);

    int ChallengeID() const { return m_challengeID; }
    void SetChallengeID(int value);
    double CurValue() const { return m_curValue; }
    void SetCurValue(double value);
    SeasonChallengeState State() const { return m_state; }
    void SetState(SeasonChallengeState value);

    bool HasChallenge() const { return refChallenge != nullptr; }
    void Reset();
    void SetData(const RefSeasonChallenge* row);
    float GetProgress() const;
    std::string GetProgressStr() const;
    std::string GetDesc() const;
    int GetReward() const;
    void AddValue(SeasonChallengeTarget target, double value);
    void Collect();
    // Writes progress counted since the last write.
    void WriteValue();

    const SeasonChallengeType challengeType;
    const int index;
    const RefSeasonChallenge* refChallenge = nullptr;

private:
    std::string Key(const char* word) const;

    int m_challengeID = 0;
    double m_curValue = 0;
    SeasonChallengeState m_state = SeasonChallengeState::Idle;
    bool valueDirty = false;
};
