#pragma once
#include "framework/core/SceneSingleton.h"

// Placeholder until its feature lands: the operations the start-up spine calls.
class InternetDetectionMgr : public SceneSingleton<InternetDetectionMgr> {
public:
    void Init() {}
    bool HasInternet() { return true; }
};
