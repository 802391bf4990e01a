/*
 * Keeps the stored state of one line and works out from it the income, the laying time, the value
 * of an egg and the price and length of its build. The setters save under keys made from factory
 * and line, and the constructor reads the same keys back. m_Update then drives either the laying
 * or the build clock, and the scene hears of changes through messages. Derived numbers are only as
 * fresh as the last DeriveLv and RefreshData, which must run in that order.
 */
#include "minigames/merge/MergeFloorInfo.h"

#include <algorithm>
#include <cmath>

#include "economy/Money.h"
#include "framework/bus/Send.h"
#include "framework/save/LocalSave.h"
#include "framework/sound/SettingsMgr.h"
#include "framework/util/TimeMgr.h"
#include "minigames/merge/MergeFactoryInfo.h"
#include "minigames/merge/MergeGameMgr.h"

namespace MergeGame {

FloorInfo::FloorInfo(FactoryInfo* factoryInfo, int floorID) : factoryInfo(factoryInfo), floorID(floorID) {
    m_lv = LocalSave::GetInt(Key("MG_FLOOR_LV"), floorID <= MergeGameMgr::freeFloorCount ? 1 : 0);
    m_startUnlockTime = LocalSave::GetLong(Key("MG_START_UNLOCK_TIME"), 0);
    m_animalID = LocalSave::GetInt(Key("MG_ANIMAL_ID"), 0);
    DeriveLv();
    // A stored start time means a build was begun but not opened yet, so polling resumes after
    // loading.
    inBuilding = m_startUnlockTime > 0;
    RefreshData();
}

std::string FloorInfo::Key(const char* name) const {
    return std::to_string(factoryInfo->factoryID) + "_" + std::to_string(floorID) + "_" + name;
}

void FloorInfo::SetLv(int value) {
    m_lv = value;
    LocalSave::SetInt(Key("MG_FLOOR_LV"), value);
}

void FloorInfo::SetStartUnlockTime(int64_t value) {
    m_startUnlockTime = value;
    LocalSave::SetLong(Key("MG_START_UNLOCK_TIME"), value);
}

void FloorInfo::DeriveLv() {
    animalLv = m_animalID == 0 ? 0 : MergeGameMgr::Instance().GetAnimalLv(m_animalID);
}

void FloorInfo::RefreshData() {
    unlockTime = GetUnlockTime();
    if (animalLv > 0) {
        // At level 1 the income is 4.3 a second and share is 0.1, so the speed is 0.895 and an egg
        // takes about 2.23 s, worth about 9.6 before rounding. From level 10 on share stays 1 and
        // the time 0.5 s, so further growth comes through the income alone.
        secondIncome = static_cast<double>(4.3f * std::pow(2.106f, static_cast<float>(animalLv - 1)));
        float share = std::clamp(static_cast<float>(animalLv) / 10.0f, 0.0f, 1.0f);
        productTime = distance / (baseSpeed + (maxSpeed - baseSpeed) * share);
        gain = RoundMoney(secondIncome * productTime);
    } else {
        secondIncome = 0;
        productTime = 0;
        gain = 0;
    }
    Send::SendMsg(SendType::MGFloorUpgrade, {floorID});
}

void FloorInfo::SetAnimal(int animalID, bool showFx) {
    m_animalID = animalID;
    LocalSave::SetInt(Key("MG_ANIMAL_ID"), animalID);
    DeriveLv();
    // An emptied line starts its next chicken's first egg from the beginning.
    if (animalID == 0) curTime = 0;
    RefreshData();
    Send::SendMsg(SendType::MGFloorAnimalRefresh, {showFx});
}

void FloorInfo::AddCoin() { MergeGameMgr::Instance().AddCoin(gain); }

double FloorInfo::GetUnlockCost() const {
    if (floorID <= MergeGameMgr::freeFloorCount) return 0;
    float cost = 2500.0f * std::pow(2.0f, static_cast<float>(floorID - 3));
    if (floorID >= 8) cost *= std::pow(1.5f, static_cast<float>(floorID - 7));
    return static_cast<double>(cost);
}

float FloorInfo::GetUnlockTime() const {
    if (floorID <= MergeGameMgr::freeFloorCount) return 0;
    return 10.0f * std::pow(2.0f, static_cast<float>(floorID - 4));
}

bool FloorInfo::CanUnlock() const { return GetUnlockCost() <= MergeGameMgr::Instance().Coin() && m_lv <= 0; }

float FloorInfo::GetUnlockTimeProgress() const {
    if (m_startUnlockTime <= 0) return 0;
    // A line without a build time counts as finished, which also keeps zero out of the division
    // below.
    if (unlockTime <= 0) return 1;
    double passed = static_cast<double>(TimeMgr::Instance().GetTimeStamp() - m_startUnlockTime);
    return std::clamp(static_cast<float>(passed / (unlockTime * 60.0)), 0.0f, 1.0f);
}

// Takes two calls to open a line: the first pays and starts the clock, the second clears the clock
// and raises the level. Neither tests the balance or the elapsed time, so the caller has to have
// checked CanUnlock or the progress.
void FloorInfo::Unlock() {
    if (m_lv > 0) return;
    MergeGameMgr& mgr = MergeGameMgr::Instance();
    if (m_startUnlockTime == 0) {
        mgr.SetCoin(mgr.Coin() - GetUnlockCost());
        inBuilding = true;
        SetStartUnlockTime(TimeMgr::Instance().GetTimeStamp());
        return;
    }
    SetStartUnlockTime(0);
    inBuilding = false;
    SetLv(m_lv + 1);
    RefreshData();
    SettingsMgr::Instance().Vibrate();
    Send::SendMsg(SendType::MGFloorUnlock);
}

void FloorInfo::SkipUnlockTime() {
    if (m_startUnlockTime <= 0) return;
    // Moves the start back by the whole build time, so the progress reads 1; the line still needs
    // Unlock to open.
    SetStartUnlockTime(TimeMgr::Instance().GetTimeStamp() - static_cast<int64_t>(unlockTime * 60));
}

void FloorInfo::Produce() {
    for (ProductInfo& egg : productList) {
        if (!egg.inUse) {
            egg.Use();
            return;
        }
    }
    // Eggs are never removed, so the old size is both the new egg's index and its position.
    // Growing the vector may move the eggs, so a pointer from GetProductInfo must not be kept
    // across this call.
    productList.emplace_back(this, static_cast<int>(productList.size()));
    productList.back().Use();
}

ProductInfo* FloorInfo::GetProductInfo(int index) {
    for (ProductInfo& egg : productList) {
        if (egg.index == index) return &egg;
    }
    return nullptr;
}

void FloorInfo::Reset() {
    SetLv(floorID <= MergeGameMgr::freeFloorCount ? 1 : 0);
    SetStartUnlockTime(0);
    m_animalID = 0;
    LocalSave::SetInt(Key("MG_ANIMAL_ID"), 0);
    for (ProductInfo& egg : productList) egg.Reset();
    curTime = 0;
    inBuilding = false;
    DeriveLv();
    RefreshData();
}

void FloorInfo::m_Update(float dt, float speedMul) {
    if (m_lv > 0) {
        // HoldAnimal leaves the ID at 0, which pauses the laying timer while eggs already on the
        // belt keep moving.
        if (m_animalID != 0) {
            curTime += dt * speedMul;
            if (curTime >= productTime) {
                curTime = 0;
                Produce();
            }
        }
        for (size_t i = 0; i < productList.size(); ++i) productList[i].m_Update(dt, speedMul);
        return;
    }
    if (m_startUnlockTime <= 0 || !inBuilding) return;
    // On a closed line curTime serves as the one-second polling timer, and speedMul does not
    // shorten the build.
    curTime += dt;
    if (curTime < refreshTime) return;
    curTime = 0;
    if (GetUnlockTimeProgress() >= 1) {
        // Ends the polling so the message goes out once; the start time stays set, because Unlock
        // needs it to take its second step.
        inBuilding = false;
        Send::SendMsg(SendType::MGFactoryRefresh);
    }
}

}  // namespace MergeGame
