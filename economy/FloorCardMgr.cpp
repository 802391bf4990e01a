/*
 * Owns the card records by floor ID and draws a floor of the current factory, using each record's
 * probability as its weight.
 */
#include "economy/FloorCardMgr.h"

#include <utility>
#include <vector>

#include "economy/FactoryMgr.h"
#include "framework/refdata/RefFloor.h"
#include "framework/util/ToolMgr.h"

void FloorCardMgr::Init() {
    for (const RefFloor* row : RefFloor::GetList()) {
        // Existing records are kept on a repeated call, so pointers handed out by GetInfo stay
        // valid.
        if (!infoDic.count(row->FloorID)) infoDic.emplace(row->FloorID, std::make_unique<FloorCardInfo>(row));
    }
}

FloorCardInfo* FloorCardMgr::GetInfo(int floorID) {
    auto it = infoDic.find(floorID);
    return it == infoDic.end() ? nullptr : it->second.get();
}

int FloorCardMgr::GetRandomFloor() {
    FactoryMgr& factories = FactoryMgr::Instance();
    FactoryInfo* current = factories.GetInfo(factories.CurFactoryID());
    if (!current) return 0;
    int first = (current->factoryID - 1) * 10 + 1;
    std::vector<std::pair<int, float>> weights;
    // Factory 3 with unlockCount 4 covers floors 21 to 24. A floor at weight 0.25 comes up a
    // quarter as often as one at 1.
    for (int id = first; id < first + current->unlockCount; ++id) {
        if (FloorCardInfo* info = GetInfo(id)) weights.emplace_back(id, info->FloorCardProb());
    }
    return ToolMgr::Instance().GetRandomForProbList(weights, 0);
}

void FloorCardMgr::ResetAll() {
    // Reloads from the save rather than setting defaults; FloorCardInfo::ResetData does the
    // latter.
    for (auto& [id, info] : infoDic) info->ResetAll();
}
