#pragma once
#include "economy/FloorCardInfo.h"
#include "framework/core/Singleton.h"

// Floor cards. Neutral for now: no floor has a card record, so no card factor applies.
class FloorCardMgr : public Singleton<FloorCardMgr> {
public:
    void Init() {}
    FloorCardInfo* GetInfo(int /*floorID*/) { return nullptr; }
};
