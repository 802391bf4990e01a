#pragma once
#include <map>
#include <memory>
#include <vector>

#include "economy/UpgradeInfo.h"
#include "framework/core/Singleton.h"
#include "framework/refdata/RefUpgrade.h"

// Research: every entry by tab, the research-coin balance and the bonus sums the
// formulas read.
class UpgradeMgr : public Singleton<UpgradeMgr> {
public:
    static constexpr const char* RESEARCH_COIN = "RESEARCH_COIN";

    void Init();
    void InitDic();
    void Reborn();
    // A factory step: the gold research of the factory's world starts again.
    void Reset(int factoryID);
    void ResetAll();

    float GetProfit(ProfitType type, int worldID) const;
    float GetProfit(ProfitType type, int floorIndex, int worldID) const;

    double ResearchCoin() const { return m_researchCoin; }
    void AddResearchCoin(double value);

    std::vector<UpgradeInfo*> GetTypeList(UpgradeType type) const;
    std::vector<UpgradeInfo*> GetWorldList(int worldID) const;
    UpgradeInfo* GetUpgradeInfo(int index, bool logMiss = true) const;
    void CheckLock(UpgradeType type);
    int GetCanUpgradeCount() const;
    bool TypeBtnLock(UpgradeType type) const;
    static bool IsNewFeatureEnable();

    double m_researchCoin = 0;
    std::map<UpgradeType, std::vector<std::unique_ptr<UpgradeInfo>>> upgradeDic;

private:
    template <typename F>
    void ForEach(F&& f) const {
        for (const auto& [type, list] : upgradeDic) {
            for (const auto& info : list) f(*info);
        }
    }
};
