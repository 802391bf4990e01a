#pragma once
#include <map>
#include <memory>

#include "economy/FloorCardInfo.h"
#include "framework/core/Singleton.h"

// Floor cards: one record per floor row; the rainbow egg's weighted floor draw.
class FloorCardMgr : public Singleton<FloorCardMgr> {
public:
    void Init();
    FloorCardInfo* GetInfo(int floorID);
    // A built floor of the current factory, drawn by weight; 0 when none.
    int GetRandomFloor();
    void ResetAll();

    std::map<int, std::unique_ptr<FloorCardInfo>> infoDic;
};
