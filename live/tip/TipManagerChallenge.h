/*
 * Describes an order whose state is loaded on construction and written through its setters, so the
 * members and the save stay in step.
 */
#pragma once
#include <string>

#include "live/tip/TipManagerTypes.h"

class TipManagerInfo;

// One order of the mystery offer: reach 3 x index events of a target for 2 x index diamonds.
class TipManagerChallenge {
public:
    TipManagerChallenge(TipManagerInfo* owner, int _index);

    TipManagerChallengeTarget Target() const { return m_target; }
    void SetTarget(TipManagerChallengeTarget value);
    bool IsCompleted() const { return m_isCompleted; }
    void SetIsCompleted(bool value);
    double CurValue() const { return m_curValue; }
    void SetCurValue(double value);

    // Ignores events of another target.
    void AddValue(TipManagerChallengeTarget target, double value);
    bool CanComplete() const;
    // Does nothing unless CanComplete holds, so it can be called again.
    void Collect();
    int GetReward() const { return 2 * index; }
    double GetTargetValue() const;
    std::string GetDesc() const;
    float GetProgress() const;
    std::string GetProgressStr() const;

    // Not owned; the owner holds this order and must outlive it.
    TipManagerInfo* info;
    int index;

private:
    // True for the three known targets; progress, target value and payout depend on it.
    bool ValidTarget() const;
    std::string Key(const char* name) const;

    TipManagerChallengeTarget m_target = TipManagerChallengeTarget::GetGoldProduct;
    bool m_isCompleted = false;
    double m_curValue = 0;
};
