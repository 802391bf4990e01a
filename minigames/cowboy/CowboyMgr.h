#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "framework/bus/BroadcastCallBack.h"
#include "framework/core/Singleton.h"
#include "framework/refdata/AnimalType.h"
#include "minigames/cowboy/CowboyFactoryInfo.h"
#include "minigames/cowboy/CowboyTypes.h"
#include "minigames/merge/EventSave.h"

// The cowboy event: its coin, three-day clock, cool-down, the board, the guide and the
// completion pay-out.
class CowboyMgr : public Singleton<CowboyMgr> {
public:
    static constexpr double LimitDay = 3.0;
    static constexpr double CoolDownDay = 1.0;
    static constexpr int maxFloorCount = 9;
    static constexpr int freeFloorCount = 3;
    static constexpr int maxNooseCount = 5;
    static constexpr double defaultCoin = 0;

    void Init();
    void InitMsg();
    void ClearMsg();
    void Clear() { ClearMsg(); }
    void m_Update();
    // Writes the balance; nothing before Init has read it.
    void SaveData();

    // Coin, phase start, completion, start id and guide step, stored under "CB_".
    EventSave save{"CB_", SendType::CBCoinChange, defaultCoin};
    double Coin() const { return save.Coin(); }
    void SetCoin(double value) { save.SetCoin(value); }
    void AddCoin(double value) { save.AddCoin(value); }
    int64_t StartTime() const { return save.StartTime(); }
    bool IsComplete() const { return save.IsComplete(); }
    int StartID() const { return save.StartID(); }
    int GuideID() const { return save.GuideID(); }

    void StartMergeGame(bool start);
    void StartMergeGameTime();
    bool CanShowBtn() const { return StartTime() > 0 && !IsComplete(); }
    bool CanCompletCowboy();
    // Seconds left of the event; at 0 or less with checkComplete the end window opens.
    double GetLimitTime(bool checkComplete);
    std::string GetLimitText(bool checkComplete);
    double CheckCurTimeSpan(double days);
    void CheckCoolDownTime();

    int GetAnimalID(int lv) const;
    int GetAnimalLv(int id) const { return id - StartID() + 1; }
    static int GetDiamondReward(int lv);
    int GetDiamondReward() const;
    double GetCashReward() const;
    void Complete();
    void Reset();
    void PassGuide(Cowboy::GuideType type);
    void CheckGuide();

    int curFactoryID = 1;
    std::unique_ptr<Cowboy::FactoryInfo> curFactoryInfo;
    bool inGame = false;
    bool isInit = false;
    float curTime = 0, checkTime = 1;
    double timeSpan = 0;

private:
    void FloorUnlock(const Payload&);

    bool subscribed_ = false;
};
