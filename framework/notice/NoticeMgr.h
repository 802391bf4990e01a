#pragma once
#include "framework/core/Singleton.h"

// Placeholder until its feature lands: the operations the start-up spine calls.
class NoticeMgr : public Singleton<NoticeMgr> {
public:
    void Init() {}
    void StartBattle() {}
};
