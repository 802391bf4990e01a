/*
 * Groups the achievement table into one AchievementInfo per world and feeds it from the message
 * bus. Init builds the groups and then registers the handlers, and ClearMsg removes them again. An
 * AddAchievement message names its world and is passed to that world's goals, while the queries
 * for the interface start from the current world.
 */
#include "economy/AchievementMgr.h"

#include "economy/WorldMgr.h"
#include "framework/bus/BroadcastCallBack.h"
#include "framework/bus/PayloadRead.h"
#include "framework/refdata/RefAchievement.h"

void AchievementMgr::Init() {
    InitDic();
    Send::RegisterMsg(SendType::AddAchievement, BroadcastCallBack::Of<&AchievementMgr::AddAchievement>(this));
    Send::RegisterMsg(SendType::WorldChange, BroadcastCallBack::Of<&AchievementMgr::OnWorldChange>(this));
}

void AchievementMgr::InitDic() {
    // Clearing first makes a repeated call start over: the goals are created again and take their
    // counters and states from the save.
    infoDic.clear();
    for (const RefAchievement* row : RefAchievement::GetList()) {
        AchievementInfo* info = GetInfo(row->WorldID);
        if (!info) {
            infoDic.push_back(std::make_unique<AchievementInfo>(row->WorldID));
            info = infoDic.back().get();
        }
        info->InitAchievement(row);
    }
}

void AchievementMgr::ClearMsg() {
    Send::UnregisterMsg(SendType::AddAchievement, BroadcastCallBack::Of<&AchievementMgr::AddAchievement>(this));
    Send::UnregisterMsg(SendType::WorldChange, BroadcastCallBack::Of<&AchievementMgr::OnWorldChange>(this));
}

AchievementInfo* AchievementMgr::GetInfo(int worldID) {
    for (auto& info : infoDic) {
        if (info->worldID == worldID) return info.get();
    }
    return nullptr;
}

float AchievementMgr::GetProfit(int worldID) const {
    for (const auto& info : infoDic) {
        if (info->worldID == worldID) return info->TotalProfit;
    }
    return 0;
}

std::vector<AchievementData*> AchievementMgr::GetDataList() {
    std::vector<AchievementData*> out;
    int current = WorldMgr::Instance().CurWorldID();
    bool oldMap = !WorldMgr::Instance().newMap;
    for (auto& info : infoDic) {
        // The current world is taken in either case. While newMap is false, later worlds up to 102
        // are added: with current world 101, both 101 and 102 are taken.
        bool take = info->worldID == current || (oldMap && info->worldID > current && info->worldID <= 102);
        if (!take) continue;
        for (auto& data : info->dataList) {
            if (data->CanShow()) out.push_back(data.get());
        }
    }
    return out;
}

int AchievementMgr::GetCanCompleteCount() {
    AchievementInfo* info = GetInfo(WorldMgr::Instance().CurWorldID());
    if (!info) return 0;
    int count = 0;
    for (auto& data : info->dataList) count += data->CanComplete() ? 1 : 0;
    return count;
}

void AchievementMgr::SaveData() {
    for (auto& info : infoDic) info->SaveData();
}

void AchievementMgr::Skip(int worldID) {
    for (auto& info : infoDic) {
        // Applies to worlds with a lower ID, and there only to goals still in the Doing state, so
        // completed goals keep their profit.
        if (info->worldID < worldID) info->Skip();
    }
}

void AchievementMgr::CompleteAll() {
    AchievementInfo* info = GetInfo(WorldMgr::Instance().CurWorldID());
    if (!info) return;
    for (auto& data : info->dataList) {
        const RefAchievement& row = *data->refAchievement;
        // Adds just the missing amount: a target of 40 with 15 counted adds 25. AddValue ignores
        // goals that are finished or already at their target, and the goals reached here still
        // have to be claimed through Complete.
        data->AddValue(row.AchievementType, row.ProductID, data->GetCondition() - data->CurValue());
    }
}

void AchievementMgr::AddAchievement(const Payload& payload) {
    AchievementType type{};
    int productID = 0, value = 0, worldID = 0;
    // The payload order is type, product, value, world. If one of them cannot be read, the whole
    // message is dropped and nothing is counted.
    if (!ReadPayload(payload, 0, type, "AddAchievement") || !ReadPayload(payload, 1, productID, "AddAchievement") ||
        !ReadPayload(payload, 2, value, "AddAchievement") || !ReadPayload(payload, 3, worldID, "AddAchievement")) {
        return;
    }
    if (AchievementInfo* info = GetInfo(worldID)) info->AddAchievement(type, productID, value);
}
