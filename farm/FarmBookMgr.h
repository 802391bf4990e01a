#pragma once
#include <string>

#include "engine/core/Log.h"
#include "framework/refdata/AnimalType.h"
#include "framework/core/Singleton.h"

// Placeholder until its feature lands: the operations the start-up spine calls.
class FarmBookMgr : public Singleton<FarmBookMgr> {
public:
    void Init() {}
    // The collection book arrives with the farm; recording a variant is only logged until then.
    void CheckCanUnlock(AnimalType type, int animalID) {
        eng::Log::Info("FarmBook " + EnumName(type) + "_" + std::to_string(animalID));
    }
};
