#pragma once
#include "framework/core/Singleton.h"

// Placeholder until its feature lands: the operations the start-up spine calls.
class CEOMgr : public Singleton<CEOMgr> {
public:
    void Init() {}
};
