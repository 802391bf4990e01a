#pragma once
#include "framework/core/SceneSingleton.h"

// Placeholder until its feature lands: the operations the start-up spine calls.
class ParkourGameCtrl : public SceneSingleton<ParkourGameCtrl> {
public:
    void Init() {}
};
