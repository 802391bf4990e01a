#pragma once
#include <memory>
#include <vector>

#include "economy/AchievementInfo.h"
#include "framework/bus/Send.h"
#include "framework/core/Singleton.h"

// Achievements: the goals of every world, counted from the finished products; a world's
// claimed goals multiply its floors' income.
class AchievementMgr : public Singleton<AchievementMgr> {
public:
    void Init();
    void InitDic();
    void ClearMsg();
    void Clear() {}

    AchievementInfo* GetInfo(int worldID);
    float GetProfit(int worldID) const;
    std::vector<AchievementData*> GetDataList();
    int GetCanCompleteCount();
    void SaveData();
    void Skip(int worldID);
    void CompleteAll();

    std::vector<std::unique_ptr<AchievementInfo>> infoDic;  // the order the table first names each world

private:
    void AddAchievement(const Payload& payload);
    void OnWorldChange(const Payload&) {}
};
