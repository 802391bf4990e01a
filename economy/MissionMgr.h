/*
 * Declares the owner of both the table missions and the slots that point into them, so replacing
 * the missions means rebuilding the slots too. Callers outside reach slots by index and missions
 * by id, and get nullptr for an unknown one.
 */
#pragma once
#include <memory>
#include <vector>

#include "economy/MissionData.h"
#include "economy/MissionInfo.h"
#include "framework/bus/Send.h"
#include "framework/core/Singleton.h"

// Missions: three slots filled from the table or at random, their progress and the tip count.
class MissionMgr : public Singleton<MissionMgr> {
public:
    static constexpr int maxSelectMission = 3;

    void Init();
    void InitList();
    void InitCurMission();
    void SetMissionInfo(MissionInfo* _info);
    void MissionComplete(MissionInfo* info);
    void RefreshMissionTip();
    MissionInfo* GetMissionInfo(int index);
    MissionData* GetMissionData(int missionID);
    void ResetAll();
    void ClearMsg();
    void Clear() {}
    int GetCanCompleteCount() const;

    std::vector<std::unique_ptr<MissionData>> missionDataList;
    std::vector<std::unique_ptr<MissionInfo>> curMissionList;
    // The count last announced with MissionTip; RefreshMissionTip compares against it to stay
    // silent when nothing changed.
    int completeCount = 0;
    std::vector<MissionType> randomTypeList{MissionType::PlayTime, MissionType::Earn, MissionType::Spend};

private:
    void MissionValueAdd(const Payload& payload);
    bool TypeTaken(MissionType type) const;
    bool SetRandomMission(MissionInfo* _info);
};
