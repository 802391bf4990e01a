/*
 * Keeps a pen's income per second and the start time of its current period, which their setters
 * also save, and turns them into progress and coins. A purchase passes back and forth with
 * FarmAnimalUpgradeInfo: its Upgrade calls CheckUpgrade here before the level rises and
 * CheckIncome after it. Both tracks must exist once construction ends, because Upgrade, CanUpgrade
 * and GetCost use them without a null test.
 */
#include "farm/FarmAnimalInfo.h"

#include <cmath>
#include <cstdio>

#include "economy/CurrencyMgr.h"
#include "economy/FactoryMgr.h"
#include "farm/FarmInfo.h"
#include "farm/FarmMgr.h"
#include "framework/bus/Send.h"
#include "framework/refdata/RefFarmAnimal.h"
#include "framework/save/LocalSave.h"
#include "framework/util/TimeMgr.h"

FarmAnimalInfo::FarmAnimalInfo(FarmInfo* farm, const RefFarmAnimal* row) : refAnimal(row), farmInfo(farm) {
    for (FarmAnimalUpgradeType t : {FarmAnimalUpgradeType::Count, FarmAnimalUpgradeType::Lv}) {
        auto track = std::make_unique<FarmAnimalUpgradeInfo>(this, t);
        FarmAnimalUpgradeInfo* raw = track.get();
        upgradeDic.emplace(t, std::move(track));
        // Saves from before the count track: a bought pen without animals gets its first one.
        bool bought = LocalSave::GetInt(FarmAnimalUpgradeInfo::GetKey(row->FarmID, row->Index, FarmAnimalUpgradeType::Lv), 0) > 0;
        if (t == FarmAnimalUpgradeType::Count && bought && raw->Level() == 0) raw->Upgrade(true);
    }
    lvUpgrade = upgradeDic.at(FarmAnimalUpgradeType::Lv).get();
    m_income = LocalSave::GetDouble(Key("Cash"), 0);
    m_lastTime = LocalSave::GetLong(Key("LastTime"), 0);
}

std::string FarmAnimalInfo::Key(const char* suffix) const {
    return std::to_string(refAnimal->FarmID) + "_FarmAnimal_" + std::to_string(refAnimal->Index) + "_" + suffix;
}

int64_t FarmAnimalInfo::Now() { return TimeMgr::Instance().GetTimeStamp(); }

AnimalType FarmAnimalInfo::type() const { return refAnimal->AnimalType; }

// Income is kept whole: 12.6 becomes 13 and is saved as the text "13.00", which the constructor
// reads back as a number.
void FarmAnimalInfo::SetIncome(double value) {
    m_income = std::nearbyint(value);
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", m_income);
    LocalSave::SetString(Key("Cash"), text);
}

void FarmAnimalInfo::SetLastTime(int64_t value) {
    m_lastTime = value;
    LocalSave::SetLong(Key("LastTime"), value);
}

// lvUpgrade stays null until the constructor's loop has ended; a call before that reads level 0.
int FarmAnimalInfo::Lv() const { return lvUpgrade ? lvUpgrade->Level() : 0; }

int FarmAnimalInfo::Count() const {
    auto it = upgradeDic.find(FarmAnimalUpgradeType::Count);
    return it == upgradeDic.end() ? 0 : it->second->Level();
}

FarmAnimalUpgradeInfo* FarmAnimalInfo::GetUpgradeInfo(FarmAnimalUpgradeType t) {
    auto it = upgradeDic.find(t);
    return it == upgradeDic.end() ? nullptr : it->second.get();
}

bool FarmAnimalInfo::IsMax() const {
    for (const auto& [t, track] : upgradeDic) {
        if (!track->IsMax()) return false;
    }
    return true;
}

bool FarmAnimalInfo::CanUpgrade() const { return lvUpgrade->CanUpgrade(); }
double FarmAnimalInfo::GetCost() const { return lvUpgrade->GetCost(); }

void FarmAnimalInfo::Upgrade(bool isFree) {
    lvUpgrade->Upgrade(isFree);
    FarmAnimalUpgradeInfo* count = GetUpgradeInfo(FarmAnimalUpgradeType::Count);
    // The first pen level brings a first animal at no cost, so a bought pen does not stand empty.
    if (Lv() == 1 && count->Level() == 0) count->Upgrade(true);
}

double FarmAnimalInfo::GetIncome() const {
    return m_income * static_cast<double>(collectMinute * 60.0f) * static_cast<double>(incomeMul);
}

// A start time of 0 means no period has begun. At level 0 the period is the build time: 150
// seconds into 5 minutes gives 0.5. From level 1 it is the collect time. A clock set back before
// the start gives a negative share, held at 0.
float FarmAnimalInfo::CheckProgress() const {
    if (m_lastTime <= 0) return 0;
    float minutes = Lv() > 0 ? collectMinute : buildingMinute;
    float p = static_cast<float>(Now() - m_lastTime) / (minutes * 60.0f);
    if (p < 0) return 0;
    return p > 1 ? 1 : p;
}

// Pays the given share of a full period and starts a new one: income 10 at progress 0.5 pays 10 *
// 60 * 1.8 * 0.5 = 540 coins.
void FarmAnimalInfo::Collect(float progress) {
    CurrencyMgr::Instance().AddCoin(m_income * collectMinute * 60 * incomeMul * progress);
    SetLastTime(Now());
}

bool FarmAnimalInfo::CanUnlock() const { return FactoryMgr::Instance().GetProductTypeCount(type()) > 0; }

bool FarmAnimalInfo::IsLock() const {
    if (Lv() > 0) return false;
    auto road = [this](int lv) { return farmInfo->CheckDecorationLv(FarmDecorationType::Road, lv); };
    switch (type()) {
        case AnimalType::Chicken: return road(3);
        case AnimalType::Cow: return road(5) || farmInfo->CheckAnimalLv(AnimalType::Chicken, 1);
        case AnimalType::Sheep: return road(8) || farmInfo->CheckAnimalLv(AnimalType::Cow, 1);
        default: return false;
    }
}

// Takes the track's level from before the raise. From 1 up, the period restarts. At 0, a start
// time is set just for a pen that has none, and with the building flag on; that case sends its own
// message besides the one that ends the purchase.
void FarmAnimalInfo::CheckUpgrade(int oldLevel) {
    if (oldLevel >= 1) {
        SetLastTime(Now());
    } else if (m_lastTime == 0 && FarmMgr::IsAnimalBuildingJsonEnable()) {
        SetLastTime(Now());
        Send::SendMsg(SendType::FarmAnimalUpgrade, {refAnimal->FarmID, refAnimal->Index});
    }
}

// With income 100, factories at 120 lift it to 120; at 80 the ratio 1.25 is under 1.5, so it
// becomes 150; at 50 the ratio is 2 and it grows by a tenth to 110. Factories at 0 divide to
// infinity and also take the last branch.
void FarmAnimalInfo::CheckIncome() {
    double factory = std::nearbyint(FactoryMgr::Instance().secondIncome);
    double income = m_income;
    double next;
    if (income <= 0 || factory > income) {
        next = factory;
    } else if (income / factory < minIncomeMul) {
        next = income * minIncomeMul;
    } else {
        next = income * static_cast<double>(1.1f);
    }
    SetIncome(next);
}
