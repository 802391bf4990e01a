#pragma once
#include <string>

#include "framework/refdata/MissionType.h"

class MissionData;

// One of the three mission slots: a table mission, or a random one counted in the slot.
class MissionInfo {
public:
    explicit MissionInfo(int index);

    void InitData();
    void RefreshData();
    void SetData(MissionType _type, double _target, int _reward);
    void SetData(MissionData* data);
    void AddValue(double value);
    bool CanComplete() const { return m_curValue >= m_targetValue && m_targetValue > 0; }
    // False when the slot was not finished.
    bool CompleteMission();
    std::string GetDesc() const;
    void ResetAll() { InitData(); }

    double CurValue() const { return m_curValue; }
    double TargetValue() const { return m_targetValue; }
    int Reward() const { return m_reward; }
    MissionType Type() const { return m_type; }
    int DataID() const { return m_dataID; }

    // The tracker key a fixed mission of this type and factory reads.
    static std::string TrackerKey(MissionType type, int factor);

    int MissionIndex;
    MissionData* missionData = nullptr;
    int m_dataID = 0;
    double m_curValue = 0;
    double m_targetValue = 0;
    int m_reward = 0;
    MissionType m_type = MissionType::Null;

private:
    std::string Key(const char* prefix) const { return prefix + std::to_string(MissionIndex); }
    void SetDataID(int value);
    void SetCurValue(double value);
    void SetTargetValue(double value);
    void SetReward(int value);
    void SetType(MissionType value);
};
