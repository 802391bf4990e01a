#pragma once
#include <cstdint>
#include <map>
#include <memory>

#include "framework/bus/BroadcastCallBack.h"
#include "framework/core/Singleton.h"
#include "minigames/goldegg/GoldEggFloorInfo.h"

namespace GoldEggFactory {

// The golden-egg side factory: five floors of golden chickens filling a coin pool with a share
// of the main income, in every play state and for the time away.
class GoldEggFactoryMgr : public Singleton<GoldEggFactoryMgr> {
public:
    static constexpr const char* GEF_COIN = "GEF_COIN";
    static constexpr const char* GEF_LAST_TIME = "GEF_LAST_TIME";
    static constexpr float gainMul = 0.02f;
    static constexpr int tipSeconds = 180;

    void Init();
    void InitMsg();
    void ClearMsg();
    void Clear() { ClearMsg(); }
    void CheckUnlock();
    void OnUpdate();

    double Coin() const { return m_coin; }
    void SetCoin(double value);
    int64_t LastTime() const { return m_lastTime; }
    void SetLastTime(int64_t value);

    void AddCoin(double value);
    void Collect(double value);
    bool CanShowTip() const;
    GoldEggFloorInfo* GetLastFloor();
    GoldEggFloorInfo* GetFloorInfo(int floorID);
    void StartGame(bool start);
    // The farm's first visit after the entry appears: the reveal's completion starts production.
    void Activate();

    double m_coin = 0;
    int64_t m_lastTime = 0;
    bool canShowBtn = false;
    int maxFloor = 5;
    std::map<int, std::unique_ptr<GoldEggFloorInfo>> floorDic;

private:
    void OnFloorUnlock(const Payload&) { CheckUnlock(); }
    void OnOfflineTimeGain(const Payload& payload);
};

}  // namespace GoldEggFactory

using GoldEggFactory::GoldEggFactoryMgr;
