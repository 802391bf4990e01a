#pragma once
#include "framework/core/Singleton.h"

enum class TipManagerType { Mystery = 0, Advanced = 1 };
class TipChestInfo {
public:
    int FreeCount = 0;
};
class TipManagerInfo {
public:
    void GetManager(bool /*isFree*/) {}
};

// Placeholder until its feature lands: the operations the start-up spine calls.
class TipMgr : public Singleton<TipMgr> {
public:
    void Init() {}
    void m_Update() {}
    // The chest and manager offers arrive with the tips: none exists yet, so their grants are skipped.
    TipChestInfo* GetChestInfo(int /*level*/) { return nullptr; }
    TipManagerInfo* GetManagerTip(TipManagerType /*type*/) { return nullptr; }
};

