/*
 * Declares a single achievement goal, which pairs a table row with its saved counter and state.
 */
#pragma once
#include "framework/refdata/RefAchievement.h"

// The numbers are written to the save, so changing them would alter the meaning of stored states.
enum class AchievementState { Doing = 1, Skip = 2, Complete = 3 };

class AchievementInfo;

// One production goal: its counter and state.
class AchievementData {
public:
    AchievementData(AchievementInfo* owner, const RefAchievement* row);

    int CurValue() const { return m_curValue; }
    void SetCurValue(int value);
    AchievementState State() const { return m_state; }
    void SetState(AchievementState value);

    bool CanComplete() const;
    int GetCondition() const;
    float GetProgress() const;
    void Complete();
    void Skip();
    bool CanShow() const;
    void AddValue(AchievementType type, int productID, int value);
    void SaveData();

    // Not owned; Complete calls back through it, so the owner must outlive the goal.
    AchievementInfo* achInfo;
    const RefAchievement* refAchievement;
    int m_curValue = 0;
    AchievementState m_state = AchievementState::Doing;
    int factoryLv = 0;
    int floorID = 0;
};
