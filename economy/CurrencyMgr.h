#pragma once
#include "framework/core/Singleton.h"

// Placeholder until its feature lands: the operations the start-up spine calls.
class CurrencyMgr : public Singleton<CurrencyMgr> {
public:
    void Init() {}
};
