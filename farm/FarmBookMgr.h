#pragma once
#include "framework/core/Singleton.h"

// Placeholder until its feature lands: the operations the start-up spine calls.
class FarmBookMgr : public Singleton<FarmBookMgr> {
public:
    void Init() {}
};
