#pragma once
#include "framework/core/Singleton.h"

// Placeholder until its feature lands: the operations the start-up spine calls.
class ManagerCardMgr : public Singleton<ManagerCardMgr> {
public:
    void Init() {}
    void Reborn() {}
};
