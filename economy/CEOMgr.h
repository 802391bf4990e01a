/*
 * Declares the manager that owns the farm buildings and, once subscribed, rebuilds the skill sums
 * on each CEOUpgrade message.
 */
#pragma once
#include <map>
#include <memory>
#include <vector>

#include "economy/CEOInfo.h"
#include "framework/bus/BroadcastCallBack.h"
#include "framework/core/Singleton.h"
#include "framework/refdata/CEOSkillType.h"

// The farm buildings: hired and levelled with diamonds; their skills summed per kind for the
// factory economy.
class CEOMgr : public Singleton<CEOMgr> {
public:
    static constexpr const char* HIRE_CEO_COUNT_KEY = "HireCEOCount";

    ~CEOMgr() override;

    void Init();
    void InitData();
    void InitList();
    void InitMsg();
    void ClearMsg();
    void Clear() { ClearMsg(); }
    void ResetAll();

    int HireCount() const { return m_hireCount; }
    void SetHireCount(int value);

    void RefreshAddition();
    float GetTypeAddition(CEOSkillType type) const;
    double GetHireCost(int buildingID) const;
    bool CanHire(int buildingID) const;
    void HireCEO(CEOInfo& info);
    bool CanUnlockOrUpgrade() const;
    void RandomHire(bool fix);
    void CheckCEOCount();
    // The pointer is borrowed from infoList, null for an unknown index, and dangles once InitList
    // rebuilds the list.
    CEOInfo* GetInfo(int index);
    bool HasCEOLock() const;

    // Random hires only; HireCEO leaves it alone.
    int m_hireCount = 0;
    std::vector<std::unique_ptr<CEOInfo>> infoList;
    // A kind that no listed skill has may be absent, which GetTypeAddition reads as 0.
    std::map<CEOSkillType, float> additionDic;

private:
    void OnCEOUpgrade(const Payload&) { RefreshAddition(); }
    // Makes InitMsg and ClearMsg repeatable, so Clear followed by the destructor unregisters just
    // once.
    bool subscribed = false;
};
