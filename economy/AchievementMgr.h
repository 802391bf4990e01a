#pragma once
#include "framework/core/Singleton.h"

// Placeholder until its feature lands: the operations the start-up spine calls.
class AchievementMgr : public Singleton<AchievementMgr> {
public:
    void Init() {}
    void SaveData() {}
};
