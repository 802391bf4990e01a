/*
 * Declares the event's state and tuning values, with small accessors that forward to the EventSave
 * holding the stored part. Time is derived from the stored start time, while the boost and the
 * once-a-second timers live only in memory. Init has to run before the factory is used, since it
 * creates curFactoryInfo; most methods that read the factory accept its absence.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "economy/FlyRewardType.h"
#include "framework/bus/BroadcastCallBack.h"
#include "framework/core/Singleton.h"
#include "framework/refdata/AnimalType.h"
#include "minigames/merge/EventSave.h"
#include "minigames/merge/MergeFactoryInfo.h"
#include "minigames/merge/MergeGuideType.h"

using MergeGame::GuideType;

// The chicken merge event: its coin, three-day clock, cool-down, boost, the pay for time spent
// outside its scene, the guide and the completion pay-out.
class MergeGameMgr : public Singleton<MergeGameMgr> {
public:
    // Both day limits are measured from StartTime, which is rewritten at each change of phase.
    static constexpr double LimitDay = 3.0;
    static constexpr double CoolDownDay = 1.0;
    static constexpr int maxFloorCount = 10;
    static constexpr int freeFloorCount = 3;
    // In seconds of time spent inside the event scene.
    static constexpr float maxBoostTime = 300.0f;
    static constexpr float boostMul = 3.0f;
    static constexpr double defaultCoin = 4500;

    void Init();
    void InitMsg();
    void ClearMsg();
    void Clear() { ClearMsg(); }
    void m_Update();
    void SaveData();

    // Coin, phase start, completion, start id and guide step, stored under "MG_".
    EventSave save{"MG_", SendType::MGCoinChange, defaultCoin};
    double Coin() const { return save.Coin(); }
    void SetCoin(double value) { save.SetCoin(value); }
    void AddCoin(double value) { save.AddCoin(value); }
    int64_t StartTime() const { return save.StartTime(); }
    bool IsComplete() const { return save.IsComplete(); }
    int StartID() const { return save.StartID(); }
    int GuideID() const { return save.GuideID(); }
    int OfflineTime() const { return m_offlineTime; }
    void SetOfflineTime(int value);

    void StartMergeGame(bool start);
    void StartMergeGameTime();
    bool CanShowBtn() const { return StartTime() > 0 && !IsComplete(); }
    bool CanCompletMergeGame();
    bool IsFactoryComplete() const;
    std::string GetLimitTime(bool checkComplete);
    double CheckCurTimeSpan(double days);
    void CheckCoolDownTime();

    static int GetMaxID(AnimalType type);
    int GetAnimalID(int lv) const;
    // The start id is level 1: with StartID 4, id 6 is level 3.
    int GetAnimalLv(int id) const { return id - StartID() + 1; }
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
    // Share of the normal income paid for time outside the scene.
    float offlineMul = 0.2f;
    bool inMergeGame = false;
    float curTime = 0, checkTime = 1;
    bool boostOpen = false;
    float boostTime = 0;
    bool isInit = false;
    // Seconds left from the latest CheckCurTimeSpan call, for either the play limit or the
    // cool-down, depending on the caller.
    double timeSpan = 0;

private:
    void FloorUnlock(const Payload&);
    void PayOfflineTime();

    // Whole seconds outside the scene that are still to be paid.
    int m_offlineTime = 0;
    bool subscribed_ = false;
};
