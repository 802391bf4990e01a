#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "economy/FlyRewardType.h"
#include "framework/bus/BroadcastCallBack.h"
#include "framework/core/Singleton.h"
#include "framework/refdata/AnimalType.h"
#include "minigames/merge/MergeFactoryInfo.h"
#include "minigames/merge/MergeGuideType.h"

using MergeGame::GuideType;

// The chicken merge event: its coin, three-day clock, cool-down, boost, the pay for time spent
// outside its scene, the guide and the completion pay-out.
class MergeGameMgr : public Singleton<MergeGameMgr> {
public:
    static constexpr double LimitDay = 3.0;
    static constexpr double CoolDownDay = 1.0;
    static constexpr int maxFloorCount = 10;
    static constexpr int freeFloorCount = 3;
    static constexpr float maxBoostTime = 300.0f;
    static constexpr float boostMul = 3.0f;
    static constexpr double defaultCoin = 4500;

    void Init();
    void InitMsg();
    void ClearMsg();
    void Clear() { ClearMsg(); }
    void m_Update();
    void SaveData();

    double Coin() const { return m_coin; }
    // Rounds half to even, writes the key and tells the labels.
    void SetCoin(double value);
    void AddCoin(double value);
    int64_t StartTime() const { return m_startTime; }
    void SetStartTime(int64_t value);
    bool IsComplete() const { return m_isComplete; }
    void SetIsComplete(bool value);
    int StartID() const { return m_startID; }
    void SetStartID(int value);
    int GuideID() const { return m_guideID; }
    void SetGuideID(int value);
    int OfflineTime() const { return m_offlineTime; }
    void SetOfflineTime(int value);

    void StartMergeGame(bool start);
    void StartMergeGameTime();
    bool CanShowBtn() const { return m_startTime > 0 && !m_isComplete; }
    bool CanCompletMergeGame();
    bool IsFactoryComplete() const;
    std::string GetLimitTime(bool checkComplete);
    double CheckCurTimeSpan(double days);
    void CheckCoolDownTime();

    static int GetMaxID(AnimalType type);
    int GetAnimalID(int lv) const;
    int GetAnimalLv(int id) const { return id - m_startID + 1; }
    static int GetDiamondReward(int lv);
    int GetDiamondReward() const;
    double GetCashReward() const;
    double GetSecondIncome() const;
    void Complete();
    void Reset();
    void OpenBoost();
    int GetTime(FlyRewardType type) const;
    bool CanDelete() const;
    void PassGuide(GuideType type);
    void CheckGuide();

    int curFactoryID = 1;
    std::unique_ptr<MergeGame::FactoryInfo> curFactoryInfo;
    float offlineMul = 0.2f;
    bool inMergeGame = false;
    float curTime = 0, checkTime = 1;
    bool boostOpen = false;
    float boostTime = 0;
    bool isInit = false;
    double timeSpan = 0;

private:
    void FloorUnlock(const Payload&);
    void PayOfflineTime();

    double m_coin = defaultCoin;
    int64_t m_startTime = 0;
    bool m_isComplete = false;
    int m_startID = 0;
    int m_guideID = 1;
    int m_offlineTime = 0;
    bool subscribed_ = false;
};
