#pragma once
#include "framework/core/SceneSingleton.h"

// Placeholder until its feature lands: the operations the start-up spine calls.
class FactoryCtrl : public SceneSingleton<FactoryCtrl> {
public:
    void Init() {}
    void ResetAll() {}
};
