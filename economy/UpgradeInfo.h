#pragma once
#include <string>
#include <vector>

#include "framework/refdata/RefUpgrade.h"

// One research entry: its level, the step of its world's start factory (gold prices) and
// its prerequisites.
class UpgradeInfo {
public:
    explicit UpgradeInfo(const RefUpgrade* row);

    void InitData();
    void RefreshStep();
    void CheckCondition();
    void CheckLock();

    int Lv() const { return m_Lv; }
    void SetLv(int value);

    double GetCost() const;
    // The balance of the entry's currency: gold, diamonds or research coins.
    double Balance() const;
    bool CanUpgrade() const;
    void Upgrade(bool isFree);
    bool IsMax() const { return m_Lv >= refUpgrade->Max; }
    float GetLvProgress() const;
    float GetProfit(int lv = 0) const;
    std::string GetProfitStr(int lv = 0) const;
    bool IsUnLock() const;
    bool CanFreeUpgradeCount() const;
    void Reborn();

    const RefUpgrade* refUpgrade;
    int m_Lv = 0;
    int m_factoryStep = 0;
    std::vector<UpgradeInfo*> conditionsList;
    bool IsLock = false;
};
