/*
 * Hires farm buildings, by choice or by weighted draw, and sums their skills per kind for
 * GetTypeAddition. A hire is a free Upgrade from level 0, made after the price has been taken
 * here. Random hires are also counted in the save, and at start CheckCEOCount compares that count
 * with the hired buildings and makes up any shortfall.
 */
#include "economy/CEOMgr.h"

#include "economy/CurrencyMgr.h"
#include "framework/bus/Send.h"
#include "framework/save/LocalSave.h"
#include "framework/util/ToolMgr.h"

CEOMgr::~CEOMgr() { ClearMsg(); }

// The count and the list must both be loaded before CheckCEOCount compares them. Subscribing comes
// last, so hires made by that check do not each trigger a refresh; it refreshes once itself.
void CEOMgr::Init() {
    InitData();
    InitList();
    CheckCEOCount();
    InitMsg();
}

void CEOMgr::InitData() { m_hireCount = LocalSave::GetInt(HIRE_CEO_COUNT_KEY, 0); }

void CEOMgr::InitList() {
    infoList.clear();
    for (const RefCEO* row : RefCEO::GetList()) infoList.push_back(std::make_unique<CEOInfo>(row));
    RefreshAddition();
}

void CEOMgr::InitMsg() {
    if (subscribed) return;
    subscribed = true;
    Send::RegisterMsg(SendType::CEOUpgrade, BroadcastCallBack::Of<&CEOMgr::OnCEOUpgrade>(this));
}

void CEOMgr::ClearMsg() {
    if (!subscribed) return;
    subscribed = false;
    Send::UnregisterMsg(SendType::CEOUpgrade, BroadcastCallBack::Of<&CEOMgr::OnCEOUpgrade>(this));
}

void CEOMgr::ResetAll() {
    InitData();
    for (auto& info : infoList) info->ResetAll();
}

void CEOMgr::SetHireCount(int value) {
    m_hireCount = value;
    LocalSave::SetInt(HIRE_CEO_COUNT_KEY, value);
}

void CEOMgr::RefreshAddition() {
    // Sums are rebuilt from zero, since adding onto the old ones would count each skill again on
    // every upgrade.
    for (auto& [type, sum] : additionDic) sum = 0;
    for (const auto& info : infoList) {
        for (const RefCEOSkill* skill : info->skillList) additionDic[skill->CEOSkillType] += info->GetSkillAddition(*skill);
    }
}

float CEOMgr::GetTypeAddition(CEOSkillType type) const {
    auto it = additionDic.find(type);
    return it == additionDic.end() ? 0.0f : it->second;
}

double CEOMgr::GetHireCost(int buildingID) const {
    // Building 3 costs 60. Id 0 stands for a random hire, priced by those already made: the first
    // is free, the third costs 40.
    return 20.0 * (buildingID == 0 ? m_hireCount : buildingID);
}

bool CEOMgr::CanHire(int buildingID) const { return CurrencyMgr::Instance().Diamond() >= GetHireCost(buildingID); }

// The diamonds are not tested here; callers ask CanHire first.
void CEOMgr::HireCEO(CEOInfo& info) {
    CurrencyMgr::Instance().SetDiamond(CurrencyMgr::Instance().Diamond() - GetHireCost(info.refCEO->BuildingID));
    info.Upgrade(true);
}

bool CEOMgr::CanUnlockOrUpgrade() const {
    for (const auto& info : infoList) {
        if (info->Lv() > 0 && !info->IsMax() && info->CanUpgrade()) return true;
        if (info->Lv() == 0 && CanHire(info->refCEO->BuildingID) && !info->IsLock()) return true;
    }
    return false;
}

// With fix set, a hire that is already counted is made good, so neither diamonds nor the count
// change.
void CEOMgr::RandomHire(bool fix) {
    if (!fix && !CanHire(0)) return;
    std::vector<CEOInfo*> pool;
    int total = 0;
    for (const auto& info : infoList) {
        if (info->Lv() != 0) continue;
        pool.push_back(info.get());
        total += info->refCEO->Probability;
    }
    if (pool.empty()) return;
    if (!fix) {
        CurrencyMgr::Instance().SetDiamond(CurrencyMgr::Instance().Diamond() - GetHireCost(0));
        SetHireCount(m_hireCount + 1);
    }
    // While the count is 1 there is no draw: the first building in the list is taken.
    if (m_hireCount == 1) {
        infoList.front()->Upgrade(true);
        return;
    }
    int r = ToolMgr::Instance().RangeWithMax(1, total);
    int sum = 0;
    for (CEOInfo* info : pool) {
        sum += info->refCEO->Probability;
        // Weights 10, 30 and 60 with r = 25 pick the second building, as the running sum goes 10,
        // then 40.
        if (sum >= r) {
            info->Upgrade(true);
            return;
        }
    }
    pool.back()->Upgrade(true);
}

void CEOMgr::CheckCEOCount() {
    int hired = 0;
    for (const auto& info : infoList) hired += info->Lv() > 0 ? 1 : 0;
    // A count of 3 with 1 building hired gives two free hires. HireCEO does not raise the count,
    // so the difference can be negative, and then nothing happens.
    for (int missing = m_hireCount - hired; missing >= 1; --missing) RandomHire(true);
    RefreshAddition();
}

CEOInfo* CEOMgr::GetInfo(int index) {
    for (auto& info : infoList) {
        if (info->refCEO->Index == index) return info.get();
    }
    return nullptr;
}

bool CEOMgr::HasCEOLock() const {
    for (const auto& info : infoList) {
        if (info->Lv() == 0) return true;
    }
    return false;
}
