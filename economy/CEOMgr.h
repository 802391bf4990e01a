#pragma once
#include "framework/core/Singleton.h"
#include "framework/refdata/RefCEOSkill.h"

// Farm buildings. Neutral for now: no building is owned, so every bonus kind sums to 0.
class CEOMgr : public Singleton<CEOMgr> {
public:
    void Init() {}
    float GetTypeAddition(CEOSkillType /*type*/) const { return 0; }
};
