/*
 * Keeps one research entry's saved level and derives its lock, price and bonus from it. InitData
 * loads the level, the factory step and the prerequisites, then works out the lock. Upgrade
 * charges the currency of the entry's type, saves the new level and announces it. Sibling entries,
 * discounts and the research-coin balance are reached through UpgradeMgr, which owns the entries.
 */
#include "economy/UpgradeInfo.h"

#include <algorithm>
#include <cmath>

#include "economy/CurrencyMgr.h"
#include "economy/UpgradeMgr.h"
#include "economy/WorldMgr.h"
#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "framework/bus/Send.h"
#include "framework/refdata/RefWorld.h"
#include "framework/save/LocalSave.h"
#include "framework/util/ToolMgr.h"

namespace {
std::string LvKey(int index) { return std::to_string(index) + "_UpgradeLv"; }

const RefWorld* WorldRow(int worldID) {
    const auto& map = RefWorld::GetMap();
    auto it = map.find(worldID);
    return it == map.end() ? nullptr : it->second;
}

// Rounds to whole percents: 0.125 reads "13%".
std::string Percent(float v) { return std::to_string(static_cast<long long>(std::lround(v * 100))) + "%"; }
}  // namespace

UpgradeInfo::UpgradeInfo(const RefUpgrade* row) : refUpgrade(row) {}

void UpgradeInfo::InitData() {
    m_Lv = LocalSave::GetInt(LvKey(refUpgrade->Index), 0);
    RefreshStep();
    // Must come before CheckLock, which walks the list built here.
    CheckCondition();
    CheckLock();
}

void UpgradeInfo::RefreshStep() {
    // Only Common prices use the step.
    if (refUpgrade->UpgradeType != UpgradeType::Common) return;
    const RefWorld* world = WorldRow(refUpgrade->WorldID);
    if (!world) return;
    int step = LocalSave::GetInt("Factory_" + std::to_string(world->StartFactory) + "_Step", 0);
    // Bounds the exponent in GetCost: step 5 already adds 200 powers of ten.
    m_factoryStep = std::clamp(step, 0, 5);
}

// The lookup sees only entries already in the manager's dictionary, so while InitDic fills it, a
// prerequisite has to come earlier in the list than the entry needing it. The pointers are not
// owned here.
void UpgradeInfo::CheckCondition() {
    conditionsList.clear();
    for (const std::string& piece : ToolMgr::GetStringList(refUpgrade->Conditions, ",")) {
        int id = 0;
        if (!ToolMgr::TryParseValue(piece, id)) {
            eng::Log::Error("RefUpgrade " + std::to_string(refUpgrade->Index) + ": prerequisite \"" + piece +
                            "\" is not a whole number");
            continue;
        }
        // Zero stands for no prerequisite.
        if (id == 0) continue;
        if (UpgradeInfo* pre = UpgradeMgr::Instance().GetUpgradeInfo(id, false)) conditionsList.push_back(pre);
    }
}

void UpgradeInfo::CheckLock() {
    // An entry without prerequisites is open. A locked prerequisite locks this one too, whatever
    // its level; its stored flag is read, so it has to be up to date.
    IsLock = std::any_of(conditionsList.begin(), conditionsList.end(),
                         [](const UpgradeInfo* pre) { return pre->Lv() < 1 || pre->IsLock; });
}

void UpgradeInfo::SetLv(int value) {
    m_Lv = value;
    LocalSave::SetInt(LvKey(refUpgrade->Index), value);
}

double UpgradeInfo::GetCost() const {
    const RefUpgrade& row = *refUpgrade;
    float L = static_cast<float>(m_Lv);
    switch (row.UpgradeType) {
        case UpgradeType::Epic:
            return row.GrindRate * L + static_cast<float>(row.BaseCost);
        case UpgradeType::Common: {
            // The whole part of y picks the power of ten and the fraction scales within it. With
            // GrindRate 1, level 1, BaseCost 100, start factory 1, step 0 and no discount: y =
            // 1.72, so the price is 10 * 100 * 1.72 = 1720.
            float y = 2 * (row.GrindRate * ((L + 1) * 0.43f));
            float whole = std::trunc(y);
            const RefWorld* world = WorldRow(row.WorldID);
            int start = world ? world->StartFactory : 1;
            // Each start factory adds 10 powers of ten and each step 40: factory 2 at step 1 gives
            // 50.
            int e = 10 * (4 * m_factoryStep + start - 1);
            // World 0 sums only the discounts that belong to no single world.
            float discount = UpgradeMgr::Instance().GetProfit(ProfitType::ResearchCost, 0);
            return std::pow(10.0, whole) * std::pow(10.0, e) * row.BaseCost * (1.0 + (y - whole)) * (1.0 - discount);
        }
        default:
            // Prices are multiples of ten: GrindRate 1.5, level 3 and Step 2 give trunc(6.5) * 10
            // = 60.
            return 10.0 * std::trunc(row.GrindRate * L + static_cast<float>(row.Step));
    }
}

double UpgradeInfo::Balance() const {
    switch (refUpgrade->UpgradeType) {
        case UpgradeType::Common: return CurrencyMgr::Instance().Gold();
        case UpgradeType::Epic: return CurrencyMgr::Instance().Diamond();
        default: return UpgradeMgr::Instance().ResearchCoin();
    }
}

bool UpgradeInfo::CanUpgrade() const { return !IsMax() && Balance() >= GetCost(); }

void UpgradeInfo::Upgrade(bool isFree) {
    if (!isFree) {
        // Read before the level rises, because the price depends on it.
        double price = GetCost();
        switch (refUpgrade->UpgradeType) {
            case UpgradeType::Common: CurrencyMgr::Instance().AddCoin(-price); break;
            case UpgradeType::Epic: CurrencyMgr::Instance().AddDiamond(-price); break;
            default: UpgradeMgr::Instance().AddResearchCoin(-price); break;
        }
    }
    SetLv(m_Lv + 1);
    // Prerequisites ask only for level 1, so later levels cannot open anything more.
    if (m_Lv == 1) UpgradeMgr::Instance().CheckLock(refUpgrade->UpgradeType);
    Send::SendMsg(SendType::ResearchRefresh);
}

float UpgradeInfo::GetLvProgress() const {
    return refUpgrade->Max == 0 ? 0 : static_cast<float>(m_Lv) / static_cast<float>(refUpgrade->Max);
}

// Zero means the current level, so a bonus at level 0 cannot be asked for while the entry is
// higher.
float UpgradeInfo::GetProfit(int lv) const { return refUpgrade->Profit * static_cast<float>(lv == 0 ? m_Lv : lv); }

std::string UpgradeInfo::GetProfitStr(int lv) const {
    float v = GetProfit(lv);
    switch (refUpgrade->ProfitType) {
        case ProfitType::AutoCollectTime:
        case ProfitType::BoostTime: return "+" + eng::culture::FormatFloat(v) + " min";
        case ProfitType::ResearchCost:
        case ProfitType::UpgradeCost: return "-" + Percent(v);
        default: return "+" + Percent(v);
    }
}

bool UpgradeInfo::IsUnLock() const {
    // World 0 entries are available in every world.
    return refUpgrade->WorldID == 0 || refUpgrade->WorldID == WorldMgr::Instance().CurWorldID();
}

// Entries a free upgrade would help: available, below the maximum and currently unaffordable.
bool UpgradeInfo::CanFreeUpgradeCount() const { return IsUnLock() && !IsMax() && !CanUpgrade(); }

void UpgradeInfo::Reborn() {
    // Other types keep their levels through a rebirth.
    if (refUpgrade->UpgradeType == UpgradeType::Common) SetLv(0);
}
