#pragma once
#include "framework/core/SceneSingleton.h"

// Host of the ad manager's start and per-frame tick.
class TavoManager : public SceneSingleton<TavoManager> {
public:
    static constexpr const char* VERSION_CODE = "0.5.8";

protected:
    void Start() override;
    void Update() override;
};
