#pragma once
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "economy/BoostInfo.h"
#include "economy/BoostTimer.h"
#include "framework/core/Singleton.h"

// Shop boosts: items per boost row and one wall-clock timer per kind.
class BoostMgr : public Singleton<BoostMgr> {
public:
    void Init();
    void InitMsg() {}
    void Clear() {}
    void ClearMsg() {}
    void m_Update();
    void QuitGame();
    void GetTotalMul();

    void AddBoost(int index, bool use, bool showTip);
    BoostInfo* GetInfo(int index);
    BoostTimer* GetTimer(BoostType _type);
    void AddTime(BoostType type, int64_t time);
    // (multiple, seconds left at the last save), shortest first.
    std::vector<std::pair<float, int64_t>> GetUseTimeDic() const;

    std::vector<std::unique_ptr<BoostInfo>> infoList;
    std::vector<std::unique_ptr<BoostTimer>> timerList;
    float totalMul = 0;

private:
    void InitList();
};
