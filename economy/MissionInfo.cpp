/*
 * Runs one mission slot in either of two modes, chosen by missionData. With a table mission,
 * target, reward and type come from the row and progress from a tracker key outside the slot;
 * without one, all four live under the slot's own save keys. Completing a slot pays out, empties
 * it and hands it to MissionMgr, which tries to refill it. A target of 0 marks an empty slot.
 */
#include "economy/MissionInfo.h"

#include "economy/CurrencyMgr.h"
#include "economy/MissionData.h"
#include "economy/MissionMgr.h"
#include "economy/Money.h"
#include "framework/bus/Send.h"
#include "framework/save/LocalSave.h"

MissionInfo::MissionInfo(int index) : MissionIndex(index) {
    InitData();
    RefreshData();
}

void MissionInfo::InitData() {
    m_dataID = LocalSave::GetInt(Key("MissionDataID_"), 0);
    // Needs MissionMgr's mission list to be filled already. Id 0 stands for a slot without a table
    // mission.
    missionData = m_dataID == 0 ? nullptr : MissionMgr::Instance().GetMissionData(m_dataID);
}

std::string MissionInfo::TrackerKey(MissionType type, int factor) {
    std::string key(EnumName(type));
    return factor != 0 ? key + "_" + std::to_string(factor) : key;
}

void MissionInfo::RefreshData() {
    if (missionData) {
        const RefMission& row = *missionData->refMission;
        m_targetValue = row.Condition;
        m_reward = row.RewardValue;
        m_type = row.MissionType;
        m_curValue = LocalSave::GetDouble(TrackerKey(row.MissionType, row.FactorId), 0);
        return;
    }
    m_targetValue = LocalSave::GetDouble(Key("MissionTarget_"), 0);
    m_reward = LocalSave::GetInt(Key("MissionReward_"), 0);
    int type = LocalSave::GetInt(Key("MissionType_"), 0);
    m_type = static_cast<MissionType>(type);
    m_curValue = LocalSave::GetDouble(Key("MissionCur_"), 0);
}

void MissionInfo::SetData(MissionType _type, double _target, int _reward) {
    // Cleared first, because SetCurValue saves the count only while missionData is null.
    missionData = nullptr;
    SetDataID(0);
    SetType(_type);
    SetTargetValue(_target);
    SetReward(_reward);
    SetCurValue(0);
    RefreshData();
}

void MissionInfo::SetData(MissionData* data) {
    missionData = data;
    SetDataID(data->refMission->MissionId);
    SetCurValue(0);
    RefreshData();
}

// For a table mission the value is not added; the total is read again from the tracker, which has
// to be updated before this call.
void MissionInfo::AddValue(double value) {
    if (missionData) {
        RefreshData();
        return;
    }
    SetCurValue(m_curValue + value);
}

bool MissionInfo::CompleteMission() {
    if (!CanComplete()) return false;
    // Pays while m_reward still holds the amount; SetReward below clears it.
    CurrencyMgr::Instance().AddDiamond(m_reward);
    // With target 0, CanComplete turns false, so a second call pays nothing.
    SetTargetValue(0);
    // Must come before MissionComplete, or TypeTaken would still see the finished type in this
    // slot and block it for the refill.
    SetType(MissionType::Null);
    if (missionData) missionData->Complete();
    missionData = nullptr;
    SetDataID(0);
    SetReward(0);
    MissionMgr::Instance().MissionComplete(this);
    Send::SendMsg(SendType::MissionComplete, {MissionIndex});
    return true;
}

std::string MissionInfo::GetDesc() const {
    if (missionData) return missionData->refMission->Desc;
    switch (m_type) {
        case MissionType::PlayTime: return "Play for {0}m";
        case MissionType::Earn: return "Earn {0} cash";
        case MissionType::Spend: return "Spend {0} cash";
        default: return "";
    }
}

void MissionInfo::SetDataID(int value) {
    m_dataID = value;
    LocalSave::SetInt(Key("MissionDataID_"), value);
}

void MissionInfo::SetCurValue(double value) {
    m_curValue = RoundMoney(value);
    if (!missionData) LocalSave::SetDoubleWhole(Key("MissionCur_"), m_curValue);
}

void MissionInfo::SetTargetValue(double value) {
    m_targetValue = RoundMoney(value);
    LocalSave::SetDoubleWhole(Key("MissionTarget_"), m_targetValue);
}

void MissionInfo::SetReward(int value) {
    m_reward = value;
    LocalSave::SetInt(Key("MissionReward_"), value);
}

void MissionInfo::SetType(MissionType value) {
    m_type = value;
    LocalSave::SetInt(Key("MissionType_"), static_cast<int>(value));
}
