#pragma once
#include "framework/core/SceneSingleton.h"

// Placeholder until its feature lands: the operations the start-up spine calls.
class EggMatchCtrl : public SceneSingleton<EggMatchCtrl> {
public:
    void Init() {}
};
