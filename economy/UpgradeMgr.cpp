/*
 * Loads and owns every research entry, grouped by type, together with the saved research-coin
 * balance. Formulas elsewhere ask it for bonus sums, which are added up afresh from the current
 * levels on each call. Entries call back into it for prerequisites, discounts and coins, so the
 * dictionary is filled while they initialise. Lists and lookups hand out plain pointers that stay
 * valid until InitDic runs again.
 */
#include "economy/UpgradeMgr.h"

#include <algorithm>

#include "economy/FactoryMgr.h"
#include "economy/WorldMgr.h"
#include "engine/core/Log.h"
#include "framework/bus/Send.h"
#include "framework/refdata/RefWorld.h"
#include "framework/save/LocalSave.h"

void UpgradeMgr::Init() {
    m_researchCoin = LocalSave::GetDouble(RESEARCH_COIN, 0);
    InitDic();
}

void UpgradeMgr::InitDic() {
    // Destroys the old entries, so pointers taken earlier end here.
    upgradeDic.clear();
    for (const RefUpgrade* row : RefUpgrade::GetList()) {
        auto& list = upgradeDic[row->UpgradeType];
        // Held by unique_ptr so that an entry's address stays put while the vector grows;
        // prerequisite lists point at it.
        list.push_back(std::make_unique<UpgradeInfo>(row));
        // Initialised after being stored, so lookups made during loading can find the entries so
        // far.
        list.back()->InitData();
    }
}

void UpgradeMgr::Reborn() {
    ForEach([](UpgradeInfo& info) { info.Reborn(); });
}

void UpgradeMgr::Reset(int factoryID) {
    int worldID = WorldMgr::Instance().GetFactoryWorld(factoryID);
    auto it = upgradeDic.find(UpgradeType::Common);
    if (it == upgradeDic.end()) return;
    for (auto& info : it->second) {
        if (info->refUpgrade->WorldID != worldID) continue;
        info->Reborn();
        // Reads the step from the save, so the new step must be stored before Reset is called for
        // prices to follow it.
        info->RefreshStep();
    }
    // Every factory of the world loses these bonuses, not only the stepped one.
    Send::SendMsg(SendType::ResearchRefresh);
}

void UpgradeMgr::ResetAll() {
    // Reloads from the save in place, so existing pointers stay valid, unlike with InitDic.
    ForEach([](UpgradeInfo& info) { info.InitData(); });
}

float UpgradeMgr::GetProfit(ProfitType type, int worldID) const {
    float sum = 0;
    ForEach([&](const UpgradeInfo& info) {
        const RefUpgrade& row = *info.refUpgrade;
        // World 0 rows count in every world: 0.1 from this world and 0.2 from world 0 give 0.3.
        if (row.ProfitType == type && (row.WorldID == worldID || row.WorldID == 0)) sum += info.GetProfit();
    });
    return sum;
}

float UpgradeMgr::GetProfit(ProfitType type, int floorIndex, int worldID) const {
    float sum = 0;
    ForEach([&](const UpgradeInfo& info) {
        const RefUpgrade& row = *info.refUpgrade;
        if (row.ProfitType != type || (row.WorldID != worldID && row.WorldID != 0)) return;
        const auto& floors = row.FloorIDList;
        // The row must name the floor; one with an empty floor list adds nothing here.
        if (std::find(floors.begin(), floors.end(), floorIndex) != floors.end()) sum += info.GetProfit();
    });
    return sum;
}

void UpgradeMgr::AddResearchCoin(double value) {
    // Spending arrives as a negative value; the balance is not clamped.
    m_researchCoin += value;
    LocalSave::SetDouble(RESEARCH_COIN, m_researchCoin);
    Send::SendMsg(SendType::ResearchCoinChange);
}

std::vector<UpgradeInfo*> UpgradeMgr::GetTypeList(UpgradeType type) const {
    std::vector<UpgradeInfo*> out;
    auto it = upgradeDic.find(type);
    if (it == upgradeDic.end()) return out;
    int current = WorldMgr::Instance().CurWorldID();
    bool oldMap = !WorldMgr::Instance().newMap;
    for (const auto& info : it->second) {
        int world = info->refUpgrade->WorldID;
        // Only Common entries are filtered by world. In world 100 the old map lists worlds 100 to
        // 102, the new map just 100.
        bool take = type != UpgradeType::Common || world == current || (oldMap && world > current && world <= 102);
        if (take) out.push_back(info.get());
    }
    return out;
}

std::vector<UpgradeInfo*> UpgradeMgr::GetWorldList(int worldID) const {
    std::vector<UpgradeInfo*> out;
    auto it = upgradeDic.find(UpgradeType::Common);
    if (it == upgradeDic.end()) return out;
    for (const auto& info : it->second) {
        if (info->refUpgrade->WorldID == worldID) out.push_back(info.get());
    }
    return out;
}

UpgradeInfo* UpgradeMgr::GetUpgradeInfo(int index, bool logMiss) const {
    UpgradeInfo* found = nullptr;
    ForEach([&](const UpgradeInfo& info) {
        // The first match in type order wins.
        if (!found && info.refUpgrade->Index == index) found = const_cast<UpgradeInfo*>(&info);
    });
    if (!found && logMiss) eng::Log::Error("error RefUpgrade key:" + std::to_string(index));
    return found;
}

void UpgradeMgr::CheckLock(UpgradeType type) {
    auto it = upgradeDic.find(type);
    if (it == upgradeDic.end()) return;
    // Runs in list order on stored flags, so an entry opened here can open later ones in the same
    // pass.
    for (auto& info : it->second) info->CheckLock();
}

int UpgradeMgr::GetCanUpgradeCount() const {
    int count = 0;
    ForEach([&](const UpgradeInfo& info) { count += info.IsUnLock() && info.CanUpgrade() ? 1 : 0; });
    return count;
}

bool UpgradeMgr::TypeBtnLock(UpgradeType type) const {
    AnimalType animal;
    switch (type) {
        case UpgradeType::Cow: animal = AnimalType::Cow; break;
        case UpgradeType::Sheep: animal = AnimalType::Sheep; break;
        case UpgradeType::Duck: animal = AnimalType::Duck; break;
        // Types not tied to an animal are never locked.
        default: return false;
    }
    // An animal's tab stays locked while its product count is zero.
    return FactoryMgr::Instance().GetProductTypeCount(animal) <= 0;
}

bool UpgradeMgr::IsNewFeatureEnable() {
    FactoryMgr& factories = FactoryMgr::Instance();
    FactoryInfo* first = factories.GetInfo(1);
    if (!first) return false;
    // Either a step taken in factory 1 or the factory manager's unlock check for 4 is enough.
    return first->FactoryStep() > 0 || factories.IsUnlockCount(4);
}
