/*
 * Fills the slots and feeds them progress. A slot gets the first idle table mission if no listed
 * slot has its type, otherwise a random one of a free type. Progress arrives as MissionValueAdd
 * messages, goes to the trackers and matching slots, and ends in a tip message when the number of
 * claimable slots changes. A finished slot calls MissionComplete to be filled again.
 */
#include "economy/MissionMgr.h"

#include <algorithm>

#include "economy/FactoryMgr.h"
#include "economy/Money.h"
#include "framework/bus/BroadcastCallBack.h"
#include "framework/bus/PayloadRead.h"
#include "framework/refdata/RefMission.h"
#include "framework/save/LocalSave.h"
#include "framework/util/ToolMgr.h"

void MissionMgr::Init() {
    InitList();
    Send::RegisterMsg(SendType::MissionValueAdd, BroadcastCallBack::Of<&MissionMgr::MissionValueAdd>(this));
}

// The missions are built before the slots, whose constructor looks up its saved mission by id and
// keeps a plain pointer to it.
void MissionMgr::InitList() {
    missionDataList.clear();
    for (const RefMission* row : RefMission::GetList()) missionDataList.push_back(std::make_unique<MissionData>(row));
    InitCurMission();
    RefreshMissionTip();
}

void MissionMgr::InitCurMission() {
    curMissionList.clear();
    for (int i = 0; i < maxSelectMission; ++i) {
        auto slot = std::make_unique<MissionInfo>(i);
        if (slot->TargetValue() == 0) SetMissionInfo(slot.get());
        curMissionList.push_back(std::move(slot));
    }
}

bool MissionMgr::TypeTaken(MissionType type) const {
    return std::any_of(curMissionList.begin(), curMissionList.end(), [type](const auto& s) { return s->Type() == type; });
}

// Considers just the first idle mission in table order. If its type is taken, the slot goes random
// instead of skipping ahead, so the table order holds.
void MissionMgr::SetMissionInfo(MissionInfo* _info) {
    auto idle = std::find_if(missionDataList.begin(), missionDataList.end(),
                             [](const auto& d) { return d->State() == MissionState::Idle; });
    if (idle != missionDataList.end() && !TypeTaken((*idle)->refMission->MissionType)) {
        (*idle)->SetMissionState(MissionState::Doing);
        _info->SetData(idle->get());
        return;
    }
    SetRandomMission(_info);
}

// Returns false, leaving the slot untouched, when no type is free.
bool MissionMgr::SetRandomMission(MissionInfo* _info) {
    double income = FactoryMgr::Instance().secondIncome;
    std::vector<MissionType> candidates;
    for (MissionType type : randomTypeList) {
        // With no income an Earn or Spend target would be 0, which means an empty slot, so
        // PlayTime alone remains.
        if (income == 0 && type != MissionType::PlayTime) continue;
        if (TypeTaken(type)) continue;
        candidates.push_back(type);
    }
    if (candidates.empty()) return false;
    ToolMgr& tool = ToolMgr::Instance();
    MissionType type = candidates[tool.RangeWithMax(0, static_cast<int>(candidates.size()) - 1)];
    // With r = 2 the reward is 6 and a PlayTime target is 6; at income 10 the other types get 10 *
    // 3 * 10 * 60 = 18000.
    int r = tool.RangeWithMax(1, 4);
    double target = type == MissionType::PlayTime ? r + 4 : income * (r + 1) * 10 * 60;
    _info->SetData(type, target, r + 4);
    return true;
}

void MissionMgr::MissionComplete(MissionInfo* info) {
    SetMissionInfo(info);
    // Also retries slots that stayed empty earlier, since a type may have become free or income
    // may have started.
    for (auto& slot : curMissionList) {
        if (slot->Type() == MissionType::Null) SetMissionInfo(slot.get());
    }
    RefreshMissionTip();
}

int MissionMgr::GetCanCompleteCount() const {
    return static_cast<int>(
        std::count_if(curMissionList.begin(), curMissionList.end(), [](const auto& s) { return s->CanComplete(); }));
}

void MissionMgr::RefreshMissionTip() {
    int count = GetCanCompleteCount();
    if (count == completeCount) return;
    completeCount = count;
    Send::SendMsg(SendType::MissionTip);
}

MissionInfo* MissionMgr::GetMissionInfo(int index) {
    for (auto& slot : curMissionList) {
        if (slot->MissionIndex == index) return slot.get();
    }
    return nullptr;
}

MissionData* MissionMgr::GetMissionData(int missionID) {
    for (auto& data : missionDataList) {
        if (data->refMission->MissionId == missionID) return data.get();
    }
    return nullptr;
}

// States are reloaded first because filling the slots depends on which missions are idle. The
// slots are rebuilt, so older MissionInfo pointers dangle.
void MissionMgr::ResetAll() {
    for (auto& data : missionDataList) data->ResetAll();
    InitCurMission();
}

void MissionMgr::ClearMsg() {
    Send::UnregisterMsg(SendType::MissionValueAdd, BroadcastCallBack::Of<&MissionMgr::MissionValueAdd>(this));
}

void MissionMgr::MissionValueAdd(const Payload& payload) {
    MissionType type{};
    double value = 0;
    int factor = 0;
    if (!ReadPayload(payload, 0, type, "MissionValueAdd") || !ReadPayload(payload, 1, value, "MissionValueAdd")) return;
    // The factor is optional: its read result is ignored and it starts at 0.
    ReadPayload(payload, 2, factor, "MissionValueAdd");
    // These types keep the highest value seen: with 5 stored, an incoming 3 changes nothing.
    // UnlockFactory uses one key for all factories. This must precede the slot loop, as AddValue
    // reads the tracker again.
    if (type == MissionType::UnlockFactory || type == MissionType::ReachFloor || type == MissionType::ReachFloorAny) {
        std::string key = MissionInfo::TrackerKey(type, type == MissionType::UnlockFactory ? 0 : factor);
        if (LocalSave::GetDouble(key, 0) < value) LocalSave::SetDoubleWhole(key, RoundMoney(value));
    }
    for (auto& slot : curMissionList) {
        if (slot->Type() == type) slot->AddValue(value);
    }
    Send::SendMsg(SendType::MissionValueChange);
    RefreshMissionTip();
}
